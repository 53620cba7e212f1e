#include "image.h"

#include "skin/picturedecoder.h"

#include <QFile>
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
    m_pictureFile.clear();
    if (m_autoSize)
        resize(m_picture.size());
    update();
}

void Image::setPictureFile(const QString &file)
{
    QFile source(file);
    const auto decoded = source.open(QIODevice::ReadOnly) ? Skin::decodePicture(source.readAll())
                                                          : Skin::decodePicture({});
    setPicture(decoded.ok() ? QPixmap::fromImage(decoded.value()) : QPixmap());
    m_pictureFile = file;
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
