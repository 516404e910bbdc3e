/*
 * Passes three requests straight on to the engine: the time to the platform clock, a web address
 * to the shell, font smoothing to the asset store. Nothing is remembered here between calls.
 */
#include "data/Device.h"

#include "data/ScreenWords.h"
#include "engine/assets/AssetStore.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DeviceShell.h"
#include "engine/platform/Platform.h"

namespace Global {
namespace {

// A font left out of this list is not reached by fontAntiAliasing.
constexpr std::string_view FONTS[] = {
    TINYFONT,          SMALLFONT,           SMALLOUTLINEDFONT, C64FONT,
    ALAGARDFONT,       ALAGARDOUTLINEDFONT, EIGHTBITLIMITFONT, EIGHTBITLIMITSHADOWEDFONT,
    EDMUNDFONT,        ISABELFONT,          ROYALTYFONT,       GOBLINFONT,
    VENICECLASSICFONT, MORRISROMANFONT,     ARPEGIUSFONT};

} // namespace

std::int64_t timeStamp() {
    return Platform::clock().millisecondsSinceEpoch();
}

void gotoSite(std::string_view address) {
    Platform::shell().openUrl(std::string(address));
}

void fontAntiAliasing(bool smooth) {
    for (const std::string_view font : FONTS)
        AssetStore::get().setFontSmoothing(font, smooth);
}

} // namespace Global
