/*
 * Draws the program's icon at any pixel size: a blue gradient tile with a gloss on its upper half,
 * and a receipt slip with a zigzag torn bottom and printed lines. Every position and width is a
 * fraction of the size, with floors of one pixel and rows rounded to whole pixels. Sizes under 32
 * get fewer teeth and lines.
 */
#include "iconart.h"

#include "tools/artkit/artkit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace Assets {

namespace {

// Goes clockwise from the top left down to the bottom right, then zigzags back left. Each tooth
// rises to a notch at its middle, 0.6 tooth deep, then drops to its left corner; closeSubpath
// rejoins the top left. For a 6.72-wide paper (16 px icon) with 3 teeth, each tooth is 2.24 wide
// and 1.344 deep.
QPainterPath receipt(const QRectF &paper, int teeth)
{
    QPainterPath path;
    path.moveTo(paper.topLeft());
    path.lineTo(paper.topRight());
    path.lineTo(paper.right(), paper.bottom());
    // The torn edge: a zigzag along the bottom.
    const qreal tooth = paper.width() / teeth;
    const qreal depth = tooth * 0.6;
    for (int i = teeth - 1; i >= 0; --i) {
        path.lineTo(paper.left() + (i + 0.5) * tooth, paper.bottom() - depth);
        path.lineTo(paper.left() + i * tooth, paper.bottom());
    }
    path.closeSubpath();
    return path;
}

} // namespace

QImage appIcon(int size)
{
    QImage image = Art::canvas(QSize(size, size));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    // The inset and pen width are at least 0.5 and 1 px: 0.5 and 1 at size 16, 8 and 4 at size
    // 256.
    const qreal inset = std::max(0.5, s / 32);
    const QRectF tile(inset, inset, s - 2 * inset, s - 2 * inset);
    const qreal radius = s * 0.2;

    QLinearGradient body(0, tile.top(), 0, tile.bottom());
    body.setColorAt(0, QColor(0x3C, 0xC4, 0xF4));
    body.setColorAt(0.55, QColor(0x14, 0x7E, 0xC0));
    body.setColorAt(1, QColor(0x06, 0x3E, 0x6A));
    painter.setPen(QPen(QColor(0x03, 0x2A, 0x48), std::max(1.0, s / 64)));
    painter.setBrush(body);
    painter.drawRoundedRect(tile, radius, radius);
    QLinearGradient gloss(0, tile.top(), 0, tile.center().y());
    gloss.setColorAt(0, QColor(255, 255, 255, 90));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gloss);
    // The gloss covers roughly the tile's upper half, inset s / 16 at the sides.
    painter.drawRoundedRect(tile.adjusted(s / 16, s / 32, -s / 16, -s / 2), radius / 2, radius / 2);

    const bool small = size < 32;
    const QRectF paper(s * 0.29, s * 0.2, s * 0.42, s * 0.62);
    const QPainterPath slip = receipt(paper, small ? 3 : 5);
    painter.fillPath(slip.translated(0, std::max(1.0, s / 48)), QColor(0x02, 0x1C, 0x30, 110));
    painter.fillPath(slip, QColor(0xFA, 0xFE, 0xFF));
    // Printed lines, the total in bold at the bottom.
    const qreal line = std::max(1.0, std::round(s / 24));
    const QColor ink(0x2A, 0x4A, 0x60);
    const int lines = small ? 2 : 3;
    for (int i = 0; i < lines; ++i) {
        // Rows sit at 20, 36 and 52 % of the paper height, alternating between 70 % and 50 %
        // widths.
        const qreal y = std::round(paper.top() + paper.height() * (0.2 + 0.16 * i));
        const qreal width = paper.width() * (i % 2 ? 0.5 : 0.7);
        painter.fillRect(
            QRectF(std::round(paper.left() + paper.width() * 0.15), y, width, line), ink);
    }
    // Small icons, with only rows at 20 and 36 %, move the double-thick total bar up from 70 % to
    // 56 %.
    const qreal total = std::round(paper.top() + paper.height() * (small ? 0.56 : 0.7));
    painter.fillRect(QRectF(std::round(paper.left() + paper.width() * 0.15), total,
                         paper.width() * 0.7, line * 2),
        QColor(0x14, 0x7E, 0xC0));
    return image;
}

} // namespace Assets
