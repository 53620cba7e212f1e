#pragma once

#include "masterart.h"

#include "tools/artkit/artkit.h"

#include <QColor>
#include <QPainter>
#include <QRectF>

// What the master bitmap's painters share: one palette and one glass button.
namespace Korvanel::Master {

using Art::Glass;
using Art::withAlpha;

// One palette for every picture, so edges, highlights and hot colours agree across controls.
inline const QColor cyanEdge(0x4F, 0xB6, 0xDD);
inline const QColor cardEdge(0x5C, 0x9C, 0xC8);
inline const QColor deepNavy(0x01, 0x12, 0x1C);
inline const QColor glowCyan(0x7F, 0xE0, 0xFF);
inline const QColor markBlue(0x0D, 0x4F, 0x80);

enum State { Normal = 0, Hot = 1, Pressed = 2 };

inline Glass azureGlass(int state)
{
    switch (state) {
    case Hot:
        return { QColor(0xB4, 0xE4, 0xFF), QColor(0x78, 0xC0, 0xF8), QColor(0x52, 0xA2, 0xEE),
            QColor(0x3E, 0x90, 0xE0), QColor(0x1F, 0x5C, 0x96), 120 };
    case Pressed:
        return { QColor(0x2A, 0x6A, 0xAA), QColor(0x2C, 0x72, 0xB6), QColor(0x2F, 0x7C, 0xC4),
            QColor(0x4A, 0x9A, 0xDE), QColor(0x12, 0x3A, 0x60), 30 };
    default:
        return { QColor(0x92, 0xCF, 0xF6), QColor(0x5C, 0xA8, 0xE6), QColor(0x36, 0x88, 0xD2),
            QColor(0x2C, 0x76, 0xBE), QColor(0x18, 0x4A, 0x7C), 90 };
    }
}

inline Glass greenGlass(int state)
{
    switch (state) {
    case Hot:
        return { QColor(0xA8, 0xF2, 0x9E), QColor(0x66, 0xD6, 0x5C), QColor(0x3C, 0xBE, 0x36),
            QColor(0x2A, 0x9C, 0x28), QColor(0x12, 0x55, 0x14), 120 };
    case Pressed:
        return { QColor(0x1E, 0x70, 0x20), QColor(0x22, 0x7E, 0x24), QColor(0x26, 0x8A, 0x26),
            QColor(0x38, 0xA6, 0x34), QColor(0x0C, 0x40, 0x0E), 30 };
    default:
        return { QColor(0x86, 0xDE, 0x7E), QColor(0x4C, 0xBA, 0x44), QColor(0x2E, 0xA0, 0x2A),
            QColor(0x1F, 0x80, 0x20), QColor(0x10, 0x4E, 0x12), 90 };
    }
}

inline Glass redGlass(int state)
{
    switch (state) {
    case Hot:
        return { QColor(0xFF, 0xB0, 0xA0), QColor(0xF4, 0x6C, 0x5A), QColor(0xE4, 0x40, 0x30),
            QColor(0xC8, 0x2C, 0x20), QColor(0x62, 0x10, 0x0A), 120 };
    case Pressed:
        return { QColor(0x8A, 0x1E, 0x16), QColor(0x9A, 0x24, 0x1A), QColor(0xA8, 0x2A, 0x1E),
            QColor(0xC4, 0x3C, 0x2E), QColor(0x4A, 0x0A, 0x06), 30 };
    default:
        return { QColor(0xF2, 0x92, 0x84), QColor(0xDC, 0x56, 0x46), QColor(0xC8, 0x34, 0x26),
            QColor(0xA8, 0x22, 0x18), QColor(0x5A, 0x0E, 0x08), 90 };
    }
}

// Dark translucent glass of the window's caption buttons and scroll buttons at rest.
inline Glass smokeGlass()
{
    return { withAlpha(QColor(0x3A, 0x8C, 0xB8), 150), withAlpha(QColor(0x1F, 0x6A, 0x93), 150),
        withAlpha(QColor(0x0E, 0x4B, 0x6C), 175), withAlpha(QColor(0x12, 0x58, 0x7E), 175),
        withAlpha(QColor(0x02, 0x20, 0x2F), 210), 60 };
}

inline QImage glassButton(QSize size, const Glass &glass, qreal radius, qreal split,
    const QRectF &inset = QRectF(0.5, 0.5, -1, -1))
{
    QImage image = Art::canvas(size);
    QPainter painter(&image);
    const QRectF body(
        inset.left(), inset.top(), size.width() + inset.width(), size.height() + inset.height());
    Art::paintGlass(
        painter, Art::roundedRect(body, radius, radius, radius, radius), body, glass, split);
    return image;
}

/// The pictures of glyphs and small controls: caption buttons, check boxes, grips, lines, scroll
/// bars, column headers, selections and the track bar's parts.
void addGlyphArt(QHash<QByteArray, StateArt> &art);

} // namespace Korvanel::Master
