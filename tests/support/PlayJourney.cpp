#include "support/PlayJourney.h"

#include "data/ScreenWords.h"
#include "data/Tuning.h"
#include "minigames/Instructions.h"
#include "minigames/travelling/CoachArcher.h"
#include "minigames/travelling/Journey.h"
#include "minigames/travelling/RechargeButton.h"
#include "minigames/travelling/TravelStatus.h"
#include "minigames/travelling/TravellingEndScreen.h"
#include "minigames/travelling/TravellingEnemy.h"
#include "support/Harness.h"

#include <utility>

namespace {

// In frames, and no faster than a person.
constexpr int PAUSE_BETWEEN_TOUCHES = 10;
constexpr int WAIT_FOR_SHOT_TO_LAND = 25;
constexpr int LONGEST_JOURNEY = 3 * Global::MINUTE;

// Pixels from the coach. A rock flies this far before it first bounces.
constexpr double RANGE = 180;
constexpr double PULL = 70;

double distanceToCoach(const TravellingEnemy& enemy) {
    const Rect coach = Journey::coachBox();
    return std::max(coach.x - enemy.x(), enemy.x() - coach.right());
}

class Guard {
public:
    Guard(Harness& game, bool hurry) : _game(game), _hurry(hurry) {}

    // Does one thing, and returns how many frames pass before the next.
    int act() {
        std::vector<TravellingEnemy*> enemies = _game.all<TravellingEnemy>();
        std::ranges::sort(enemies, {}, [](const TravellingEnemy* enemy) { return distanceToCoach(*enemy); });
        const std::vector<CoachWeapon*> weapons = _game.all<CoachWeapon>();
        if (weapons.empty())
            return PAUSE_BETWEEN_TOUCHES;

        for (const TravellingEnemy* enemy : enemies) {
            CoachWeapon& weapon = *weapons[_weaponAgainst(*enemy)];
            if (!weapon.isReady())
                return _hold(weapon);
            if (distanceToCoach(*enemy) < RANGE)
                return _shoot(weapon, *enemy);
        }
        _letGo();
        if (_hurry)
            _game.tap(*_game.find<TravelStatus>());
        return PAUSE_BETWEEN_TOUCHES;
    }

private:
    static int _weaponAgainst(const TravellingEnemy& enemy) {
        return enemy.enemyType() == Global::TRAVELLINGENEMYTYPE_RUNNER  ? 0
               : enemy.enemyType() == Global::TRAVELLINGENEMYTYPE_RIDER ? 1
                                                                        : 2;
    }

    int _hold(CoachWeapon& weapon) {
        if (_held != &weapon) {
            _letGo();
            _held = &weapon;
            _game.touch(TouchPhase::Began, weapon.stageBounds().centre());
        }
        return PAUSE_BETWEEN_TOUCHES;
    }

    // Without shooting: that means off a button, but on the archer.
    void _letGo() {
        if (CoachWeapon* weapon = std::exchange(_held, nullptr))
            _game.touch(TouchPhase::Ended, dynamic_cast<CoachArcher*>(weapon) ? _pivotOf(*weapon) : Point{});
    }

    int _shoot(CoachWeapon& weapon, const TravellingEnemy& enemy) {
        _letGo();
        if (dynamic_cast<CoachArcher*>(&weapon)) {
            const Point pivot = _pivotOf(weapon);
            _game.drag(pivot, pivot + (pivot - enemy.box().centre()).withLength(PULL));
        } else {
            _game.tap(weapon);
        }
        return WAIT_FOR_SHOT_TO_LAND;
    }

    static Point _pivotOf(const CoachWeapon& archer) {
        return archer.localToGlobal({CoachArcher::SIZE / 2, CoachArcher::SIZE / 2});
    }

    Harness& _game;
    bool _hurry;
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

bool guardCoach(Harness& game, bool hurry) {
    Guard guard(game, hurry);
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
    if (!beginJourney(game) || !guardCoach(game) || !game.shows("buttonicon-continue"))
        return false;
    game.press("buttonicon-continue");
    return true;
}
