/*
 * Stores a widget's new skin section and restyles it, doing nothing when unchanged.
 */
#include "layoutsettings.h"

#include "style/skinstyle.h"

namespace Controls {

void changeSkinSection(QWidget *widget, QString &current, const QString &section)
{
    if (section == current)
        return;
    current = section;
    Style::SkinStyle::restyle(widget);
}

} // namespace Controls
