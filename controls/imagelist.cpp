#include "imagelist.h"

namespace Controls {

namespace {

// Scaled once, not per paint: the pictures are stored at twice the cell size.
QImage scaledToCell(const QImage &picture, QSize cellSize)
{
    return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied)
        .scaled(cellSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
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
    m_decoding = std::async(std::launch::async, [paths, cellSize = m_cellSize] {
        Decoded decoded { {}, {}, cellSize };
        for (const QString &path : paths) {
            decoded.pictures.append(QImage(path));
            decoded.cells.append(scaledToCell(decoded.pictures.constLast(), cellSize));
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
    if (decoded.cellSize == m_cellSize)
        m_cells = std::move(decoded.cells);
}

QImage ImageList::picture(int index) const
{
    takeDecoded();
    return m_pictures.value(index);
}

QImage ImageList::cell(int index) const
{
    if (index < 0 || index >= m_items.size())
        return {};
    takeDecoded();
    QImage &cell = m_cells[index];
    if (cell.isNull()) {
        const QImage source = picture(index);
        if (source.isNull())
            return {};
        cell = scaledToCell(source, m_cellSize);
    }
    return cell;
}

} // namespace Controls
