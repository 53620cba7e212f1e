#pragma once

namespace Controls {

/// A setting the layouts carry so that they state what the window was designed with, but that
/// nothing in this layer acts on.
struct InertSetting
{
    const char *className;
    const char *property;
    const char *why;
};

/// Every such setting, in one place; the scene inspector marks them in its dump.
inline constexpr InertSetting inertSettings[] = {
    { "Style::SkinManager", "skinDirectory", "skins come from inside the program only" },
    { "Style::SkinManager", "skinInfo", "a tag of the skin set that nothing reads" },
    { "Style::SkinManager", "formShowTime", "no window is shown animated" },
    { "Style::SkinManager", "formHideTime", "no window is hidden animated" },
    { "Style::SkinManager", "icoLineSkin", "the window has no menus" },
    { "Style::SkinManager", "extraLineFontFamily", "the window has no menus" },
    { "Style::SkinManager", "extraLineFontPixelSize", "the window has no menus" },
    { "Style::SkinManager", "thirdButtons", "there are no foreign controls to dress" },
    { "Style::SkinManager", "thirdGrids", "there are no foreign controls to dress" },
    { "Controls::WindowSkinProvider", "addedTitleFontFamily", "the title bar has no added title" },
    { "Controls::WindowSkinProvider", "addedTitleFontPixelSize",
        "the title bar has no added title" },
    { "Controls::WindowSkinProvider", "addedTitleFontColor", "the title bar has no added title" },
    { "Controls::Form", "scaled", "start-up turns screen scaling off for the whole program" },
    { "Controls::Form", "showHint", "no control carries a hint" },
    { "Controls::FrameBar", "autoScroll", "the bar never scrolls by itself under the pointer" },
    { "Controls::FrameBar", "verticalRange", "the scroll range follows the titles and frames" },
    { "Controls::MonthCalendar", "caption", "the grid covers the whole control" },
    { "Controls::Label", "color", "a transparent label paints no background" },
};

} // namespace Controls
