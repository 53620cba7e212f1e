/*
 * Holds the single set of section names the program demands from a skin, built on first use and
 * grouped as required, optional, then caption button and indicator pictures.
 */
#include "programsections.h"

namespace Skin {

const SectionDemands &programSections()
{
    // A function-local static: built once on the first call, then shared by reference for the rest
    // of the program.
    static const SectionDemands demands {
        {
            "FORM",
            "FORMTITLE",
            "TOOLBAR",
            "TOOLBUTTON",
            "CHECKBOX",
            "PANEL",
            "PANEL_HEADER",
            "BARPANEL",
            "BARTITLE",
            "HEADER_TOP",
            "HEADER_MIDDLE",
            "HEADER_BOTTOM",
            "EDIT",
            "SPEEDBUTTON_SMALL",
            "BUTTON",
            "BUTTON_GREEN",
            "BUTTON_RED",
            "PAGEL",
            "PROGRESSH",
        },
        { "TABL", "TABBOTTOM", "TABR", "ICOLINE" },
        { "BICONCLOSE", "BICONMIN", "BOXCHECKED", "BOXUNCHECKED", "RADIOCHECKED",
            "RADIOUNCHECKED" },
    };
    return demands;
}

} // namespace Skin
