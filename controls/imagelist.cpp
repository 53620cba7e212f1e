#include "imagelist.h"

#include <QGuiApplication>

#include <cmath>

namespace Controls {

namespace {

// Scaled once, not per paint, to the cell's size in device pixels: the pictures are stored at
// twice the cell size, so at a ratio of 2 they are taken one to one.
QImage scaledToCell(const QImage &picture, QSize cellSize, qreal ratio)
{
    const QSize pixels(qRound(cellSize.width() * ratio), qRound(cellSize.height() * ratio));
    QImage cell = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (cell.size() != pixels)
        cell = cell.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    cell.setDevicePixelRatio(ratio);
    return cell;
}

// The ratio the window will most likely be drawn at: the densest screen's.
qreal expectedRatio()
{
    return qApp ? qApp->devicePixelRatio() : 1.0;
}

} // namespace

ImageList::ImageList(QObject *parent)
    : QObject(parent)
{ }

ImageList::~ImageList() = default;

void ImageList::setCellWidth(int width)
{
    if (width == m_cellSize.width())
        return;
    m_cellSize.setWidth(width);
    m_cells = QList<QImage>(m_items.size());
}

void ImageList::setCellHeight(int height)
{
    if (height == m_cellSize.height())
        return;
    m_cellSize.setHeight(height);
    m_cells = QList<QImage>(m_items.size());
}

void ImageList::setItems(const QStringList &paths)
{
    m_items = paths;
    m_pictures.clear();
    m_cells = QList<QImage>(paths.size());
    // The cells of the size set so far are made there too, off the thread that paints them.
    m_decoding
        = std::async(std::launch::async, [paths, cellSize = m_cellSize, ratio = expectedRatio()] {
              Decoded decoded { {}, {}, cellSize, ratio };
              for (const QString &path : paths) {
                  decoded.pictures.append(QImage(path));
                  decoded.cells.append(scaledToCell(decoded.pictures.constLast(), cellSize, ratio));
              }
              return decoded;
          });
}

void ImageList::takeDecoded() const
{
    if (!m_decoding.valid())
        return;
    Decoded decoded = m_decoding.get();
    m_pictures = std::move(decoded.pictures);
    if (decoded.cellSize == m_cellSize) {
        m_cells = std::move(decoded.cells);
        m_cellRatio = decoded.ratio;
    }
}

QImage ImageList::picture(int index) const
{
    takeDecoded();
    return m_pictures.value(index);
}

QImage ImageList::cell(int index, qreal ratio) const
{
    if (index < 0 || index >= m_items.size())
        return {};
    takeDecoded();
    // A window moved to a screen of another density takes its cells anew.
    if (!qFuzzyCompare(ratio, m_cellRatio)) {
        m_cells = QList<QImage>(m_items.size());
        m_cellRatio = ratio;
    }
    QImage &cell = m_cells[index];
    if (cell.isNull()) {
        const QImage source = picture(index);
        if (source.isNull())
            return {};
        cell = scaledToCell(source, m_cellSize, ratio);
    }
    return cell;
}

} // namespace Controls
