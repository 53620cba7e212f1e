/*
 * A QPushButton whose skin section and font pixel size are read and written as properties through
 * the shared Controls helpers.
 */
#include "button.h"

#include "layoutsettings.h"

namespace Controls {

Button::Button(QWidget *parent)
    : QPushButton(parent)
{ }

Button::~Button() = default;

void Button::setSkinSection(const QString &section)
{
    changeSkinSection(this, m_section, section);
}

int Button::fontPixelSize() const
{
    return Controls::fontPixelSize(this);
}

void Button::setFontPixelSize(int px)
{
    Controls::setFontPixelSize(this, px);
}

} // namespace Controls
