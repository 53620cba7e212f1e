#include "image.h"

#include <QPaintEvent>
#include <QPainter>

namespace Controls {

Image::Image(QWidget *parent)
    : QWidget(parent)
{ }

Image::~Image() = default;

void Image::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    if (m_autoSize)
        resize(m_picture.size());
    update();
}

void Image::setAutoSize(bool on)
{
    if (on == m_autoSize)
        return;
    m_autoSize = on;
    if (on)
        resize(m_picture.size());
}

void Image::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.drawPixmap(event->rect(), m_picture, event->rect());
}

} // namespace Controls
