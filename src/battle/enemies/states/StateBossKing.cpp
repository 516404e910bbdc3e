/*
 * Flies the King from stop to stop with a few flags and one timer. _step runs at the end of each
 * unstunned frame and its result decides the next frame: fly on, or hover, fire and draw a new
 * stop. A phase opens with _startingPhase set, which holds back hovering and firing until the
 * middle of the stage is reached.
 */
#include "battle/enemies/states/StateBossKing.h"

#include "data/Draws.h"

namespace {

struct Phase {
    IntPair stop; // In hundredths of a second.
    int balls;
};
constexpr Phase PHASE_1{{200, 250}, 1};
constexpr Phase PHASE_2{{100, 150}, 2};

constexpr Point ENTRANCE{300, 100};
constexpr int PHASE_START_Y = 250;
constexpr IntPair STOP_Y{180, 300};
constexpr int CRAFT_WIDTH = 50;
constexpr int FIRE_FRAMES_LEFT = 60; // He fires this long before he leaves a stop.

} // namespace

StateBossKing::StateBossKing(Enemy& enemy) : State(enemy, Global::STATE_BOSS_KING) {
    _takeControl(Footing::Air);
    enemy.currPoint() = ENTRANCE;
    _show("flying", 4, 20);
    _startPhase(false);
}

void StateBossKing::Update() {
    // Cracking comes before the stun check, so a stunned King shows it too.
    if (_enemy.isPastPhase1() && !_enemy.bossKingGlassSmashed()) {
        _enemy.kingSmashGlassDome();
        _show("flying-cracked", 4, 20);
    }
    _enemy.setIsPhysicsControlled(false);
    if (_enemy.isStunned())
        return;

    if (_startingPhase) {
        if (_pointReached)
            _flyToNextStop();
    } else if (!_inPhase2 && _enemy.isPastPhase1()) {
        // A flight or hover in progress is dropped for the second phase, but the opening flight of
        // the first is finished beforehand.
        _startPhase(true);
    } else if (_pointReached) {
        _hover();
    }
    _pointReached = _step(_enemy.movementSpeed());
}

void StateBossKing::_startPhase(bool second) {
    _inPhase2 = second;
    _startingPhase = true;
    _enemy.setIsImmuneToRocks(!second);
    _enemy.look().showPilotOperating(!second);
    _enemy.setNextPoint({Global::stageW() / 2.0, PHASE_START_Y});
}

void StateBossKing::_hover() {
    // A stop drawn at 60 frames or fewer fires on its first hovering frame.
    if (--_timer <= FIRE_FRAMES_LEFT && !_projectileFired) {
        _enemy.fireElectricBallAtFlag((_inPhase2 ? PHASE_2 : PHASE_1).balls);
        _projectileFired = true;
    }
    if (_timer <= 0)
        _flyToNextStop();
}

void StateBossKing::_flyToNextStop() {
    const Phase& phase = _inPhase2 ? PHASE_2 : PHASE_1;
    _startingPhase = false;
    _projectileFired = false;
    _timer = drawFrames(phase.stop);
    const int x = Global::randomNumber(Global::castleClimbPointLeft(), Global::castleClimbPointRight() - CRAFT_WIDTH);
    _enemy.setNextPoint({x, drawBetween(STOP_Y)});
}
