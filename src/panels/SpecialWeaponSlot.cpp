/*
 * Draws a special weapon's card in one of two looks, chosen by whether the player's gems cover its
 * price. The look is built into the pictures and label colours, while checkPrice can be called
 * again later to decide afresh whether the card takes touches. The button's own click is passed on
 * as a special weapon event.
 */
#include "panels/SpecialWeaponSlot.h"

#include "data/EventNames.h"
#include "data/ScreenWords.h"
#include "data/WeaponQueries.h"
#include "engine/display/TextField.h"
#include "services/Settings.h"
#include "widgets/Builders.h"
#include "widgets/Placing.h"

namespace {

struct Look {
    const char* suffix;
    Colour name;
    Colour cost;
};
constexpr Look AFFORDABLE{"", 0x56452C, 0x6DCFF6};
constexpr Look TOO_DEAR{"-disabled", Global::COL_BLACK, 0xFF8080};

constexpr int NAME_TOP = 6;
constexpr int ICON_TOP = 30;
constexpr int COST_HEIGHT = 12;

bool canAfford(std::string_view weaponID) {
    // Having exactly the price is enough: 10 gems buy a weapon that costs 10.
    return Global::getSpecialCost(weaponID) <= Settings::gems();
}

const Look& lookOf(std::string_view weaponID) {
    return canAfford(weaponID) ? AFFORDABLE : TOO_DEAR;
}

} // namespace

// The base is built before _weaponID, so the look has to be found from the parameter.
SpecialWeaponSlot::SpecialWeaponSlot(std::string_view weaponID)
    : PixelButton(std::string("button-specialweapon") + lookOf(weaponID).suffix), _weaponID(weaponID) {}

void SpecialWeaponSlot::_init() {
    const Look& look = lookOf(_weaponID);
    auto* picture = add<Image>("buttons/specialweapon-" + _weaponID + look.suffix);
    picture->setPosition(centredIn(imgWidth(), picture->width()), ICON_TOP);
    // Taken after the picture is placed, so that the gem and price can be laid out against its
    // edges.
    const Rect frame = picture->bounds();

    addLabel(*this, {5, NAME_TOP, imgWidth() - 10, ICON_TOP - NAME_TOP}, Global::getSpecialName(_weaponID),
             Global::SMALLFONT, look.name);

    auto* gem = add<Image>("buttons/specialweapon-gemicon");
    gem->setPosition(frame.right() - gem->width() - 1, frame.bottom() - gem->width() - 2);
    const std::string price = std::to_string(Global::getSpecialCost(_weaponID));
    // Stops 14 pixels short of the picture's right edge, which leaves the gem its place beside the
    // right-aligned price.
    const Rect costField{frame.x, frame.bottom() - 2 - COST_HEIGHT, frame.width - 14, COST_HEIGHT};
    addLabel(*this, costField, price, Global::C64FONT, look.cost)->setAlign(HAlign::Right);

    addEventListener(Global::EVENT_PIXELBUTTON_CLICK, this,
                     [this] { dispatchEventWith(Global::EVENT_SPECIALWEAPON_CLICK); });
    checkPrice();
}

void SpecialWeaponSlot::checkPrice() {
    setTouchable(canAfford(_weaponID));
}
