/*
 * Gives CheckBox and RadioButton the same property handling. Skin section changes go through
 * changeSkinSection. Font pixel size is read and written through the shared Controls helpers on
 * the widget itself. A showFocus change repaints the widget.
 */
#include "togglebox.h"

#include "layoutsettings.h"

namespace Controls {

CheckBox::CheckBox(QWidget *parent)
    : QCheckBox(parent)
{ }

CheckBox::~CheckBox() = default;

void CheckBox::setSkinSection(const QString &section)
{
    changeSkinSection(this, m_section, section);
}

int CheckBox::fontPixelSize() const
{
    return Controls::fontPixelSize(this);
}

void CheckBox::setFontPixelSize(int px)
{
    Controls::setFontPixelSize(this, px);
}

void CheckBox::setShowFocus(bool on)
{
    // Setting the current value returns early, so no repaint is queued.
    if (on == m_showFocus)
        return;
    m_showFocus = on;
    update();
}

RadioButton::RadioButton(QWidget *parent)
    : QRadioButton(parent)
{ }

RadioButton::~RadioButton() = default;

void RadioButton::setSkinSection(const QString &section)
{
    changeSkinSection(this, m_section, section);
}

int RadioButton::fontPixelSize() const
{
    return Controls::fontPixelSize(this);
}

void RadioButton::setFontPixelSize(int px)
{
    Controls::setFontPixelSize(this, px);
}

void RadioButton::setShowFocus(bool on)
{
    if (on == m_showFocus)
        return;
    m_showFocus = on;
    update();
}

} // namespace Controls
