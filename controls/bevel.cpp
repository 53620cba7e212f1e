/*
 * Paints a two-colour bevel over its own rectangle and lets every mouse event through to the
 * widgets beneath. The setters repaint only on a change. paintEvent takes the palette's Dark and
 * Light colours, swaps them for Raised, and draws one-pixel lines by shape.
 */
#include "bevel.h"

#include <QPainter>

namespace Controls {

Bevel::Bevel(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

Bevel::~Bevel() = default;

void Bevel::setShape(Shape shape)
{
    if (shape == m_shape)
        return;
    m_shape = shape;
    update();
}

void Bevel::setBevelStyle(BevelStyle style)
{
    if (style == m_style)
        return;
    m_style = style;
    update();
}

void Bevel::paintEvent(QPaintEvent *)
{
    QColor shadow = palette().color(QPalette::Dark);
    QColor light = palette().color(QPalette::Light);
    // A lowered line is cut into the surface: its shadow edge comes first, the light after it.
    if (m_style == Raised)
        std::swap(shadow, light);
    QPainter painter(this);
    const QRect r = rect();
    switch (m_shape) {
    case TopLine:
        // Every line is two one-pixel rows or columns, with the shadow above or left of the light,
        // whichever edge it lies on.
        painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), shadow);
        painter.fillRect(QRect(r.left(), r.top() + 1, r.width(), 1), light);
        break;
    case BottomLine:
        painter.fillRect(QRect(r.left(), r.bottom() - 1, r.width(), 1), shadow);
        painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), light);
        break;
    case LeftLine:
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), shadow);
        painter.fillRect(QRect(r.left() + 1, r.top(), 1, r.height()), light);
        break;
    case RightLine:
        painter.fillRect(QRect(r.right() - 1, r.top(), 1, r.height()), shadow);
        painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), light);
        break;
    case Box:
        // Box draws single-pixel edges: shadow on the top and left, light on the bottom and right.
        // Neither colour paints the top-right or bottom-left corner pixel.
        painter.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), shadow);
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), shadow);
        painter.fillRect(QRect(r.left() + 1, r.bottom(), r.width() - 1, 1), light);
        painter.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 1), light);
        break;
    }
}

} // namespace Controls
