#include "togglebox.h"

#include "style/buttonfacelayout.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace Controls {

namespace {

constexpr int captionSpacing = 5;

} // namespace

ToggleBox::ToggleBox(QWidget *parent)
    : SkinnedButton(parent)
{
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setSkinSection(QStringLiteral("CHECKBOX"));
    // A caption beside a box, not on a button face.
    setForegroundRole(QPalette::WindowText);
}

ToggleBox::~ToggleBox() = default;

void ToggleBox::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    invalidateSkin();
}

void ToggleBox::setShowFocus(bool on)
{
    if (on == m_showFocus)
        return;
    m_showFocus = on;
    invalidateSkin();
}

ToggleBoxOption ToggleBox::skinOption(Skin::State state) const
{
    ToggleBoxOption option;
    initSkinOption(option, state);
    option.checked = isChecked();
    option.glyphKey = glyphKey(option.checked);
    const QFontMetrics metrics(option.font);
    const QSize caption = m_caption.isEmpty()
        ? QSize()
        : QSize(metrics.horizontalAdvance(m_caption), metrics.height());
    const Style::ButtonFaceLayout layout(option.rect,
        { glyphSize(option.glyphKey), caption, Qt::AlignLeft | Qt::AlignVCenter, 0,
            captionSpacing });
    option.glyphRect = layout.pictureRect();
    option.captionRect = layout.captionRect();
    return option;
}

QSize ToggleBox::glyphSize(const QByteArray &key) const
{
    if (isSkinned())
        return globalPictureSize(key);
    const bool radio = indicatorElement() == QStyle::PE_IndicatorRadioButton;
    return {
        style()->pixelMetric(
            radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, this),
        style()->pixelMetric(
            radio ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight, nullptr, this)
    };
}

QSize ToggleBox::sizeHint() const
{
    const ToggleBoxOption option = skinOption(skinState());
    return option.glyphRect.united(option.captionRect).size();
}

Skin::ControlState ToggleBox::controlState() const
{
    Skin::ControlState state = SkinnedButton::controlState();
    state.checked = false;
    return state;
}

void ToggleBox::paintContent(QPainter &painter, Skin::State state) const
{
    const ToggleBoxOption option = skinOption(state);
    if (isSkinned()) {
        paintGlobalPicture(painter, option.glyphKey, state, option.glyphRect);
    } else {
        QStyleOptionButton indicator;
        initStyleOption(indicator);
        indicator.rect = option.glyphRect;
        style()->drawPrimitive(indicatorElement(), &indicator, &painter, this);
    }
    if (option.captionRect.isEmpty())
        return;
    painter.save();
    if (!option.enabled)
        painter.setOpacity(0.5);
    painter.setPen(option.textColor);
    painter.drawText(option.captionRect, Qt::AlignLeft | Qt::AlignVCenter, m_caption);
    painter.restore();
    if (m_showFocus && option.focused) {
        const QRect text = painter.fontMetrics().boundingRect(m_caption);
        const QRect frame(option.captionRect.left() - 2,
            option.captionRect.center().y() - text.height() / 2 - 1, text.width() + 4,
            text.height() + 2);
        paintFocusFrame(painter, frame, option.textColor);
    }
}

CheckBox::CheckBox(QWidget *parent)
    : ToggleBox(parent)
{ }

CheckBox::~CheckBox() = default;

QByteArray CheckBox::glyphKey(bool checked) const
{
    return checked ? QByteArrayLiteral("BOXCHECKED") : QByteArrayLiteral("BOXUNCHECKED");
}

RadioButton::RadioButton(QWidget *parent)
    : ToggleBox(parent)
{
    setAutoExclusive(true);
}

RadioButton::~RadioButton() = default;

QStyle::PrimitiveElement CheckBox::indicatorElement() const
{
    return QStyle::PE_IndicatorCheckBox;
}

QByteArray RadioButton::glyphKey(bool checked) const
{
    return checked ? QByteArrayLiteral("RADIOCHECKED") : QByteArrayLiteral("RADIOUNCHECKED");
}

QStyle::PrimitiveElement RadioButton::indicatorElement() const
{
    return QStyle::PE_IndicatorRadioButton;
}

} // namespace Controls
