#include "animationcover.h"

#include "memoryrelease.h"

#include "style/animationclock.h"

#include <QPaintEvent>
#include <QPainter>

namespace Controls {

AnimationCover::AnimationCover(QWidget *control, const QImage &frozen)
    : QWidget(control->parentWidget())
    , m_control(control)
    , m_from(frozen)
    , m_frozenAt(Style::AnimationClock::instance()->now())
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(control->geometry());
    // Just above the control, not above siblings that overlap it.
    stackUnder(control);
    control->stackUnder(this);
    connect(control, &QObject::destroyed, this, &QObject::deleteLater);
    show();
}

AnimationCover::~AnimationCover()
{
    stopTicking();
    // The fade's pictures are freed with the cover.
    releaseFreedMemorySoon();
}

qreal AnimationCover::opacity() const
{
    if (!m_fading)
        return 0;
    if (m_duration <= 0)
        return 1;
    const qint64 elapsed = Style::AnimationClock::instance()->now() - m_start;
    return std::clamp(qreal(elapsed) / m_duration, 0.0, 1.0) * m_maxOpacity / 255.0;
}

QImage AnimationCover::currentPicture() const
{
    const qreal shown = opacity();
    if (!m_fading || shown <= 0 || m_to.isNull())
        return m_from;
    if (shown >= 1 || m_from.isNull())
        return m_to;
    // Both pictures are opaque grabs of the same control: drawing one over the other blends.
    QImage blend = m_from.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&blend);
    painter.setOpacity(shown);
    painter.drawImage(0, 0, m_to);
    return blend;
}

void AnimationCover::freeze()
{
    if (!m_fading)
        return;
    m_frozenAt = Style::AnimationClock::instance()->now();
    m_from = currentPicture();
    m_to = {};
    m_fading = false;
    stopTicking();
    update();
}

void AnimationCover::fadeTo(const QImage &target, int durationMs, int maxOpacity)
{
    freeze();
    m_to = target;
    m_duration = durationMs;
    m_maxOpacity = std::clamp(maxOpacity, 0, 255);
    Style::AnimationClock *clock = Style::AnimationClock::instance();
    // Timed from the freeze: grabbing the new picture is part of the change the user waits for.
    // A slow grab still leaves half the fade to be seen.
    m_start = std::clamp(m_frozenAt, clock->now() - std::max(durationMs, 0) / 2, clock->now());
    m_fading = true;
    if (durationMs <= 0) {
        finish();
        return;
    }
    m_ticking = true;
    connect(clock, &Style::AnimationClock::ticked, this, &AnimationCover::onTick);
    clock->acquire();
    clock->tickAt(m_start + m_duration);
    update();
}

void AnimationCover::onTick()
{
    Style::AnimationClock *clock = Style::AnimationClock::instance();
    if (clock->now() - m_start >= m_duration) {
        finish();
        return;
    }
    update();
    // The last frame comes when the fade ends, not at the display frame after.
    clock->tickAt(m_start + m_duration);
}

void AnimationCover::stopTicking()
{
    if (!m_ticking)
        return;
    m_ticking = false;
    Style::AnimationClock *clock = Style::AnimationClock::instance();
    disconnect(clock, &Style::AnimationClock::ticked, this, &AnimationCover::onTick);
    clock->release();
}

void AnimationCover::finish()
{
    stopTicking();
    m_fading = false;
    m_from = m_to;
    hide();
    Q_EMIT finished();
    deleteLater();
}

namespace {

// The part of `picture` under `area` of the cover: pictures are taken at the screen's density.
QRectF pixelsOf(const QImage &picture, const QRect &area)
{
    const qreal ratio = picture.devicePixelRatio();
    return QRectF(area.topLeft() * ratio, area.size() * ratio);
}

} // namespace

void AnimationCover::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    painter.drawImage(area, m_from, pixelsOf(m_from, area));
    if (m_fading && !m_to.isNull()) {
        painter.setOpacity(opacity());
        painter.drawImage(area, m_to, pixelsOf(m_to, area));
    }
}

} // namespace Controls
