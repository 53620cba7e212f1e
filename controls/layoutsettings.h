#pragma once

#include <QString>
#include <QWidget>

namespace Controls {

/// The font's height in pixels, as layouts give it.
inline int fontPixelSize(const QWidget *widget)
{
    return QFontInfo(widget->font()).pixelSize();
}

/// Sets the font's height in pixels, whatever the screen's DPI.
inline void setFontPixelSize(QWidget *widget, int px)
{
    QFont font = widget->font();
    font.setPixelSize(px);
    widget->setFont(font);
}

/// Names the skin section `widget` is drawn with, kept in `current`; the style then draws it,
/// and the text inside it, anew.
void changeSkinSection(QWidget *widget, QString &current, const QString &section);

} // namespace Controls
