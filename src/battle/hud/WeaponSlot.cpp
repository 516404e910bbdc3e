/*
 * Runs one weapon slot: it draws a weapon from the slot's own list, shows its icon, name and cost,
 * and draws the next as soon as one is used. useWeapon empties the charge and turns the slot to
 * its recharging look; updateSlot, called each frame, refills it and picks the look by whether the
 * cost can be met. The current look doubles as a record of state, which decides when the slot
 * blinks.
 */
#include "battle/hud/WeaponSlot.h"

#include "data/Draws.h"
#include "data/Levels.h"
#include "data/ScreenWords.h"
#include "data/Weapons.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/TextField.h"
#include "widgets/Builders.h"
#include "widgets/PixelButton.h"
#include "widgets/Placing.h"
#include "widgets/SparkleArea.h"

// One colour for each tinted part. _setLook keeps the address of the look it is given, so a look
// has to outlive the slot, as the three constants below do.
struct WeaponSlot::Look {
    Colour face;
    Colour highlight;
    Colour icon;
    Colour cost;
    Colour name;
};

const WeaponSlot::Look WeaponSlot::READY{Global::COL_WHITE, Global::COL_GREEN, Global::COL_WHITE, 0xFFFF00, 0x806540};
const WeaponSlot::Look WeaponSlot::RECHARGING{0xD99C8D, Global::COL_RED, Global::COL_GREY, 0xCC0000, 0xFF9090};
const WeaponSlot::Look WeaponSlot::UNAFFORDABLE{Global::COL_GREY, 0x38B3D7, Global::COL_GREY, 0xEE3311, 0x222222};

namespace {

constexpr int BLINK_DURATION = 25;
constexpr int BLINK_PERIOD = 5;

constexpr int INSET = 5; // Of the labels and the bar, from each side.
constexpr int LABEL_HEIGHT = 10;
constexpr int NAME_Y = 32;
constexpr int COST_ABOVE_FOOT = 13;
constexpr int BAR_ABOVE_FOOT = 20;
constexpr int BAR_HEIGHT = 5;
constexpr Colour BAR_BACKGROUND = 0x003300;
constexpr Colour BAR_FILL = 0x00AA00;

} // namespace

WeaponSlot::WeaponSlot(std::string_view gameMode, int id)
    : _id(id), _weaponLib(Global::battleSetup(gameMode).slotWeapons(id)), _readyBlink(BLINK_DURATION, BLINK_PERIOD) {}

const std::string& WeaponSlot::currentWeapon() const {
    return _weapon->id;
}

int WeaponSlot::cost() const {
    return _weapon->cost;
}

bool WeaponSlot::highlighted() const {
    return _highlight->visible();
}

void WeaponSlot::highlightOn() {
    _highlight->setVisible(true);
}

void WeaponSlot::highlightOff() {
    _highlight->setVisible(false);
}

void WeaponSlot::enableSlot() {
    _button->enableControls();
}

void WeaponSlot::disableSlot() {
    _button->disableControls();
}

// Does nothing while the slot is not ready. The cost is neither checked nor taken here, so that is
// left to the caller.
void WeaponSlot::useWeapon() {
    if (!_ready)
        return;
    _ready = false;
    _loadNextWeapon();
    // Has to follow the loading, which puts in a new Charge. The wait is therefore that of the
    // weapon just drawn, not of the one just used.
    _charge.empty();
    _setLook(RECHARGING);
}

void WeaponSlot::updateSlot(int coins, double rechargeStep, bool blessed) {
    // Read before the step is added, so the slot becomes ready on the update after the one that
    // fills the charge.
    _ready = _charge.isFull();
    _charge.add(rechargeStep);
    if (_ready) {
        // The blink marks only the step from recharging straight to affordable. If the purse is
        // short when the charge fills, the look becomes UNAFFORDABLE, and the slot does not blink
        // when the coins come in later.
        if (_look == &RECHARGING && canAfford() && !_readyBlink.isRunning())
            _readyBlink.start();
        _setLook(canAfford() ? READY : UNAFFORDABLE);
    }
    // Transparent rather than hidden, so that a tap on a blinking slot is not lost.
    _readyBlink.update();
    setAlpha(_readyBlink.isFlipped() ? 0 : 1);

    _sparkleArea->updateSparkle(blessed);
    _coins = coins;
    _barFill->setScaleX(_charge.share());
}

void WeaponSlot::_init() {
    _button = add<PixelButton>("slotweapon-button");
    _highlight = add<Image>("buttons/slotweapon-button-highlight");
    // The pictures on top let touches through to the button.
    _highlight->setTouchable(false);
    // The slot with ID 1 starts out highlighted.
    _highlight->setVisible(_id == 1);
    // Any picture will do until the first rock is loaded.
    _weaponImage = add<Image>(_highlight->texture());
    _weaponImage->setTouchable(false);
    _costText = _addLabel(Global::C64FONT, _button->height() - COST_ABOVE_FOOT);
    _rockIDText = _addLabel(Global::TINYFONT, NAME_Y);
    _addChargeBar();
    _sparkleArea = add<SparkleArea>(_button->width(), _button->height());

    // These two write to the icon, the labels and the highlight, so they come after all of them
    // have been made.
    _loadNextWeapon();
    _setLook(READY);
}

// The label spans the button less the inset on both sides, 30 pixels on a button of 40, so centred
// text sits in the middle of the slot.
TextField* WeaponSlot::_addLabel(std::string_view font, double y) {
    TextField* label = addLabel(*this, {INSET, y, _button->width() - 2 * INSET, LABEL_HEIGHT}, "", font);
    label->setAlign(HAlign::Centre, VAlign::Top);
    return label;
}

void WeaponSlot::_addChargeBar() {
    const double width = _button->width() - 2 * INSET;
    auto* bar = add<Sprite>();
    bar->setPosition(INSET, _button->height() - BAR_ABOVE_FOOT);
    bar->setTouchable(false);
    bar->add<Quad>(width, BAR_HEIGHT, Global::COL_BLACK);

    // Leaves a black frame one pixel wide: a bar 30 wide holds an inner strip of 28 by 3. The fill
    // is added last, over the dark strip, and updateSlot scales it by the share of the charge.
    const Rect inner{1, 1, width - 2, BAR_HEIGHT - 2};
    addQuad(*bar, inner, BAR_BACKGROUND);
    _barFill = addQuad(*bar, inner, BAR_FILL);
}

// _weapon points at the shared row and is no copy. It is set first because cost() reads it.
void WeaponSlot::_loadNextWeapon() {
    _weapon = &Global::weapon(drawFrom(_weaponLib));
    _charge = Charge(_weapon->recharge);
    _costText->setText(std::to_string(cost()));
    _rockIDText->setText(_weapon->shortName);

    // The icon is centred in the square at the top of the slot.
    const double side = _button->width();
    _weaponImage->setTexture("weapons/rock-" + _weapon->id + "-icon");
    // Comes after the new texture is set, so that the new picture is the one centred.
    centreIn(*_weaponImage, {0, 0, side, side});
}

void WeaponSlot::_setLook(const Look& look) {
    // updateSlot compares this address with that of RECHARGING, so a copy of that look would not
    // be recognised.
    _look = &look;
    _button->tintColour(look.face);
    _highlight->setColour(look.highlight);
    _weaponImage->setColour(look.icon);
    _costText->setColour(look.cost);
    _rockIDText->setColour(look.name);
}
