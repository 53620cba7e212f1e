/*
 * Places a button's picture and caption side by side without drawing them. groupWidth measures the
 * pair, the constructor positions it by alignment, and sizeHint pads that same width with the
 * margin on both sides.
 */
#include "buttonfacelayout.h"

#include <algorithm>

namespace Style {

namespace {

int groupWidth(const ButtonFaceLayout::Face &face)
{
    const bool both = !face.picture.isEmpty() && !face.caption.isEmpty();
    // Invalid sizes have negative widths, which count as zero here; a 16-wide picture, a 40-wide
    // caption and spacing 4 give 60.
    return std::max(face.picture.width(), 0) + (both ? face.spacing : 0)
        + std::max(face.caption.width(), 0);
}

} // namespace

ButtonFaceLayout::ButtonFaceLayout(const QRect &area, const Face &face)
{
    const int width = groupWidth(face);
    int x = area.left() + (area.width() - width) / 2;
    // Left wins when both flags are set; right uses right()+1 because QRect's right edge is
    // inclusive.
    if (face.alignment & Qt::AlignLeft)
        x = area.left() + face.margin;
    else if (face.alignment & Qt::AlignRight)
        x = area.right() + 1 - face.margin - width;
    if (!face.picture.isEmpty()) {
        m_picture = QRect(
            QPoint(x, area.top() + (area.height() - face.picture.height()) / 2), face.picture);
        x += face.picture.width() + (face.caption.isEmpty() ? 0 : face.spacing);
    }
    if (!face.caption.isEmpty())
        m_caption = QRect(x, area.top(), face.caption.width(), area.height());
}

QSize ButtonFaceLayout::sizeHint(const Face &face)
{
    const int height = std::max(face.picture.height(), face.caption.height());
    return { groupWidth(face) + 2 * face.margin, std::max(height, 0) + 2 * face.margin };
}

} // namespace Style
