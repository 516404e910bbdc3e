/*
 * Lays out a card from top to bottom in the constructor: picture and name, description, then a
 * line with cost, spin and recharge. The description's height varies with its text, so the bottom
 * line is placed from where it ends, and the box behind it all is made last. After that the card
 * waits for its close button, whose click goes out as a bubbling event.
 */
#include "screens/WeaponInfo.h"

#include "data/EventNames.h"
#include "data/ScreenWords.h"
#include "data/Weapons.h"
#include "engine/core/Numbers.h"
#include "services/Audio.h"
#include "widgets/Box.h"
#include "widgets/Builders.h"
#include "widgets/Fade.h"
#include "widgets/PixelButton.h"
#include "widgets/Placing.h"

namespace {

constexpr int WIDTH = 250;
constexpr int MARGIN = 5;

constexpr Rect PICTURE_FRAME{4, 4, 32, 32};
constexpr Colour FRAME_EDGE_COLOUR = 0x999999;
constexpr Rect NAME{40, 16, 205, 20};
constexpr Colour NAME_COLOUR = 0xFFE0BC;
constexpr Rect DESCRIPTION{MARGIN, 44, WIDTH - 2 * MARGIN, 0};

// The bottom line lies under the description, and these count from its top.
constexpr int LINE_GAP = 6;
constexpr int LINE_HEIGHT = 20;
constexpr Point COIN{MARGIN, 2};
constexpr Rect COST{25, 0, 75, LINE_HEIGHT};
constexpr Rect SPIN{55, 0, 70, LINE_HEIGHT};
constexpr Rect RECHARGE{122, 0, 80, LINE_HEIGHT};
// Cells are 3 wide and 5 apart from x = 207, so the eighth ends at 207 + 7 * 5 + 3 = 245, the
// card's width less its margin.
constexpr Rect FIRST_CELL{207, 3, 3, 14};
constexpr int CELL_PITCH = 5;
constexpr int CELLS = 8;

constexpr Colour COST_COLOUR = 0xFFFF00;
constexpr Colour SPINS_COLOUR = 0x33FF33;
constexpr Colour NO_SPIN_COLOUR = 0xFF3333;
constexpr Colour RECHARGE_COLOUR = 0x55CC55;
constexpr Colour EMPTY_CELL_COLOUR = 0x222222;

// The whole bar takes the colour of its level: at 4 there are four orange cells and four dark
// ones.
constexpr Colour barColour(int rechargeLevel) {
    return rechargeLevel <= 3 ? 0x00FF00 : rechargeLevel <= 5 ? 0xFF9625 : 0xFF2222;
}

} // namespace

WeaponInfo::WeaponInfo(std::string_view weaponID) {
    const WeaponRow& weapon = Global::weapon(weaponID);
    addDarkScreen(*this);
    _card = add<Sprite>();
    _addHeading(weapon);

    TextField* description = addLabel(*_card, DESCRIPTION, weapon.info, Global::SMALLFONT);
    description->setAlign(HAlign::Left, VAlign::Top);
    description->setAutoSize(AutoSize::Vertical);

    // Measured once the text is set to grow, or the bottom line would land on the description.
    const double lineY = description->bounds().bottom() + LINE_GAP;
    _addCostAndSpin(weapon, lineY);
    _addRecharge(weapon.rechargeLevel, lineY);
    _addCloseButton();

    // A description 30 high ends at 74, the line starts at 80 and the card is 80 + 20 + 5 = 105
    // high.
    const int height = toInt(lineY) + LINE_HEIGHT + MARGIN;
    // Put in at index 0, so it lies behind what is already on the card.
    _card->addChildAt(std::make_unique<Box>(Global::COL_GREY, WIDTH, height, /*shadow=*/true, /*darkShadow=*/true), 0);
    centreOnStage(*_card);
}

void WeaponInfo::_addHeading(const WeaponRow& weapon) {
    const auto [x, y, width, height] = PICTURE_FRAME;
    addQuad(*_card, PICTURE_FRAME, FRAME_EDGE_COLOUR);
    // One pixel smaller each way, this leaves the edge colour showing on the right and at the
    // bottom.
    addQuad(*_card, {x, y, width - 1, height - 1}, Global::COL_BLACK);
    centreIn(*_card->add<Image>("weapons/rock-" + weapon.id), PICTURE_FRAME);

    addLabel(*_card, NAME, weapon.name, Global::ALAGARDOUTLINEDFONT, NAME_COLOUR)->setAlign(HAlign::Left, VAlign::Top);
}

void WeaponInfo::_addCostAndSpin(const WeaponRow& weapon, double y) {
    auto* coin = _card->add<Image>("game/coin-anim1");
    coin->setScale(2);
    coin->setPosition(COIN.x, y + COIN.y);
    addLabel(*_card, COST.movedBy({0, y}), std::to_string(weapon.cost), Global::ALAGARDOUTLINEDFONT, COST_COLOUR)
        ->setAlign(HAlign::Left, VAlign::Top);
    addLabel(*_card, SPIN.movedBy({0, y}), weapon.canSpin ? "Can Spin? Y" : "Can Spin? N", Global::SMALLOUTLINEDFONT,
             weapon.canSpin ? SPINS_COLOUR : NO_SPIN_COLOUR)
        ->setAlign(HAlign::Left);
}

void WeaponInfo::_addRecharge(int level, double y) {
    addLabel(*_card, RECHARGE.movedBy({0, y}), "Recharge:", Global::ALAGARDOUTLINEDFONT, RECHARGE_COLOUR)
        ->setAlign(HAlign::Right, VAlign::Top);
    Rect cell = FIRST_CELL.movedBy({0, y});
    // A level above 8 fills the whole bar, and one of 0 or less leaves it dark.
    for (int index = 0; index < CELLS; ++index, cell.x += CELL_PITCH)
        addQuad(*_card, cell, index < level ? barColour(level) : EMPTY_CELL_COLOUR);
}

void WeaponInfo::_addCloseButton() {
    PixelButton* close = addCloseButton(*_card, {0, 0, WIDTH, 0});
    close->addEventListener(Global::EVENT_PIXELBUTTON_CLICK, this, [this, close] {
        // Disabled before the event goes out, so a further tap sends nothing.
        close->disableControls();
        Audio::playSFX(Audio::SFX_BUTTONCLICK);
        dispatchEventWith(Global::EVENT_EXIT_WEAPONINFO, BUBBLES);
    });
}
