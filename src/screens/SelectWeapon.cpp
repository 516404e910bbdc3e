/*
 * Lets the player fill the free weapon slots from a row of candidates before a battle, or exits at
 * once if the battle offers no choice. A touch on an icon starts a hold: lifting the finger early
 * toggles the weapon, while holding on until _main() has counted enough frames opens its details.
 * The order of _selectedIconList decides which slot each pick sits in. _setControls() guards all
 * this, and is off during fades, moves and details.
 */
#include "screens/SelectWeapon.h"

#include "data/EventNames.h"
#include "data/Levels.h"
#include "data/RunState.h"
#include "data/ScreenWords.h"
#include "screens/ContinueButton.h"
#include "screens/IconGrid.h"
#include "screens/SelectWeaponIcon.h"
#include "screens/WeaponInfo.h"
#include "services/Audio.h"
#include "widgets/Builders.h"

namespace {

constexpr int HOLD_FRAMES = 45;

constexpr int ROW_SIZE = 8;
constexpr int ORNAMENT_MARGIN = 2;
constexpr int TITLE_Y = 5;
constexpr int TITLE_HEIGHT = 20;
constexpr int SLOTS_Y = 35;
constexpr int INSTRUCTION_Y = 108;
constexpr int INSTRUCTION_HEIGHT = 40;
constexpr int CANDIDATES_Y = 160;
constexpr Colour PROMPT_COLOUR = 0xBB7777;

constexpr std::string_view INSTRUCTION = "Tap an icon to add (or remove) weapons in your arsenal\n\n"
                                         "Touch and hold an icon to find out more about that weapon";

// A row shorter than ROW_SIZE gets just as many columns as it has items: 3 items make 3 columns,
// 10 make 8 and run on to a second row.
IconGrid gridFor(int count, double top) {
    return {.columns = std::min(count, ROW_SIZE), .top = top};
}

std::string promptFor(int missing) {
    if (missing > 1)
        return "Select " + std::to_string(missing) + " more weapons before continuing >>";
    return missing == 1 ? "Select one last weapon before continuing >>" : "";
}

} // namespace

SelectWeapon::SelectWeapon(std::string_view gameMode) : Section(Global::SECTION_SELECTWEAPON), _gameMode(gameMode) {}

void SelectWeapon::_build() {
    Audio::stopMusic();
    const BattleSetup& battle = Global::battleSetup(_gameMode);
    // Leaves before anything is added, so the members set further down stay unset in this case.
    if (!battle.offersWeaponSelection())
        return _exit();

    Audio::changeMusic(Audio::MUSIC_DECISIONSDECISIONS);
    _addOrnamentsAndHeadings();
    // The battle's first slot always holds the standard rock.
    _addSlots(battle.weaponSlots - 1);
    _addCandidates(battle.availableWeapons);
    // The smaller number counts: with 3 free slots but 2 weapons on offer, 2 picks are enough, or
    // Continue could never become active.
    _picksNeeded = static_cast<int>(std::min(_slots.size(), battle.availableWeapons.size()));
    // Needs _picksNeeded, as does the prompt, so both come after it.
    _addContinueButton();
    _updatePrompt();
    _fadeIn([this] { _setControls(true); });
}

void SelectWeapon::_main() {
    Section::_main();
    // _openDetails() clears the hold, so the lift that follows finds none and doesn't toggle the
    // weapon as well.
    if (_hold && ++_hold->frames == HOLD_FRAMES)
        _openDetails(_hold->icon->weaponID());
}

void SelectWeapon::_addOrnamentsAndHeadings() {
    const double width = Global::stageW();
    // The picture is of the top right corner, and turns about that.
    const auto addOrnament = [this](Point corner, Point mirror) {
        auto* ornament = add<Image>("misc/weaponselect-corner");
        // With the pivot on the picture's corner, a scale of -1 mirrors it about that point and
        // the corner itself stays in place.
        ornament->setPivot(ornament->width(), 0);
        ornament->setPosition(corner);
        ornament->setScaleX(mirror.x);
        ornament->setScaleY(mirror.y);
    };
    addOrnament({width - ORNAMENT_MARGIN, ORNAMENT_MARGIN}, {1, 1});
    addOrnament({ORNAMENT_MARGIN, ORNAMENT_MARGIN}, {-1, 1});
    addOrnament({ORNAMENT_MARGIN, Global::STAGEH - ORNAMENT_MARGIN}, {-1, -1});

    addLabel(*this, {0, TITLE_Y, width, TITLE_HEIGHT}, "Select Your Weapons", Global::ALAGARDOUTLINEDFONT);
    addLabel(*this, {0, INSTRUCTION_Y, width, INSTRUCTION_HEIGHT}, INSTRUCTION, Global::SMALLFONT, Global::COL_GREY);
}

void SelectWeapon::_addSlots(int count) {
    for (int index = 0; index < count; ++index) {
        _slots.push_back(gridFor(count, SLOTS_Y).placeOf(index));
        // The slot's position is kept as well as drawn, because _toggle() sends the picks there
        // later.
        add<SelectWeaponIconBG>()->setPosition(_slots.back());
    }
}

void SelectWeapon::_addCandidates(const std::vector<std::string>& weaponIDs) {
    const int count = static_cast<int>(weaponIDs.size());
    for (int index = 0; index < count; ++index) {
        auto* icon = add<SelectWeaponIcon>(weaponIDs[index], gridFor(count, CANDIDATES_Y).placeOf(index));
        icon->addEventListener(Event::TOUCH, this,
                               [this, icon](Event& event) { _onIconTouch(icon, event.data<Touch>()); });
    }
}

void SelectWeapon::_addContinueButton() {
    _continueButton = add<ContinueButton>(/*margin=*/0);
    _continueButton->setActive(false);
    _continueButton->addEventListener(Global::EVENT_PIXELBUTTON_CLICK, this, &SelectWeapon::_leave);

    const auto [x, y, width, height] = _continueButton->bounds();
    // The prompt is twice as wide as the button and ends at its left edge: a button at 400 with a
    // width of 60 has its text from 280 to 400.
    _continueText = addLabel(*this, {x - 2 * width, y, 2 * width, height}, "", Global::SMALLFONT, PROMPT_COLOUR);
}

// Drops a running hold in either case, so a touch begun before the switch can't count after it.
// Continue is active only when the last pick has been made.
void SelectWeapon::_setControls(bool on) {
    _controlsOn = on;
    _hold.reset();
    _continueButton->setActive(on && _missing() == 0);
}

// Only one finger is followed. A second touch takes the hold over, and the lift of the first is
// then ignored because its id no longer matches.
void SelectWeapon::_onIconTouch(SelectWeaponIcon* icon, const Touch& touch) {
    if (touch.phase == TouchPhase::Began && _controlsOn) {
        _hold = Hold{icon, touch.id};
    } else if (touch.phase == TouchPhase::Ended && _hold && _hold->finger == touch.id) {
        _hold.reset();
        _toggle(icon);
    }
}

void SelectWeapon::_toggle(SelectWeaponIcon* icon) {
    // An icon is in the list at most once, so erasing it also tells whether it was there: if so,
    // this tap takes the weapon out.
    const bool leaves = std::erase(_selectedIconList, icon) > 0;
    if (leaves) {
        Audio::playSFX(Audio::SFX_SLIDEOUT);
    } else if (_missing() > 0) {
        _selectedIconList.push_back(icon);
        Audio::playSFX(Audio::SFX_POP);
        Audio::playSFX(Audio::SFX_SLIDEIN);
    } else {
        // All picks are made and this weapon isn't among them, so nothing changes until another
        // one is taken out.
        return;
    }

    _setControls(false);
    _updatePrompt();
    if (leaves)
        _move(icon, icon->home());
    // Moves the remaining picks up to close a gap: with A, B and C chosen, taking out A sends B to
    // slot 0 and C to slot 1. There are never more picks than slots, as _picksNeeded is capped by
    // them.
    for (std::size_t slot = 0; slot < _selectedIconList.size(); ++slot)
        _move(_selectedIconList[slot], _slots[slot]);
    // Waits just as long as the moves take, so no icon can be tapped on its way.
    _tweens.delayCall(Global::SPEED_VERYFAST, [this] { _setControls(true); });
}

Tween& SelectWeapon::_move(DisplayObject* object, Point place) {
    return _tweens.tween(object, Global::SPEED_VERYFAST).moveTo(place.x, place.y).ease(Ease::Out);
}

int SelectWeapon::_missing() const {
    return _picksNeeded - static_cast<int>(_selectedIconList.size());
}

void SelectWeapon::_updatePrompt() {
    _continueText->setText(promptFor(_missing()));
}

void SelectWeapon::_openDetails(std::string_view weaponID) {
    constexpr Point BELOW_STAGE{0, Global::STAGEH};
    // Also ends the hold that led here.
    _setControls(false);
    auto* details = add<WeaponInfo>(weaponID);
    details->setPosition(BELOW_STAGE);
    Audio::playSFX(Audio::SFX_SLIDEIN);
    _move(details, {0, 0});

    details->addEventListener(Global::EVENT_EXIT_WEAPONINFO, this, [=, this] {
        Audio::playSFX(Audio::SFX_SLIDEOUT);
        // The panel may be closed while it is still sliding in. Without this, the old tween and
        // the new one would both pull at its position.
        _tweens.remove(details);
        _move(details, BELOW_STAGE).onComplete([this, details] {
            // Removed only when it is below the stage again, and the controls return after that.
            removeChild(details);
            _setControls(true);
        });
    });
}

// Reached through Continue, which is active only with all picks made. The weapons are handed over
// in slot order, before the fade that ends the screen.
void SelectWeapon::_leave() {
    Audio::playSFX(Audio::SFX_BUTTONCLICK);
    std::vector<std::string> picks;
    for (const SelectWeaponIcon* icon : _selectedIconList)
        picks.push_back(icon->weaponID());
    Global::setSelectedWeaponArray(std::move(picks));

    _setControls(false);
    Audio::fadeMusic();
    _fadeOutAndExit();
}
