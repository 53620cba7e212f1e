/*
 * Renders skin sections over a checkerboard so that transparent pixels show. renderSection paints
 * one section in one state. contactSheet lays out every section in a grid three blocks wide; each
 * block holds the section's name and index above one cell per state, up to three. Both read
 * SectionPainter's failure() text as the error. The sheet records the failures of every cell but
 * still paints all the other cells, then returns the failures joined by newlines.
 */
#include "contactsheet.h"

#include "skin/sectionpainter.h"
#include "skin/skindata.h"

#include <QFont>
#include <QPainter>

namespace {

constexpr int columns = 3;
constexpr int cellWidth = 110;
constexpr int cellHeight = 56;
constexpr int gap = 10;
constexpr int labelHeight = 18;
constexpr int maxStates = 3;

int stateCount(const Skin::SkinSection &section)
{
    // A bordersMask can carry more states than the section itself, so the larger count wins.
    const int pictures = section.bordersMask ? section.bordersMask->states : 1;
    // For example, states 0 with no mask gives 1, and states 5 gives 3.
    return std::clamp(std::max(section.states, pictures), 1, maxStates);
}

} // namespace

QImage checkerboard(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    constexpr int square = 8;
    // The squares alternate by the parity of (x + y) / 8: (8,0) is grey and (8,8) is white.
    // Squares at the right and bottom edges are clipped by the image.
    for (int y = 0; y < size.height(); y += square) {
        for (int x = 0; x < size.width(); x += square)
            painter.fillRect(x, y, square, square,
                ((x + y) / square) % 2 ? QColor(0xcc, 0xcc, 0xcc) : QColor(0xff, 0xff, 0xff));
    }
    return image;
}

Skin::Result<QImage> renderSection(const Skin::SkinData &skin, int index, int state, QSize size)
{
    const QImage ground = checkerboard(size);
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    Skin::SectionPainter painter(skin);
    painter.paint(index, state, out, out.rect(), Skin::ParentBackground::at(&ground, 0, 0));
    if (!painter.failure().isEmpty())
        return Skin::Error { painter.failure() };
    return out;
}

Skin::Result<QImage> contactSheet(const Skin::SkinData &skin)
{
    // blockWidth is 3 × 120 + 10 = 370 and blockHeight is 18 + 56 + 10 = 84. With 7 sections there
    // are 3 rows, so the sheet is 1110 × 262.
    const int blockWidth = maxStates * (cellWidth + gap) + gap;
    const int blockHeight = labelHeight + cellHeight + gap;
    const int count = int(skin.sections().size());
    const int rows = (count + columns - 1) / columns;
    QImage sheet(
        columns * blockWidth, rows * blockHeight + gap, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0x40, 0x40, 0x48));
    // One checkerboard the size of the whole sheet. Anchoring it at each cell's position keeps the
    // squares continuous from cell to cell.
    const QImage ground = checkerboard(sheet.size());

    Skin::SectionPainter sections(skin);
    QPainter painter(&sheet);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    painter.setFont(font);
    QStringList failures;
    for (int i = 0; i < count; ++i) {
        const Skin::SkinSection &section = skin.section(i);
        const QPoint origin((i % columns) * blockWidth + gap, (i / columns) * blockHeight + gap);
        painter.setPen(Qt::white);
        painter.drawText(QRect(origin, QSize(blockWidth - gap, labelHeight)),
            Qt::AlignLeft | Qt::AlignVCenter,
            QStringLiteral("%1  [%2]").arg(QString::fromLatin1(section.name), QString::number(i)));
        for (int state = 0; state < stateCount(section); ++state) {
            const QRect cell(origin + QPoint(state * (cellWidth + gap), labelHeight),
                QSize(cellWidth, cellHeight));
            QImage picture(cell.size(), QImage::Format_ARGB32_Premultiplied);
            sections.paint(i, state, picture, picture.rect(),
                Skin::ParentBackground::at(&ground, cell.left(), cell.top()));
            // Read after every paint, so each failing cell is reported with its own section name
            // and state.
            if (!sections.failure().isEmpty()) {
                failures.append(QStringLiteral("[%1] in state %2: %3")
                                    .arg(QString::fromLatin1(section.name), QString::number(state),
                                        sections.failure()));
            }
            painter.drawImage(cell.topLeft(), picture);
        }
    }
    if (!failures.isEmpty())
        return Skin::Error { failures.join(QLatin1Char('\n')) };
    return sheet;
}
