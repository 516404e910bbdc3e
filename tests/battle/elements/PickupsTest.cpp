/*
 * Checks how long coins, gems, score labels and the fairy stay, how they leave, and what flying
 * coins and floatation devices report about themselves. Each element is updated by hand, one call
 * for each sixtieth of a second. Where a lifetime or a route varies, the test asks for a range
 * instead of an exact value.
 */
#include "battle/elements/Coin.h"
#include "battle/elements/Fairy.h"
#include "battle/elements/FloatationDevice.h"
#include "battle/elements/FlyingCoin.h"
#include "battle/elements/Gem.h"
#include "battle/elements/ScoreMultiplier.h"
#include "data/BattleWords.h"
#include "data/EnemyWords.h"
#include "data/Layout.h"
#include "engine/display/Clip.h"
#include "support/Harness.h"
#include "support/Watching.h"

#include <gtest/gtest.h>

namespace {

void expectToFlashAndDie(const Pickup& pickup, const std::function<void()>& update, int minLife, int maxLife) {
    const auto hidden = [&] { return pickup.alpha() == 0; };
    // Stops at the first hidden update. Two are taken off because the flashing has begun by then,
    // and the range is meant for the life before it.
    const int life = updatesUntil(update, hidden) - 2;
    EXPECT_GE(life, minLife);
    EXPECT_LE(life, maxLife);
    // The wait above has used up the first hidden update, so the first gap shows two marks here
    // and is three long like the others.
    EXPECT_EQ(timeline(16, update, hidden), "##...###...###..");
    EXPECT_FALSE(pickup.isDead());
    update();
    EXPECT_TRUE(pickup.isDead());
}

} // namespace

TEST(Pickup, CoinsAndGemsFlashBeforeTheyVanish) {
    Harness game;
    for (const std::string_view type : {Global::COIN_COPPER, Global::COIN_SILVER, Global::COIN_GOLD}) {
        Coin* coin = game.show<Coin>(type);
        expectToFlashAndDie(
            *coin, [&] { coin->updateCoin(); }, 480, 600);
    }
    Gem* gem = game.show<Gem>();
    expectToFlashAndDie(
        *gem, [&] { gem->updateGem(); }, 300, 420);
}

TEST(FlyingCoin, CarriesItsCoinsValue) {
    Harness game;
    EXPECT_EQ(FlyingCoin(Global::COIN_SILVER).coinValue(), 5);
}

TEST(ScoreMultiplier, RisesAndFadesInNinetyUpdates) {
    Harness game;
    ScoreMultiplier* label = game.show<ScoreMultiplier>(100, 200, 4);
    EXPECT_TRUE(game.shows("x4"));
    EXPECT_EQ(label->position(), (Point{105, 188}));
    EXPECT_EQ(updatesUntil([&] { label->updateSM(); }, [&] { return !label->isActive(); }), 90);
    label->updateSM();
    // The label rises half a unit per update: 188 - 90 / 2 = 143. The extra update after its end
    // must not move it further.
    EXPECT_EQ(label->y(), 143);
    EXPECT_EQ(label->alpha(), 0);
}

TEST(Fairy, HoversBeforeTheWallAndLeavesByTheTop) {
    Harness game;
    Global::setCastleY(140);
    Global::setCastleWallLeft(150);
    Global::setCastleWallRight(530);
    for (int visit = 0; visit < 20; ++visit) {
        Fairy* fairy = game.show<Fairy>();
        int life = 0;
        std::vector<Point> stops;
        // The limit lets the count reach 1441, so a fairy that stays too long fails the upper
        // bound below instead of looping for good.
        for (; !fairy->readyForRemoval() && life <= 1440; ++life) {
            const Point before = fairy->currPoint();
            fairy->updateFairy();
            const Point now = fairy->currPoint();
            ASSERT_LT((now - before).length(), 11.5);
            // A stop is a place where an update did not move her. Further updates spent there are
            // not counted again.
            if (now == before && (stops.empty() || stops.back() != now))
                stops.push_back(now);
        }
        EXPECT_GE(life, 720);
        EXPECT_LE(life, 1440);
        ASSERT_GE(stops.size(), 6u);
        EXPECT_LE(stops.size(), 8u);
        EXPECT_EQ(stops.back().y, -30);
        // The last stop is the exit above the top edge, so it is taken out before the others are
        // checked against the area before the wall.
        stops.pop_back();
        for (const Point stop : stops)
            EXPECT_TRUE(Rect::between(150, 181, 531, 335).contains(stop)) << stop.x << ", " << stop.y;
    }
}

TEST(FloatationDevice, AnimatesItsOwnKindAndKnowsItsCentre) {
    Harness game;
    for (const auto& [type, picture] : {std::pair{Global::FLOATATIONDEVICETYPE_BALLOON, "balloon-anim2"},
                                        {Global::FLOATATIONDEVICETYPE_PROPELLER, "propeller-broken-anim2"}}) {
        FloatationDevice* device = game.show<FloatationDevice>(type);
        device->setPosition(50, 80);
        EXPECT_GT(updatesUntil([&] { device->updateFloatationDevice(); },
                               [&game, wanted = picture] { return game.shows(wanted); }, 6),
                  0);
        EXPECT_NEAR(device->centerX(), device->bounds().centre().x, 0.5);
        EXPECT_NEAR(device->centerY(), device->bounds().centre().y, 0.5);
    }
}
