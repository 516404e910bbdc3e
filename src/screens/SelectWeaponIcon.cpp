/*
 * Builds, wholly in the constructors, a rock's picture on a button face with its short name, and
 * the empty frame with its prompt.
 */
#include "screens/SelectWeaponIcon.h"

#include "data/ScreenWords.h"
#include "data/Weapons.h"
#include "widgets/Builders.h"
#include "widgets/PixelButton.h"
#include "widgets/Placing.h"

namespace {
constexpr int NAME_HEIGHT = 20;
constexpr int NAME_MARGIN = 2;
constexpr int FRAME_RIM = 3;
constexpr Colour EMPTY_SLOT_COLOUR = 0x555555;
} // namespace

SelectWeaponIcon::SelectWeaponIcon(std::string weaponID, Point home) : _weaponID(std::move(weaponID)), _home(home) {
    setPosition(home);
    const Rect face = add<PixelButton>("weaponicon-silver")->bounds();

    auto* picture = add<Image>("weapons/rock-" + _weaponID + "-icon");
    centreIn(*picture, face);
    // The picture lies over the button and would otherwise take the touches meant for it.
    picture->setTouchable(false);

    // The name keeps to a strip along the bottom: on a face 60 high it starts at 60 - 2 - 20 = 38.
    const Rect name{0, face.height - NAME_MARGIN - NAME_HEIGHT, face.width, NAME_HEIGHT};
    addLabel(*this, name, Global::weapon(_weaponID).shortName, Global::TINYFONT)
        ->setAlign(HAlign::Centre, VAlign::Bottom);
}

SelectWeaponIconBG::SelectWeaponIconBG() {
    setTouchable(false);
    const Rect frame = add<Image>("buttons/selectweaponicon-bg")->bounds();
    const Rect inside{FRAME_RIM, 0, frame.width - 2 * FRAME_RIM, frame.height};
    addLabel(*this, inside, "Add Weapon", Global::SMALLOUTLINEDFONT, EMPTY_SLOT_COLOUR);
}
