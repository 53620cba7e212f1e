#include "app/startupwarmup.h"

#include "app/internalskins.h"

#include "style/skinpreloader.h"

#include <fontconfig/fontconfig.h>

namespace App {

StartupWarmUp::StartupWarmUp()
{
    m_fonts = std::thread([] { FcInit(); });
}

StartupWarmUp::~StartupWarmUp()
{
    waitForFonts();
}

void StartupWarmUp::preloadInternalSkin()
{
    // The window with its frame and title bar fits in this area, so its background picture
    // is decoded ahead for it.
    constexpr QSize windowArea(1280, 800);
    Style::SkinPreloader::start(internalSkins().constFirst().data, windowArea);
}

void StartupWarmUp::waitForFonts()
{
    if (m_fonts.joinable())
        m_fonts.join();
}

} // namespace App
