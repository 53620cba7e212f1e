/*
 * Draws a repeat button's arrow and turns a held press into repeat() signals. With no skin active,
 * the arrow comes from the style; with a skin, it is a filled triangle in the skin option's text
 * colour. The base button's pressed and released signals start and stop a single timer. Its first
 * tick comes after the delay, and timerEvent re-arms it at the shorter interval for each later
 * tick.
 */
#include "repeatbutton.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <QTimerEvent>

namespace Controls {

namespace {

constexpr int repeatDelayMs = 400;
constexpr int repeatIntervalMs = 50;

} // namespace

RepeatButton::RepeatButton(Arrow arrow, QWidget *parent)
    : SkinnedButton(parent)
    , m_arrow(arrow)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    setSkinSection(QStringLiteral("UPDOWNBTN"));
    connect(this, &SkinnedButton::pressed, this, &RepeatButton::startRepeat);
    connect(this, &SkinnedButton::released, this, &RepeatButton::stopRepeat);
}

RepeatButton::~RepeatButton() = default;

void RepeatButton::paintStyled(QPainter &painter, Skin::State) const
{
    QStyleOptionButton option;
    initStyleOption(option);
    style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter, this);
}

QStyle::PrimitiveElement RepeatButton::arrowElement() const
{
    return m_arrow == Up ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown;
}

void RepeatButton::paintContent(QPainter &painter, Skin::State state) const
{
    if (!isSkinned()) {
        QStyleOption option;
        initStyleOption(option);
        style()->drawPrimitive(arrowElement(), &option, &painter, this);
        return;
    }
    SkinOption option;
    initSkinOption(option, state);
    // A small solid triangle, centred, half as wide as the button at most.
    const qreal half = std::clamp(std::min(width(), height() * 2) / 4.0, 2.0, 4.0);
    const QPointF centre
        = QRectF(rect()).center() + QPointF(0, state == Skin::State::Active ? 1 : 0);
    const qreal tip = m_arrow == Up ? -half / 2 : half / 2;
    QPainterPath path;
    path.moveTo(centre.x() - half, centre.y() - tip);
    path.lineTo(centre.x() + half, centre.y() - tip);
    path.lineTo(centre.x(), centre.y() + tip);
    path.closeSubpath();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (!option.enabled)
        painter.setOpacity(0.5);
    painter.fillPath(path, option.textColor);
    painter.restore();
}

void RepeatButton::startRepeat()
{
    // Stopping first means a second press cannot leave an earlier timer running under a lost id.
    stopRepeat();
    Q_EMIT repeat();
    m_repeatTimer = startTimer(repeatDelayMs);
}

void RepeatButton::stopRepeat()
{
    if (m_repeatTimer)
        killTimer(m_repeatTimer);
    m_repeatTimer = 0;
}

void RepeatButton::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_repeatTimer)
        return SkinnedButton::timerEvent(event);
    // Each tick kills its timer and may start a new one at the 50 ms interval. This is how the 400
    // ms delay turns into steady repeats without any other state.
    killTimer(m_repeatTimer);
    m_repeatTimer = 0;
    // A press cut short (disabled, hidden) sends no release.
    if (!isEnabled() || !isVisible())
        return;
    m_repeatTimer = startTimer(repeatIntervalMs);
    // Dragged off the button, it waits; back on, it goes on.
    if (isDown())
        Q_EMIT repeat();
}

} // namespace Controls
