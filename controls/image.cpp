#include "image.h"

#include "skin/picturedecoder.h"

#include <QFile>
#include <QPaintEvent>
#include <QPainter>

namespace Controls {

namespace {

QByteArray fileBytes(const QString &file)
{
    QFile source(file);
    return source.open(QIODevice::ReadOnly) ? source.readAll() : QByteArray();
}

} // namespace

Image::Image(QWidget *parent)
    : QWidget(parent)
{ }

Image::~Image() = default;

QPixmap Image::picture() const
{
    if (!m_loaded && !m_file.isEmpty()) {
        // The skin library's decoders: the same checks and caps as every other picture.
        const auto decoded = Skin::decodePicture(fileBytes(m_file));
        m_picture = decoded.ok() ? QPixmap::fromImage(decoded.value()) : QPixmap();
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
    const auto size = Skin::pictureSize(fileBytes(file));
    m_fileSize = size.ok() ? size.value() : QSize();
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
