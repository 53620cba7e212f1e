#include "image.h"

#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>

namespace Controls {

Image::Image(QWidget *parent)
    : QWidget(parent)
{ }

Image::~Image() = default;

QPixmap Image::picture() const
{
    if (!m_loaded && !m_file.isEmpty()) {
        m_picture = QPixmap(m_file);
        m_loaded = true;
    }
    return m_picture;
}

void Image::setPicture(const QPixmap &picture)
{
    m_file.clear();
    m_picture = picture;
    if (m_autoSize)
        resize(pictureSize());
    update();
}

void Image::setPictureFile(const QString &file)
{
    if (file == m_file)
        return;
    m_file = file;
    m_fileSize = QImageReader(file).size();
    m_picture = {};
    m_loaded = false;
    if (m_autoSize)
        resize(pictureSize());
    update();
}

QSize Image::pictureSize() const
{
    return isPictureLoaded() ? m_picture.size() : m_fileSize;
}

void Image::setAutoSize(bool on)
{
    if (on == m_autoSize)
        return;
    m_autoSize = on;
    if (on)
        resize(pictureSize());
}

void Image::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.drawPixmap(event->rect(), picture(), event->rect());
}

} // namespace Controls
