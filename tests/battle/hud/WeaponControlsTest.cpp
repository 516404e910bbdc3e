/*
 * Weapon slots, the special weapon button and the aim marker are tested as a player meets them: by
 * tapping, by using them up and by letting updates recharge them. The slot tests share a fixture
 * whose small game mode document replaces the built-in one, so they depend on its slots and not on
 * the real modes. Time passes only through the update calls, whose step sets how much charge they
 * add.
 */
#include "battle/hud/AimImage.h"
#include "battle/hud/SpecialMenuButton.h"
#include "battle/hud/WeaponSlot.h"
#include "data/EventNames.h"
#include "data/RunState.h"
#include "data/ScreenWords.h"
#include "data/Weapons.h"
#include "engine/display/Image.h"
#include "support/Harness.h"
#include "support/Watching.h"

#include <gtest/gtest.h>
#include <set>

namespace {

constexpr int RICH = 1000;
// The first mode fixes its slots: the first holds one rock and the second draws from two. The
// other mode gives just a number, which leaves its slots to the player's picks.
constexpr std::string_view MODES = R"(<gameModes>
  <gameMode id="MODE_HOLDICH">
    <weaponslots><slot id="1" weapons="heavy"/><slot id="2" weapons="bomb,iceball"/></weaponslots>
  </gameMode>
  <gameMode id="MODE_ASSAULT"><weaponslots number="3"/></gameMode>
</gameModes>)";

struct WeaponSlotTest : testing::Test {
    WeaponSlot* show(int id) {
        // The icon is looked up by part of its name across the stage, so an earlier slot must not
        // linger there.
        game.stage().removeChildren();
        WeaponSlot* slot = game.show<WeaponSlot>(Global::MODE_HOLDICH, id);
        slot->updateSlot(RICH, 1, false);
        return slot;
    }
    bool looksGrey() const { return dynamic_cast<Image*>(game.find("-icon"))->colour() == 0x888888; }

    Harness game{{.documents = {.gameModes = MODES}}};
};

} // namespace

TEST_F(WeaponSlotTest, FreeSlotsHoldTheStandardRockAndThenThePlayersPicks) {
    Global::setSelectedWeaponArray({"bomb", "heavy"});
    // The first slot is taken by the standard rock, so the first pick lands in slot 2 and the
    // second in slot 3.
    for (const auto& [id, rock] : {std::pair{1, "standard"}, {2, "bomb"}, {3, "heavy"}}) {
        const WeaponSlot* slot = game.show<WeaponSlot>(Global::MODE_ASSAULT, id);
        EXPECT_EQ(slot->currentWeapon(), rock);
        EXPECT_EQ(slot->highlighted(), id == 1);
    }
}

TEST_F(WeaponSlotTest, ShowsAndRechargesForWhicheverRockItDrawsNext) {
    WeaponSlot* slot = show(2);
    std::set<std::string> drawn;
    // Enough uses for both rocks to turn up, which the set confirms at the end.
    for (int use = 0; use < 12; ++use) {
        slot->useWeapon();
        const WeaponRow& rock = Global::weapon(slot->currentWeapon());
        drawn.insert(rock.id);
        EXPECT_TRUE(game.shows("rock-" + rock.id + "-icon"));
        EXPECT_TRUE(game.shows(rock.shortName));
        EXPECT_TRUE(game.shows(std::to_string(rock.cost)));

        const int step = use % 2 == 0 ? 1 : 3;
        // Using the slot while it recharges must neither restart the charge nor draw another rock,
        // and a purse of 0 must not hold the charge up.
        const auto impatientUpdate = [&] {
            slot->useWeapon();
            slot->updateSlot(0, step, false);
        };
        // A recharge of 10 seconds would take 601 updates at step 1 and 201 at step 3.
        EXPECT_EQ(updatesUntil(impatientUpdate, [&] { return slot->isReady(); }), rock.recharge * 60 / step + 1);
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"bomb", "iceball"}));
}

TEST_F(WeaponSlotTest, BlinksOnceRechargedOnlyIfItsRockIsAffordable) {
    for (const bool affordable : {true, false}) {
        WeaponSlot* slot = show(1);
        // Exactly the price, or one coin less.
        int coins = slot->cost() - (affordable ? 0 : 1);
        const auto update = [&] { slot->updateSlot(coins, 1, false); };
        const auto hidden = [&] { return slot->alpha() == 0; };
        slot->useWeapon();
        EXPECT_TRUE(looksGrey());
        updatesUntil(update, [&] { return slot->isReady(); });
        EXPECT_EQ(slot->canAfford(), affordable);
        EXPECT_EQ(looksGrey(), !affordable);

        // The update reads coins by reference, so the money arrives from here on. It clears the
        // grey, but a slot that was too dear when it became ready does not blink belatedly.
        coins = RICH;
        EXPECT_EQ(timeline(30, update, hidden), affordable ? "...#####.....#####............" : std::string(30, '.'));
        EXPECT_FALSE(looksGrey());
    }
}

TEST_F(WeaponSlotTest, TakesATapEvenWhileBlinkedOut) {
    WeaponSlot* slot = show(1);
    EventCounter touches(*slot, Event::TOUCH);
    slot->useWeapon();
    ASSERT_GT(updatesUntil([&] { slot->updateSlot(RICH, 1, false); }, [&] { return slot->alpha() == 0; }), 0);
    game.tap(*slot);
    // A tap reaches the slot as two touch events.
    EXPECT_EQ(touches.count(), 2);
}

TEST(SpecialMenuButton, AnswersOnlyWhenChargedAndEnabled) {
    Harness game;
    EventCounter requests(game.stage(), Global::EVENT_SPECIALBUTTON_CLICK);
    SpecialMenuButton* button = game.show<SpecialMenuButton>();
    const auto update = [&] { button->updateButton(1); };
    // Taps the button as part of asking, so waiting on it means a tap after each update.
    const auto answers = [&] {
        const int before = requests.count();
        game.tap(*button);
        return requests.count() > before;
    };
    EXPECT_FALSE(answers());
    EXPECT_TRUE(game.platform.traced("Special weapon not ready!"));
    EXPECT_EQ(updatesUntil(update, answers), 1);

    button->resetCharge();
    EXPECT_FALSE(answers());
    // A full charge takes 3600 units plus one update, whereas a new button needed a single update.
    EXPECT_EQ(updatesUntil(update, answers), 3601);
    button->disableControls();
    EXPECT_FALSE(answers());
}

TEST(AimImage, ShowsOneMarkerAndLetsTouchesThrough) {
    Harness game;
    AimImage* aim = game.show<AimImage>();
    for (const bool ready : {true, false}) {
        aim->setReady(ready);
        EXPECT_EQ(game.shows("aim-image-ready"), ready);
        EXPECT_EQ(game.shows("aim-image-notready"), !ready);
        // A point on the marker reports no hit, so the touch goes to whatever lies below.
        EXPECT_FALSE(aim->hitTest({0, 0}));
    }
}
