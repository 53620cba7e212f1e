#include "button.h"

#include <QFocusEvent>
#include <QPainter>
#include <QStyleOptionButton>

namespace Controls {

namespace {

constexpr int captionPadding = 8;

} // namespace

Button::Button(QWidget *parent)
    : SkinnedButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setSkinSection(QStringLiteral("BUTTON"));
}

Button::~Button() = default;

void Button::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    invalidateSkin();
}

QSize Button::sizeHint() const
{
    SkinOption option;
    initSkinOption(option, skinState());
    const QFontMetrics metrics(font());
    const QMargins &b = option.borders;
    return { metrics.horizontalAdvance(m_caption) + 2 * captionPadding + b.left() + b.right(),
        metrics.height() + b.top() + b.bottom() };
}

void Button::paintContent(QPainter &painter, Skin::State state) const
{
    SkinOption option;
    initSkinOption(option, state);
    painter.setPen(option.textColor);
    // A pressed button's caption sinks with its face.
    const QRect caption = state == Skin::State::Active ? rect().translated(0, 1) : rect();
    painter.drawText(caption, Qt::AlignCenter, m_caption);
    if (m_showFocus && option.focused)
        paintFocusFrame(painter, rect().adjusted(3, 3, -3, -3), option.textColor);
}

void Button::paintStyled(QPainter &painter, Skin::State) const
{
    QStyleOptionButton option;
    initStyleOption(option);
    option.state.setFlag(QStyle::State_HasFocus, m_showFocus && hasFocus());
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
}

// The frame marks a button reached by the keyboard; a finger or a click needs no marker.
void Button::focusInEvent(QFocusEvent *event)
{
    m_showFocus
        = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    invalidateSkin();
    SkinnedButton::focusInEvent(event);
}

void Button::focusOutEvent(QFocusEvent *event)
{
    m_showFocus = false;
    invalidateSkin();
    SkinnedButton::focusOutEvent(event);
}

} // namespace Controls
