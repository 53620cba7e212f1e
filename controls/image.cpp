/*
 * Shows a pixmap set directly or one read from a file on first use; picture() reads the file again
 * when the device pixel ratio changes, and paintEvent copies only the dirty area.
 */
#include "image.h"

#include "picturefile.h"

#include <QPaintEvent>
#include <QPainter>

namespace Controls {

Image::Image(QWidget *parent)
    : QWidget(parent)
{ }

Image::~Image() = default;

QPixmap Image::picture() const
{
    // Read again for a screen of another density.
    const qreal ratio = devicePixelRatio();
    if (!m_file.isEmpty() && (!m_loaded || m_loadedRatio != ratio)) {
        const QImage read = readPictureFile(m_file, ratio);
        // An unreadable file leaves a null pixmap but still counts as loaded, so it is not read
        // again at the same ratio.
        m_picture = read.isNull() ? QPixmap() : QPixmap::fromImage(read);
        m_loaded = true;
        m_loadedRatio = ratio;
    }
    return m_picture;
}

void Image::setPicture(const QPixmap &picture)
{
    // With the name cleared, isPictureLoaded is true, so pictureSize reports this pixmap's size.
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
    m_fileSize = pictureFileSize(file);
    m_picture = {};
    m_loaded = false;
    if (m_autoSize)
        resize(pictureSize());
    update();
}

QSize Image::pictureSize() const
{
    return isPictureLoaded() ? m_picture.deviceIndependentSize().toSize() : m_fileSize;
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
    const QPixmap shown = picture();
    const qreal ratio = shown.devicePixelRatio();
    // A picture of another density than the screen's is drawn smoothly, not in blocks.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The source rectangle is scaled by the pixmap's ratio: at ratio 2, a 10×10 dirty area at
    // (5,5) reads 20×20 pixels from (10,10).
    painter.drawPixmap(QRectF(event->rect()), shown,
        QRectF(QPointF(event->rect().topLeft()) * ratio, QSizeF(event->rect().size()) * ratio));
}

} // namespace Controls
