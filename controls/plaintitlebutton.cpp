/*
 * Draws title-bar button pictures without a skin. Each of the three states is a transparent 26×18
 * image holding a line glyph, and the two later states add a translucent rounded plate under it.
 */
#include "plaintitlebutton.h"

#include <QPainter>

namespace Controls {

namespace {

constexpr QSize buttonSize(26, 18);

void drawGlyph(QPainter &painter, TitleBarLayout::Button button, const QRectF &box)
{
    switch (button) {
    case TitleBarLayout::Close:
        painter.drawLine(box.topLeft(), box.bottomRight());
        painter.drawLine(box.topRight(), box.bottomLeft());
        break;
    case TitleBarLayout::Minimize:
        painter.drawLine(box.bottomLeft(), box.bottomRight());
        break;
    case TitleBarLayout::Maximize:
        painter.drawRect(box);
        break;
    case TitleBarLayout::NoButton:
        break;
    }
}

} // namespace

std::array<QImage, 3> plainTitleButton(TitleBarLayout::Button button, const QColor &glyph)
{
    std::array<QImage, 3> pictures;
    // Index 0 is normal with no plate, 1 is hot and 2 is active.
    for (int state = 0; state < 3; ++state) {
        QImage &picture = pictures[state];
        picture = QImage(buttonSize, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        if (state > 0) {
            QColor plate = glyph;
            // The plate is the glyph colour at a quarter opacity when hot and 0.45 when active.
            plate.setAlphaF(state == 1 ? 0.25f : 0.45f);
            painter.setPen(Qt::NoPen);
            painter.setBrush(plate);
            // The half-pixel inset keeps the plate's antialiased edge inside the image.
            painter.drawRoundedRect(QRectF(picture.rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        }
        painter.setPen(QPen(glyph, 1.6, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        // The 7×7 box, from (9.5, 5.5) to (16.5, 12.5), is centred on (13, 9), the middle of the
        // 26×18 image.
        drawGlyph(painter, button, QRectF(9.5, 5.5, 7, 7));
    }
    return pictures;
}

} // namespace Controls
