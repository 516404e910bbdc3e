/*
 * Takes the test player from the weapon selection through to a finished battle. The choosing is
 * done by taps on what is showing, and the battle itself is handed to a Sitting, which draws on
 * this player's own dice, so a second battle goes on from where the first left them.
 */
#include "support/TestPlayer.h"

#include "battle/Game.h"
#include "data/Weapons.h"
#include "screens/ContinueButton.h"
#include "screens/SelectWeapon.h"
#include "screens/SelectWeaponIcon.h"
#include "support/Harness.h"
#include "support/player/Armoury.h"
#include "support/player/Sitting.h"

#include <gtest/gtest.h>

namespace {

constexpr double FADE_SECONDS = 1.5;

} // namespace

void TestPlayer::chooseWeapons(Harness& harness) const {
    const Handle<SelectWeapon> screen = harness.find<SelectWeapon>();
    std::vector<SelectWeaponIcon*> icons = harness.all<SelectWeaponIcon>();
    if (!screen || icons.empty())
        return;
    // Best worth first; icons of equal worth keep the order in which they were found. The cut
    // below then leaves as many as there are slot backgrounds.
    std::ranges::stable_sort(icons, std::greater{}, [](const SelectWeaponIcon* icon) {
        return Armoury::worth(Global::weapon(icon->weaponID()));
    });
    icons.resize(std::min(icons.size(), harness.all<SelectWeaponIconBG>().size()));

    harness.seconds(FADE_SECONDS);
    for (const SelectWeaponIcon* icon : icons) {
        harness.tap(*icon);
        harness.frames(_skill.touchInterval);
    }
    // Read before the tap, so that an exit which the tap sets off counts as a new one.
    const int exits = harness.exits();
    harness.tap(*harness.find<ContinueButton>());
    EXPECT_TRUE(harness.runUntil([&] { return !screen || harness.exits() > exits; }, 2 * FADE_SECONDS));
}

void TestPlayer::enterBattle(Harness& harness, std::string_view mode) const {
    auto* selection = harness.show<SelectWeapon>(mode);
    chooseWeapons(harness);
    selection->removeFromParent();
    harness.show<Game>(mode);
}

BattleReport TestPlayer::playBattle(Harness& harness, int limitSeconds) {
    const Game* game = harness.find<Game>();
    if (!game) {
        ADD_FAILURE() << "No battle is showing";
        return {};
    }
    return Sitting(harness, *game, _skill, _dice).play(limitSeconds);
}
