/*
 * Drives the weapon choice screen with simulated touches and checks which rocks it hands on to the
 * battle. The fixture puts a level from LEVELS in force, shows the screen on a cleared stage and
 * runs frames; its helpers then tap icons and read back where they stand. The outcome is read from
 * Global's selected weapon array, which is filled with a marker beforehand so that an array left
 * alone can be told from one that was emptied. Several checks rest on exact frame counts, at 60
 * frames a second.
 */
#include "screens/SelectWeapon.h"
#include "services/SoundNames.h"

#include "data/Global.h"
#include "engine/display/Quad.h"
#include "screens/ContinueButton.h"
#include "screens/SelectWeaponIcon.h"
#include "screens/WeaponInfo.h"
#include "services/Settings.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

using Picks = std::vector<std::string>;

// The values are the level ids in LEVELS, counted on from 1, so FIXED_SLOTS is 5 and opens level
// 5. Keep both in the same order.
enum Level { THREE_OF_FOUR = 1, TOO_FEW_ROCKS, ONE_SLOT, NO_SLOT_COUNT, FIXED_SLOTS, NO_ROCKS };

// number="4" leaves three picks to make and number="1" leaves none.
constexpr std::string_view LEVELS = R"(<levelData>
  <level id="1"><weaponslots number="4"/><availableweapons>heavy,bomb,iceball,fireball</availableweapons></level>
  <level id="2"><weaponslots number="5"/><availableweapons>heavy,bomb</availableweapons></level>
  <level id="3"><weaponslots number="1"/><availableweapons>heavy</availableweapons></level>
  <level id="4"><availableweapons>heavy</availableweapons></level>
  <level id="5"><weaponslots><slot id="1" weapons="standard"/></weaponslots></level>
  <level id="6"><weaponslots number="3"/><extras rocksdisabled="y"/></level>
</levelData>)";

struct WeaponSelection : testing::Test {
    // Level and marker are set before the screen is shown, because a level without a choice is
    // left with no frame run. The default half second gets past the time in which touches are
    // ignored.
    void open(Level level, double seconds = 0.5) {
        game.stage().removeChildren();
        Settings::setLevelID(level);
        Global::setSelectedWeaponArray({"earlier"});
        game.show<SelectWeapon>(Global::MODE_CAMPAIGN);
        game.seconds(seconds);
    }

    // Looked up anew on each call, as open() replaces the icons.
    SelectWeaponIcon& icon(int index) const { return *game.all<SelectWeaponIcon>().at(index); }
    Point middleOf(int index) const { return icon(index).stageBounds().centre(); }
    bool isHome(int index) const { return icon(index).position() == icon(index).home(); }
    bool canGoOn() const { return game.find<ContinueButton>()->active(); }

    void toggle(int index) {
        game.tap(icon(index));
        game.seconds(0.2);
    }

    // The second tap comes while the screen is already leaving and must not add another exit.
    Picks goOn() {
        const int exits = game.exits();
        game.tap(*game.find<ContinueButton>());
        game.frames(5);
        game.tap(*game.find<ContinueButton>());
        game.seconds(1);
        EXPECT_EQ(game.exits(), exits + 1);
        return Global::selectedWeaponArray();
    }

    Harness game{{.documents = {.levelData1 = LEVELS}}};
};

TEST_F(WeaponSelection, PicksCloseUpAndGoToTheBattleInSlotOrder) {
    open(THREE_OF_FOUR);
    const char* prompts[] = {"Select 3 more weapons", "Select 2 more weapons", "Select one last weapon"};
    for (int pick = 0; pick < 3; ++pick) {
        EXPECT_TRUE(game.shows(prompts[pick]));
        EXPECT_FALSE(canGoOn());
        toggle(pick);
    }
    EXPECT_FALSE(game.shows("before continuing"));

    // All three places are taken, so the fourth rock stays at home and makes no pop: the count
    // remains 3.
    toggle(3);
    EXPECT_TRUE(isHome(3));
    EXPECT_TRUE(canGoOn());
    EXPECT_EQ(game.platform.sound.timesPlayed(Audio::SFX_POP), 3);

    toggle(0);
    EXPECT_TRUE(isHome(0));
    EXPECT_FALSE(canGoOn());
    game.tap(icon(3));
    EXPECT_FALSE(canGoOn()) << "while the icon moves";
    game.seconds(0.2);
    // With rock 0 gone, icons 1, 2 and 3 must stand on places 0, 1 and 2.
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ(icon(slot + 1).position(), game.all<SelectWeaponIconBG>().at(slot)->position());
    EXPECT_EQ(goOn(), (Picks{"bomb", "iceball", "fireball"}));
}

TEST_F(WeaponSelection, NeverAsksForMoreThanCanBePicked) {
    // Five slots but two rocks: one pick is too few, two are enough. The result keeps the order of
    // picking, not that of the level.
    open(TOO_FEW_ROCKS);
    toggle(1);
    EXPECT_FALSE(canGoOn());
    toggle(0);
    EXPECT_EQ(goOn(), (Picks{"bomb", "heavy"}));

    for (const Level level : {ONE_SLOT, NO_SLOT_COUNT}) {
        open(level);
        toggle(0);
        EXPECT_TRUE(isHome(0));
        // Empty, not "earlier": going on without a pick still replaces the old selection.
        EXPECT_EQ(goOn(), Picks{});
    }
}

TEST_F(WeaponSelection, PassesStraightOnWhenThereIsNoChoice) {
    open(FIXED_SLOTS, 0);
    open(NO_ROCKS, 0);
    EXPECT_EQ(game.exits(), 2);
    EXPECT_EQ(Global::selectedWeaponArray(), Picks{"earlier"});
    EXPECT_EQ(game.platform.sound.music, "");
}

TEST_F(WeaponSelection, ALongTouchShowsTheDetailsInPlaceOfPicking) {
    open(THREE_OF_FOUR);
    game.touch(TouchPhase::Began, middleOf(0));
    // One frame short of a long touch, so letting go still picks, even with the finger off the
    // icon.
    game.frames(44);
    game.touch(TouchPhase::Ended, {1, 1});
    game.seconds(1);
    EXPECT_FALSE(isHome(0));
    EXPECT_FALSE(game.find<WeaponInfo>());

    game.touch(TouchPhase::Began, middleOf(1));
    game.touch(TouchPhase::Moved, {1, 1});
    // At the 45th frame, or 0.75 seconds, the details open although the finger has slid away; its
    // release then picks nothing.
    game.frames(45);
    game.touch(TouchPhase::Ended, middleOf(1));
    game.seconds(1);
    ASSERT_TRUE(game.find<WeaponInfo>());
    EXPECT_TRUE(game.shows(Global::getRockInfo("bomb")));
    EXPECT_TRUE(isHome(1));

    game.press("button-x-0");
    game.frames(5);
    // A second press during the closing must not start it over: the panel is gone 12 frames after
    // the first.
    game.press("button-x-0");
    game.frames(7);
    EXPECT_FALSE(game.find<WeaponInfo>());
    toggle(1);
    EXPECT_FALSE(isHome(1));
}

TEST_F(WeaponSelection, EarlyTouchesAndSecondFingersMoveNothing) {
    // At 0.25 seconds touches are not yet taken, and one begun then stays without effect however
    // long it is held.
    open(THREE_OF_FOUR, 0.25);
    game.touch(TouchPhase::Began, middleOf(0));
    game.seconds(0.5);
    game.touch(TouchPhase::Ended, middleOf(0));
    game.seconds(1);
    EXPECT_TRUE(isHome(0));

    game.touch(TouchPhase::Began, middleOf(0), 1);
    game.tap(icon(1));
    // The second tap falls while icon 1 is still moving and must not send it back.
    game.tap(icon(1));
    game.seconds(1);
    game.touch(TouchPhase::Ended, middleOf(0), 1);
    game.seconds(1);
    EXPECT_TRUE(isHome(0));
    EXPECT_FALSE(isHome(1));
    EXPECT_FALSE(game.find<WeaponInfo>());
}

TEST_F(WeaponSelection, AFingerLeftOnAnIconOpensNothingOverTheFadeOut) {
    open(ONE_SLOT);
    game.touch(TouchPhase::Began, middleOf(0), 1);
    game.frames(30);
    game.tap(*game.find<ContinueButton>());
    // The finger has now rested for 55 frames, past the 45 that would open the details had the
    // screen not been leaving.
    game.frames(25);
    EXPECT_FALSE(game.find<WeaponInfo>());
}

TEST_F(WeaponSelection, EveryRocksDetailsFitAndShowItsRecharge) {
    for (const std::string& id : Global::gameMode_getAvailableWeapons(Global::MODE_ASSAULT)) {
        SCOPED_TRACE(id);
        game.stage().removeChildren();
        game.show<SelectWeaponIcon>(id, Point{});
        game.show<WeaponInfo>(id);
        EXPECT_EQ(game.overflowingTexts(), Picks{});
        EXPECT_TRUE(game.shows(Global::canSpin(id) ? "Can Spin? Y" : "Can Spin? N"));

        const int level = Global::getRockRechargeLevel(id);
        const Colour bar = level <= 3 ? 0x00FF00 : level >= 6 ? 0xFF2222 : 0xFF9625;
        // The bar is counted by its colour: a recharge level of 4 needs exactly four quads of
        // 0xFF9625.
        EXPECT_EQ(std::ranges::count(game.all<Quad>(), bar, &Quad::colour), level);
    }
}

} // namespace
