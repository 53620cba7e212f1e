#include "panel.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace Controls {

Panel::Panel(QWidget *parent)
    : SkinnedWidget(parent)
{ }

Panel::~Panel() = default;

void Panel::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    invalidateSkin();
}

void Panel::paintStyled(QPainter &painter, Skin::State) const
{
    QStyleOptionFrame option;
    initStyleOption(option);
    option.frameShape = QFrame::StyledPanel;
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    option.state |= QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_Frame, &option, &painter, this);
}

void Panel::paintContent(QPainter &painter, Skin::State state) const
{
    if (m_caption.isEmpty())
        return;
    painter.setPen(fontColor(state));
    painter.drawText(rect(), Qt::AlignCenter, m_caption);
}

} // namespace Controls
