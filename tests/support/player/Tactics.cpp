/*
 * Decides on the next move from a single glimpse and the shots still on their way. Figures become
 * threats, sorted by how soon they do harm, and are taken in that order while the free rocks are
 * shared out among them. Coins are spent, and crossbows and archers used on goblins, mostly when
 * the free rocks would come too late. `remember` must be told of each shot, or the same goblin
 * would be aimed at again before the hit can be seen.
 */
#include "support/player/Tactics.h"

#include "data/Enemies.h"
#include "data/EnemyWords.h"
#include "data/InitData.h"
#include "data/Layout.h"
#include "data/Weapons.h"
#include "support/player/Armoury.h"

namespace {

constexpr double SECOND = Global::STAGE_FPS;
// Guesses at how long each has to go before it does harm, or for a visitor before it leaves.
constexpr double WALK_TIME = 2 * SECOND;
constexpr double SHOOTER_TIME = 4 * SECOND;
constexpr double PROWLER_TIME = 8 * SECOND;
constexpr double VISITOR_TIME = 30 * SECOND;
// What it allows for a drop, from the decision to the hit.
constexpr double DROP_TIME = 1 * SECOND;
constexpr double SAFETY_TIME = SECOND / 2;
constexpr int ARROW_TIME = 12;

// A purse this full is there to be spent.
constexpr int RICH = 150;
// The trouble of a drop, in coins.
constexpr int HANDLING = 15;
// A target that will have moved farther than this is a gamble, taken only when time is short.
constexpr double SAFE_LEAD = 70;
constexpr double SAFE_PAID_LEAD = 45;
constexpr double LAST_CHANCE = 4 * SECOND;
constexpr double STEADY_FOR_ARCHER = 1.6;
constexpr int SWEEP_TOP = 290;

bool isVisitor(const Figure& figure) {
    return !figure.kind || figure.kind->id == Global::ENEMYTYPE_TREASURE ||
           figure.kind->id == Global::ENEMYTYPE_DYNAMITE;
}

// Climbing or a stun gives it away.
bool isHardToSee(const Figure& figure) {
    return figure.kind && figure.kind->id == Global::ENEMYTYPE_INVISIBLE && !figure.climbing && !figure.stunned;
}

// An estimate in frames, negative once a rising figure's top is above the castle's. A climber 60
// pixels short of the top that rises 1.5 a frame has 40 frames left.
double framesToHarm(const Figure& figure) {
    if (isVisitor(figure))
        return VISITOR_TIME;
    // The visitors, fairies among them, have been dealt with, so there is a kind to refer to.
    const EnemyRow& kind = *figure.kind;
    const double toTop = figure.top() - Global::castleTopPoint();
    if ((figure.climbing || figure.flying) && figure.velocity.y < 0)
        return toTop / -figure.velocity.y;
    // Not seen to rise, so its kind's usual climbing speed has to serve.
    if (figure.climbing)
        return toTop / kind.climbSpeed + (figure.stunned ? SECOND / 2 : 0);
    if (kind.telegraphTime > 0)
        return figure.velocity.x == 0 && !figure.stunned ? SHOOTER_TIME : PROWLER_TIME;
    if (kind.id == Global::ENEMYTYPE_NECROMANCER)
        return PROWLER_TIME;
    // Zero for a figure between the two walls, where both differences are negative.
    const double toWall =
        std::max({Global::castleWallLeft() - figure.centre.x, figure.centre.x - Global::castleWallRight(), 0.0});
    return toWall / kind.speed + WALK_TIME + std::max(toTop, 0.0) / kind.climbSpeed;
}

// The rocks that cost nothing, in the order in which their slots will have them ready.
class FreeRocks {
public:
    explicit FreeRocks(const Glimpse& seen) {
        for (const SlotView& slot : seen.slots) {
            const double recharge = slot.weapon->recharge * SECOND;
            if (slot.weapon->cost == 0)
                _slots.push_back({(1 - slot.chargeShare) * recharge, recharge});
        }
    }

    // In how many frames the last of the next so many will have struck.
    double setAside(int count) {
        // With no free rock the wait is endless, so every goblin that is not a visitor counts as
        // pressing.
        if (_slots.empty())
            return INFINITY;
        // Bookings add up over the calls, so threats must come most urgent first. Each rock waits
        // for its slot and for the strike before it. With one slot, ready now and recharging in 10
        // seconds, two rocks strike after 1 and 11 seconds, and the answer is 11.5 with the safety
        // time.
        for (int rock = 0; rock < count; ++rock) {
            Slot& next = *std::ranges::min_element(_slots, {}, &Slot::readyIn);
            _lastStrike = std::max(_lastStrike, next.readyIn) + DROP_TIME;
            next.readyIn = _lastStrike - DROP_TIME + next.recharge;
        }
        return _lastStrike + SAFETY_TIME;
    }

private:
    struct Slot {
        double readyIn;
        double recharge;
    };

    std::vector<Slot> _slots;
    double _lastStrike = 0;
};

} // namespace

std::optional<Point> nearestPickup(const Glimpse& seen, Point from) {
    std::optional<Point> nearest;
    for (const Point pickup : seen.pickups)
        if (pickup.y > SWEEP_TOP && (!nearest || (pickup - from).length() < (*nearest - from).length()))
            nearest = pickup;
    return nearest;
}

// A moving ball comes before everything else. Then each threat in turn is offered a crossbow, a
// rock and an archer, and the first move allowed is taken. Pickups wait until no threat gives a
// move.
Move Tactics::choose(const Glimpse& seen, int now) const {
    if (const auto move = _popBall(seen))
        return *move;

    FreeRocks freeRocks(seen);
    for (const Threat& threat : _threats(seen, now)) {
        const Figure& figure = threat.figure;
        // Visitors are tested first, so that no free rock is booked for them.
        const bool pressed = !isVisitor(figure) && freeRocks.setAside(figure.toughness) > threat.framesToHarm;
        if (const auto move = _shootCrossbow(seen, figure); move && (pressed || isVisitor(figure)))
            return *move;
        // Free rocks may be dropped at any time; paying needs a pressing threat or a full purse.
        if (const auto move = _dropRock(seen, threat, pressed || seen.purse >= RICH))
            return *move;
        if (const auto move = _drawArcher(seen, threat); move && pressed)
            return *move;
    }
    // The starting point hardly matters, as the sweep picks the nearest again from where the
    // finger is.
    if (const auto pickup = nearestPickup(seen, {}))
        return {.kind = Move::Kind::Sweep, .at = *pickup};
    return {};
}

// What is seen lags by the reaction time, so a hit shows that much after it lands. A fall of 20
// frames with a reaction of 15 is remembered for 35. Taps on a slot have no target and match no
// figure.
void Tactics::remember(const Move& move, int now) {
    std::erase_if(_shots, [now](const Shot& shot) { return shot.settledAt <= now; });
    _shots.push_back({move.target, move.damage, now + move.flight + _skill.reaction});
}

std::vector<Tactics::Threat> Tactics::_threats(const Glimpse& seen, int now) const {
    std::vector<Threat> threats;
    // By value, so that the changes below stay out of the glimpse.
    for (Figure figure : seen.figures) {
        for (const Shot& shot : _shots) {
            if (shot.target == figure.identity && shot.settledAt > now) {
                // Counts the hit as already made. A toughness of 2 with two shots of 1 on their
                // way comes to 0, and the figure is left alone until they have settled.
                figure.toughness -= shot.damage;
                // Also keeps the stun from being valued twice, and lets an invisible goblin that
                // has been shot at stay in view.
                figure.stunned = true;
            }
        }
        // The glimpse is a reaction time old, so that much of the time left has already gone.
        if (!figure.dead && figure.toughness > 0 && (_skill.spotsInvisible || !isHardToSee(figure)))
            threats.push_back({figure, framesToHarm(figure) - _skill.reaction});
    }
    // One that is as good as over the top is not worth a rock.
    std::erase_if(threats, [](const Threat& threat) { return threat.framesToHarm < 0; });
    std::ranges::stable_sort(threats, {}, &Threat::framesToHarm);
    return threats;
}

std::optional<Move> Tactics::_popBall(const Glimpse& seen) const {
    // A ball without a speed is passed over, as one is until two glimpses six frames apart have
    // shown it.
    for (const Mover& ball : seen.electricBalls) {
        const Point at = Aim::ahead(ball, _skill.reaction);
        if (ball.velocity != Point{})
            return Move{.kind = Move::Kind::Swipe, .at = at, .lead = at - ball.centre};
    }
    return {};
}

std::optional<Move> Tactics::_shootCrossbow(const Glimpse& seen, const Figure& target) const {
    for (const PostView& crossbow : seen.crossbows) {
        const Figure* struck = Aim::inLineOf(crossbow, seen, _skill.reaction);
        // Compares identities, because the target is an altered copy of the figure in the glimpse.
        // Something else in the line of fire rules the crossbow out.
        if (struck && struck->identity == target.identity)
            return Move{.kind = Move::Kind::Tap,
                        .at = crossbow.centre,
                        .target = target.identity,
                        .damage = Global::crossbowRow().strength,
                        .flight = ARROW_TIME};
    }
    return {};
}

std::optional<Move> Tactics::_dropRock(const Glimpse& seen, const Threat& threat, bool mayPay) const {
    const Figure& target = threat.figure;
    std::optional<Move> best;
    double bestValue = 0;
    for (const SlotView& slot : seen.slots) {
        const WeaponRow& weapon = *slot.weapon;
        if (!slot.ready || weapon.cost > (mayPay ? seen.purse : 0))
            continue;
        const auto drop = Aim::drop(target, weapon, seen.dropArea, _skill.reaction);
        // A paid rock is risked on a shorter lead while the purse is below 150. A longer lead is
        // accepted for visitors, or when 4 seconds or less remain.
        const double safeLead = weapon.cost > 0 && seen.purse < RICH ? SAFE_PAID_LEAD : SAFE_LEAD;
        if (!drop || (std::abs(drop->lead) > safeLead && threat.framesToHarm > LAST_CHANCE && !isVisitor(target)))
            continue;
        // The fuller the purse, the less the price matters. The slot in hand wins a tie.
        const double price = weapon.cost * std::min(1.0, RICH / 2.0 / std::max(seen.purse, 1));
        const double effect = Armoury::effect(weapon, target);
        // Squaring favours the strong rock: an effect of 2 at a price of 15 gives 4 / 30, twice
        // the 1 / 15 of an effect of 1 for nothing. A rock with no effect scores 0 and is not
        // taken.
        const double value = effect * effect / (price + HANDLING + (slot.chosen ? 0 : 1));
        if (value <= bestValue)
            continue;
        bestValue = value;
        // A rock has to be in hand before it can be dropped. If the best one is not, this move
        // merely taps its button, and the drop is worked out again once a glimpse shows the slot
        // chosen.
        best = !slot.chosen ? Move{.kind = Move::Kind::Tap, .at = slot.button}
                            : Move{.kind = Move::Kind::Tap,
                                   .at = drop->release,
                                   .lead = {drop->lead, 0},
                                   .target = target.identity,
                                   .damage = Armoury::damage(weapon, target),
                                   .flight = drop->fallFrames};
    }
    return best;
}

std::optional<Move> Tactics::_drawArcher(const Glimpse& seen, const Threat& threat) const {
    const Figure& target = threat.figure;
    // There must be time to draw, and a target moving faster than 1.6 pixels a frame is left to
    // other weapons.
    if (seen.archers.empty() || threat.framesToHarm < _skill.drawTime || target.velocity.length() > STEADY_FOR_ARCHER)
        return {};
    const auto distance = [&](const PostView& archer) { return (archer.centre - target.centre).length(); };
    return Move{.kind = Move::Kind::Draw,
                .at = std::ranges::min(seen.archers, {}, distance).centre,
                .target = target.identity,
                .damage = Global::archerRow().strength,
                .flight = ARROW_TIME};
}
