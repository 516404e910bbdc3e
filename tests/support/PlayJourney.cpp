/*
 * Plays the coach journey through the harness as a person with one finger would. `beginJourney`
 * clears the instructions, then `guardCoach` lets a `Guard` look, act and wait in turn until the
 * end screen shows or the frame budget runs out. The guard reads only visible objects, and
 * remembers between looks just the weapon under his finger. Reaction time, drawing time and finger
 * error come from the `Skill`.
 */
#include "support/PlayJourney.h"

#include "data/ScreenWords.h"
#include "data/Tuning.h"
#include "minigames/Instructions.h"
#include "minigames/travelling/CoachArcher.h"
#include "minigames/travelling/Journey.h"
#include "minigames/travelling/TravelStatus.h"
#include "minigames/travelling/TravellingEndScreen.h"
#include "minigames/travelling/TravellingEnemy.h"
#include "support/Harness.h"

#include <random>
#include <utility>

namespace {

// In frames, and no faster than a person.
constexpr int PAUSE_BETWEEN_TOUCHES = 10;
constexpr int WAIT_FOR_SHOT_TO_LAND = 25;
constexpr int LONGEST_JOURNEY = 3 * Global::MINUTE;

// Pixels from the coach. A rock flies this far before it first bounces.
constexpr double RANGE = 180;
constexpr double PULL = 70;

// Measured from the nearer side, and negative while the enemy is level with the coach. For a coach
// from x 300 to 400, enemies at 250 and 450 are both 50 away, and one at 350 gives -50.
double distanceToCoach(const TravellingEnemy& enemy) {
    const Rect coach = Journey::coachBox();
    return std::max(coach.x - enemy.x(), enemy.x() - coach.right());
}

class Guard {
public:
    Guard(Harness& game, const Skill& skill) : _game(game), _skill(skill) {}

    // Looks, and does one thing. Returns how many frames pass before the next look.
    int act() {
        const std::vector<CoachWeapon*> weapons = _game.all<CoachWeapon>();
        if (weapons.empty())
            return PAUSE_BETWEEN_TOUCHES;
        std::vector<TravellingEnemy*> enemies = _game.all<TravellingEnemy>();
        std::ranges::sort(enemies, {}, [](const TravellingEnemy* enemy) { return distanceToCoach(*enemy); });

        // Nearest first. A spent weapon is held as soon as its enemy comes up, even if a farther
        // enemy could be shot with another. An enemy out of range is passed over when its weapon
        // is ready.
        for (const TravellingEnemy* enemy : enemies) {
            CoachWeapon& weapon = *weapons[_weaponAgainst(*enemy)];
            if (!weapon.isReady())
                return _hold(weapon);
            if (distanceToCoach(*enemy) < RANGE)
                return _shoot(weapon, *enemy);
        }
        // The finger must leave a held weapon before it can tap elsewhere.
        _letGo();
        _game.tap(_landing(*_game.find<TravelStatus>()));
        return PAUSE_BETWEEN_TOUCHES;
    }

private:
    // An index into the visible weapons from back to front, so it depends on the order in which
    // they are drawn and needs all three on show.
    static int _weaponAgainst(const TravellingEnemy& enemy) {
        return enemy.enemyType() == Global::TRAVELLINGENEMYTYPE_RUNNER  ? 0
               : enemy.enemyType() == Global::TRAVELLINGENEMYTYPE_RIDER ? 1
                                                                        : 2;
    }

    int _hold(CoachWeapon& weapon) {
        // Pressing again would break off the recharge, so a weapon already held is left alone.
        if (_held != &weapon) {
            const Point place = _landing(weapon);
            _letGo();
            _held = &weapon;
            _game.frames(_skill.reaction);
            _game.touch(TouchPhase::Began, place);
        }
        return PAUSE_BETWEEN_TOUCHES;
    }

    // Without shooting: that means off a button, but on the archer.
    void _letGo() {
        if (CoachWeapon* weapon = std::exchange(_held, nullptr))
            _game.touch(TouchPhase::Ended, dynamic_cast<CoachArcher*>(weapon) ? _pivotOf(*weapon) : Point{});
    }

    // He aims where the goblin was when he last looked.
    int _shoot(CoachWeapon& weapon, const TravellingEnemy& enemy) {
        // Places and the kind of weapon are settled before the reaction frames, in which the enemy
        // moves on. The pull goes from the pivot away from the goblin: with the pivot at (100,
        // 100) and the goblin at (200, 100), it ends at (30, 100), before any slip.
        const Point place = _landing(weapon);
        const Point pivot = _pivotOf(weapon);
        const Point pulledTo = pivot + (pivot - enemy.box().centre()).withLength(PULL) + _slip();
        const bool aimed = dynamic_cast<CoachArcher*>(&weapon);
        _game.frames(_skill.reaction);
        // Only now is the held weapon released, so it goes on recharging during the reaction time.
        _letGo();
        if (aimed)
            _game.drag(place, pulledTo, std::max(_skill.drawTime, PAUSE_BETWEEN_TOUCHES));
        else
            _game.tap(place);
        return WAIT_FOR_SHOT_TO_LAND;
    }

    Point _landing(const DisplayObject& target) { return target.stageBounds().centre() + _slip(); }

    // The skill's error is the standard deviation in pixels along each axis: a draw of 0.5 with an
    // error of 4 moves the finger by 2.
    Point _slip() {
        const double across = _error(_dice);
        const double down = _error(_dice);
        return Point{across, down} * _skill.fingerError;
    }

    static Point _pivotOf(const CoachWeapon& archer) {
        return archer.localToGlobal({CoachArcher::SIZE / 2, CoachArcher::SIZE / 2});
    }

    Harness& _game;
    Skill _skill;
    // Left at its default seed, so each new guard makes the same sequence of slips.
    std::mt19937_64 _dice;
    std::normal_distribution<double> _error;
    Handle<CoachWeapon> _held;
};

} // namespace

bool beginJourney(Harness& game) {
    if (!game.runUntil([&] { return game.find<Instructions>(); }, 5))
        return false;
    game.seconds(Global::SPEED_NORMAL);
    game.press("buttons/button-x");
    return game.runUntil([&] { return !game.find<Instructions>(); }, 1);
}

bool guardCoach(Harness& game, const Skill& skill) {
    Guard guard(game, skill);
    // Counts only the waits that `act` returns. Frames spent inside it on reacting and drawing
    // come on top, so a slow guard may run longer than this limit.
    for (int frame = 0; frame < LONGEST_JOURNEY;) {
        if (game.find<TravellingEndScreen>()) {
            game.seconds(Global::SPEED_NORMAL);
            return true;
        }
        const int wait = guard.act();
        game.frames(wait);
        frame += wait;
    }
    return false;
}

bool playJourney(Harness& game) {
    // The end screen comes up after a lost journey too; the continue button is what marks success.
    if (!beginJourney(game) || !guardCoach(game) || !game.shows("buttonicon-continue"))
        return false;
    game.press("buttonicon-continue");
    return true;
}
