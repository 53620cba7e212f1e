/*
 * A frame that can carry a skin section and a font pixel size, and that draws an optional caption
 * over itself.
 */
#include "panel.h"

#include "layoutsettings.h"

#include <QPainter>
#include <QStyle>

namespace Controls {

Panel::Panel(QWidget *parent)
    : QFrame(parent)
{ }

Panel::~Panel() = default;

void Panel::setSkinSection(const QString &section)
{
    changeSkinSection(this, m_section, section);
}

int Panel::fontPixelSize() const
{
    return Controls::fontPixelSize(this);
}

void Panel::setFontPixelSize(int px)
{
    Controls::setFontPixelSize(this, px);
}

void Panel::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    update();
}

void Panel::paintEvent(QPaintEvent *event)
{
    // The frame is drawn first and the caption centred over the whole widget, in the enabled
    // WindowText colour.
    QFrame::paintEvent(event);
    if (m_caption.isEmpty())
        return;
    QPainter painter(this);
    style()->drawItemText(
        &painter, rect(), Qt::AlignCenter, palette(), true, m_caption, QPalette::WindowText);
}

} // namespace Controls
