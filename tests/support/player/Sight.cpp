/*
 * Turns the state of the battle into glimpses and holds them back for the player's reaction time.
 * Each look copies what is on the screen into a new glimpse, works out speeds by comparing it with
 * an older one, and queues it while the oldest falls out. Movers are matched between glimpses by
 * their identity, an address that is compared here and not followed.
 */
#include "support/player/Sight.h"

#include "battle/Game.h"
#include "battle/Hud.h"
#include "battle/elements/Archer.h"
#include "battle/elements/Coin.h"
#include "battle/elements/Crossbow.h"
#include "battle/elements/ElectricBall.h"
#include "battle/elements/Fairy.h"
#include "battle/elements/Gem.h"
#include "battle/field/Battlefield.h"
#include "battle/hud/WeaponSlot.h"
#include "data/BattleSetup.h"
#include "data/Layout.h"
#include "data/Weapons.h"

namespace {

// Speed is judged over this many frames.
constexpr int MOTION_FRAMES = 6;
// A greater change of speed is a turn rather than a curve.
constexpr double MAX_SWERVE = 0.06;
constexpr Point GOBLIN_REACH{10, 13};
constexpr Point FAIRY_REACH{8, 8};

bool isOnScreen(Point point) {
    return Rect{0, 0, Global::stageW(), Global::STAGEH}.contains(point);
}

Figure figureOf(const Enemy& enemy) {
    const EnemyRow& kind = Global::enemy(enemy.enemyType());
    const EnemyShapeRow& body = kind.boss.body;
    Figure figure;
    figure.identity = &enemy;
    figure.kind = &kind;
    figure.reach = kind.isBoss ? Point{body.width / 2.0, kind.physBodyHeight / 2.0} : GOBLIN_REACH;
    figure.centre = enemy.position() + figure.reach + Point{body.posX, 0};
    figure.dead = enemy.isDead();
    figure.climbing = enemy.isClimbing();
    figure.flying = enemy.isFlying();
    figure.stunned = enemy.isStunned();
    figure.slowed = enemy.isSlowedDown();
    figure.underDome = enemy.isImmuneToRocks();
    const bool heldUp = figure.flying && enemy.floatationDeviceLife() > 0;
    // While a device holds it up, the device's life counts instead of its own health. The floor of
    // 1 applies to the dead too, so callers must test `dead` and not the toughness.
    figure.toughness = std::max(heldUp ? enemy.floatationDeviceLife() : enemy.health(), 1);
    return figure;
}

Figure figureOf(const Fairy& fairy) {
    Figure figure;
    figure.identity = &fairy;
    figure.centre = fairy.bounds().centre();
    figure.reach = FAIRY_REACH;
    figure.flying = true;
    return figure;
}

template <class T>
void addFigures(std::vector<Figure>& figures, const ActorList<T>& actors) {
    // The centre decides: a figure that has just its edge on the screen is not seen yet.
    for (const Actor<T> actor : actors)
        if (const Figure figure = figureOf(*actor); isOnScreen(figure.centre))
            figures.push_back(figure);
}

template <class T>
void addPickups(std::vector<Point>& pickups, const ActorList<T>& actors) {
    for (const Actor<T> actor : actors)
        if (isOnScreen(actor->position()))
            pickups.push_back(actor->position());
}

template <class T>
std::vector<PostView> readyPosts(const ActorList<T>& defenders) {
    std::vector<PostView> posts;
    for (const Actor<T> defender : defenders)
        if (defender->isReady())
            posts.push_back({defender->bounds().centre(), defender->rightSide()});
    return posts;
}

// Something that was not there six frames earlier keeps a speed of zero. A move of 12 pixels gives
// a speed of 2; if the earlier speed was 1.7, the swerve is 0.05 and is kept, but from 1.4 it
// would be 0.1, which counts as a turn and is dropped.
template <class T>
void judgeMotion(std::vector<T>& now, const std::vector<T>& before) {
    for (Mover& mover : now) {
        const auto earlier = std::ranges::find(before, mover.identity, &Mover::identity);
        if (earlier == before.end())
            continue;
        mover.velocity = (mover.centre - earlier->centre) * (1.0 / MOTION_FRAMES);
        const double swerve = (mover.velocity.x - earlier->velocity.x) / MOTION_FRAMES;
        mover.swerve = std::abs(swerve) <= MAX_SWERVE ? swerve : 0;
    }
}

Glimpse glimpseOf(const Game& game) {
    const Battlefield& field = game.field();
    Glimpse glimpse;
    addFigures(glimpse.figures, field.horde.list());
    addFigures(glimpse.figures, field.drifters.fairies());
    for (const Actor<ElectricBall> ball : field.missiles.electricBalls())
        if (isOnScreen(ball->position()))
            glimpse.electricBalls.push_back({.identity = ball.graphic, .centre = ball->position()});
    addPickups(glimpse.pickups, field.payout.coins());
    addPickups(glimpse.pickups, field.payout.gems());
    // Without rocks the slots stay empty, and with them the tactics' choice of drops.
    if (!field.setup.rocksDisabled) {
        for (const WeaponSlot* slot : game.hud().slots())
            glimpse.slots.push_back({slot->position() + Point{Global::SLOTWIDTH / 2, Global::SLOTWIDTH / 2},
                                     &Global::weapon(slot->currentWeapon()), slot->isReady(), slot->highlighted(),
                                     slot->chargeShare()});
    }
    glimpse.crossbows = readyPosts(field.defenders.crossbows());
    glimpse.archers = readyPosts(field.defenders.archers());
    glimpse.dropArea = field.castle.dropArea();
    glimpse.purse = field.payout.purse();
    return glimpse;
}

} // namespace

// The result points into this glimpse, so it must not be kept once the glimpse has left the queue.
// Null when the figure is not in it.
const Figure* Glimpse::find(const void* identity) const {
    const auto found = std::ranges::find(figures, identity, &Figure::identity);
    return found == figures.end() ? nullptr : &*found;
}

// The new glimpse is not in the queue yet, so the sixth from the end is six frames old. That needs
// a reaction of at least 5, or `at` throws. With a reaction of 15 the queue holds 16 glimpses, and
// its front is 15 frames behind the screen. Until 16 looks have been taken the front is an empty
// glimpse, in which there is nothing to act on.
void Sight::look(const Game& game) {
    Glimpse glimpse = glimpseOf(game);
    const Glimpse& before = _glimpses.at(_glimpses.size() - MOTION_FRAMES);
    judgeMotion(glimpse.figures, before.figures);
    judgeMotion(glimpse.electricBalls, before.electricBalls);
    _glimpses.push_back(std::move(glimpse));
    _glimpses.pop_front();
}
