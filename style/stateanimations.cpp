#include "stateanimations.h"

#include "animationclock.h"

#include <QPainter>
#include <QWidget>
#include <QtMath>

namespace Style {

namespace {

// A part's pixels on a device of `ratio` device pixels per pixel.
QSize pixelSize(const QSize &size, qreal ratio)
{
    return QSize(qCeil(size.width() * ratio), qCeil(size.height() * ratio));
}

// Drawn at the device's density, so a fading part is as sharp as one at rest.
QImage rendered(const QSize &size, qreal ratio, Skin::State state,
    const std::function<void(QPainter &, Skin::State)> &render)
{
    QImage picture(pixelSize(size, ratio), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    render(painter, state);
    return picture;
}

// A true blend of two pictures with alpha: drawn over anything, it shows what blending the two
// drawn over it would.
QImage blended(const QImage &from, const QImage &to, qreal progress)
{
    QImage out = from;
    QPainter painter(&out);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setOpacity(progress);
    painter.drawImage(0, 0, to);
    return out;
}

} // namespace

StateAnimations::StateAnimations(QObject *parent)
    : QObject(parent)
{ }

StateAnimations::~StateAnimations()
{
    if (m_fading > 0)
        AnimationClock::instance()->release();
}

void StateAnimations::draw(QPainter &painter, const QWidget *widget, quintptr part,
    const QRect &rect, Skin::State state, int steps,
    const std::function<void(QPainter &, Skin::State)> &render)
{
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    const auto direct = [&] {
        painter.save();
        painter.translate(rect.topLeft());
        render(painter, state);
        painter.restore();
    };
    if (part == 0)
        m_drawn.insert(widget, state);
    const Key key { widget, part };
    auto found = m_parts.find(key);
    if (found == m_parts.end()) {
        // Parts that never fade are not remembered; they are drawn as they are.
        if (steps > 1)
            m_parts.insert(key, Part { state, {}, {}, 0, 0 });
        direct();
        return;
    }
    Part &entry = *found;
    if (entry.state != state) {
        const bool fades = steps > 1 && widget->isVisible() && !rect.isEmpty();
        if (!fades) {
            stop(entry);
            entry.state = state;
            direct();
            return;
        }
        const bool sameSize = entry.shown.size() == pixelSize(rect.size(), ratio);
        entry.from = entry.steps > 0 && sameSize
            ? entry.shown
            : rendered(rect.size(), ratio, entry.state, render);
        if (entry.steps == 0) {
            if (m_fading++ == 0) {
                AnimationClock *clock = AnimationClock::instance();
                connect(clock, &AnimationClock::ticked, this, &StateAnimations::onTick);
                clock->acquire();
            }
        }
        entry.state = state;
        entry.step = 0;
        entry.steps = steps;
    }
    if (entry.steps == 0 || entry.from.size() != pixelSize(rect.size(), ratio)) {
        stop(entry);
        direct();
        return;
    }
    const QImage target = rendered(rect.size(), ratio, state, render);
    entry.shown = blended(entry.from, target, qreal(entry.step) / entry.steps);
    painter.drawImage(rect.topLeft(), entry.shown);
}

bool StateAnimations::isFading(const QWidget *widget) const
{
    for (auto it = m_parts.cbegin(); it != m_parts.cend(); ++it) {
        if (it.key().widget == widget && it->steps > 0)
            return true;
    }
    return false;
}

std::optional<Skin::State> StateAnimations::drawnState(const QWidget *widget) const
{
    const auto found = m_drawn.constFind(widget);
    return found == m_drawn.constEnd() ? std::nullopt : std::optional(*found);
}

void StateAnimations::forget(const QWidget *widget)
{
    m_drawn.remove(widget);
    for (auto it = m_parts.begin(); it != m_parts.end();) {
        if (it.key().widget == widget) {
            stop(*it);
            it = m_parts.erase(it);
        } else {
            ++it;
        }
    }
}

void StateAnimations::forgetObject(QObject *object)
{
    // Only the address is compared: the widget is half destroyed.
    forget(static_cast<const QWidget *>(object));
}

void StateAnimations::stop(Part &part)
{
    if (part.steps == 0)
        return;
    part.steps = 0;
    part.step = 0;
    part.from = {};
    part.shown = {};
    if (--m_fading == 0) {
        AnimationClock *clock = AnimationClock::instance();
        disconnect(clock, &AnimationClock::ticked, this, &StateAnimations::onTick);
        clock->release();
    }
}

void StateAnimations::onTick()
{
    for (auto it = m_parts.begin(); it != m_parts.end(); ++it) {
        Part &part = *it;
        if (part.steps == 0)
            continue;
        if (++part.step >= part.steps)
            stop(part);
        // The widget draws again; a part at its end is drawn as it is from now on.
        const_cast<QWidget *>(it.key().widget)->update();
    }
}

} // namespace Style
