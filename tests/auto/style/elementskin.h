#pragma once

#include "style/internalskin.h"
#include "style/skinmanager.h"

#include "skin/bmpcodec.h"
#include "skin/packedcontainer.h"

#include <QImage>
#include <QPainter>

// A skin of plain colours for the style's elements: UPDOWNBTN is red, green and blue in its
// three states; COMBOBOX a white field with maroon text in a black frame of 2 px at the left and
// 1 px elsewhere; EDIT has blue text; PROGRESSH a navy groove with green text whose filled part
// (LRGN) is yellow; PROGRESSV a teal groove with no filled part of its own; CORNER is white with
// its top-left pixel cut away; GLASS is blue at 50 %.
namespace ElementSkin {

inline constexpr QRgb stateColors[3] = { 0xFFFF0000, 0xFF00FF00, 0xFF0000FF };
inline constexpr QRgb frame = 0xFF000000;
inline constexpr QRgb field = 0xFFFFFFFF;
inline constexpr QRgb groove = 0xFF000080;
inline constexpr QRgb upright = 0xFF008080;
inline constexpr QRgb filled = 0xFFFFFF00;
inline constexpr QRgb fieldText = 0xFF800000;
inline constexpr QMargins fieldBorders { 2, 1, 1, 1 };

inline QImage master()
{
    QImage image(24, 8, QImage::Format_RGB32);
    image.fill(0xFFFF00FF);
    QPainter p(&image);
    for (int state = 0; state < 3; ++state)
        p.fillRect(state * 4, 0, 4, 4, stateColors[state]);
    // COMBOBOX: a 4 x 4 frame around a magenta centre.
    p.fillRect(12, 0, 4, 4, frame);
    p.fillRect(14, 1, 1, 2, 0xFFFF00FF);
    p.fillRect(16, 0, 4, 4, filled);
    p.fillRect(20, 0, 4, 4, field);
    p.fillRect(20, 0, 1, 1, 0xFFFF00FF);
    return image;
}

inline QByteArray options()
{
    return QByteArrayLiteral(
        "[GLOBALINFO]\r\nMASTERBITMAP=MASTER.BMP\r\n"
        "\r\n[UPDOWNBTN]\r\nSTATES=3\r\nTRANSPARENCY=100\r\n"
        "HOTTRANSPARENCY=100\r\n"
        "BORDERSMASK=^0000^0000^0012^0004^0001^0001^0001^0001^3^0^0^0\r\n"
        "\r\n[COMBOBOX]\r\nSTATES=1\r\nTRANSPARENCY=0\r\nCOLOR=16777215\r\n"
        "FONTCOLOR=128\r\n"
        "BORDERSMASK=^0012^0000^0016^0004^0002^0001^0001^0001^1^0^0^0\r\n"
        "\r\n[PROGRESSH]\r\nSTATES=1\r\nTRANSPARENCY=0\r\nCOLOR=8388608\r\n"
        "FONTCOLOR=65280\r\n"
        "LRGN=^0016^0000^0020^0004^0001^0001^0001^0001^1^0^0^0\r\n"
        "\r\n[EDIT]\r\nSTATES=1\r\nTRANSPARENCY=0\r\nCOLOR=16777215\r\nFONTCOLOR=16711680\r\n"
        "\r\n[PROGRESSV]\r\nSTATES=1\r\nTRANSPARENCY=0\r\nCOLOR=8421376\r\n"
        "\r\n[CORNER]\r\nSTATES=1\r\nTRANSPARENCY=100\r\n"
        "BORDERSMASK=^0020^0000^0024^0004^0001^0001^0001^0001^1^0^0^0\r\n"
        "\r\n[GLASS]\r\nSTATES=1\r\nTRANSPARENCY=50\r\nCOLOR=16711680\r\n");
}

/// Activates the skin on `manager`.
inline void activate(Style::SkinManager &manager)
{
    const QList<Skin::ContainerEntry> entries { { "Options.dat", options() },
        { "Master.bmp", Skin::encodeBmpCore(master()) } };
    manager.setSkinName(QStringLiteral("Elements"));
    manager.setInternalSkins({ { QStringLiteral("Elements"), Qt::black, 0, 0,
        Skin::writePackedContainer(entries).value() } });
}

} // namespace ElementSkin
