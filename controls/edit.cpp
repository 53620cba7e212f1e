/*
 * Passes the edit's skin section and pixel font size to helpers shared by the controls, with
 * m_section holding the section's current name.
 */
#include "edit.h"

#include "layoutsettings.h"

namespace Controls {

Edit::Edit(QWidget *parent)
    : QLineEdit(parent)
{ }

Edit::~Edit() = default;

void Edit::setSkinSection(const QString &section)
{
    changeSkinSection(this, m_section, section);
}

int Edit::fontPixelSize() const
{
    return Controls::fontPixelSize(this);
}

void Edit::setFontPixelSize(int px)
{
    Controls::setFontPixelSize(this, px);
}

} // namespace Controls
