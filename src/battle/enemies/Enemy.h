#pragma once

#include "battle/enemies/Brain.h"
#include "battle/enemies/CorpseTimer.h"
#include "battle/enemies/EnemyBow.h"
#include "battle/enemies/EnemyLook.h"
#include "data/Enemies.h"
#include "data/EventNames.h"
#include "engine/core/Numbers.h"
#include "engine/display/Sprite.h"

#include <string>

// One goblin or boss on the battlefield: its numbers, where it is going and what has been done to it. A behaviour state
// steers it and the battle hurts it; it tells the battle what it does by bubbling events. Its points are the top left
// of its physics body, which the battle moves to `currPoint` unless physics is in control.
class Enemy : public Sprite {
public:
    Enemy(std::string_view type, std::string_view startSide, int id, bool triggeredByScript);

    // Once a frame. The enemy may be removed by an event that it sends from here.
    void updateEnemy();

    // What it is. A raised corpse is a zombie that keeps its old body and immunities.
    int enemyID() const { return _id; }
    const std::string& enemyType() const { return _type; }
    const std::string& startSide() const { return _startSide; }
    bool isBoss() const { return _birthRow.isBoss; }
    bool fireProof() const { return _birthRow.fireProof; }
    bool onlyShootsFlags() const { return _birthRow.onlyShootsFlags; }
    int arrowStrength() const { return _birthRow.arrowStrength; }
    int telegraphFrames() const; // How long it aims.
    int coins() const { return _row->coins; }
    int gems() const { return _gems; }
    bool gemsDisabled() const { return _row->gemsDisabled; }

    // Where it is.
    Point& currPoint() { return _currPoint; }
    const Point& currPoint() const { return _currPoint; }
    // It faces this point's side.
    const Point& nextPoint() const { return _nextPoint; }
    void setNextPoint(Point point) { _nextPoint = point; }
    int centerX() const { return _look.centerX(); }
    int centerY() const { return _look.centerY(); }
    int centerPosX() const { return toInt(x() + centerX()); }
    int centerPosY() const { return toInt(y() + centerY()); }
    int floorYPos() const { return Global::FLOOR_Y - _birthRow.physBodyHeight; }
    void setYToFloor();
    bool facingLeft() const { return _facingLeft; }
    void setFacingLeft(bool left) { _facingLeft = left; }
    // In pixels a frame.
    double movementSpeed() const;

    // How it moves.
    bool isWalking() const { return _isWalking; }
    void setIsWalking(bool walking) { _isWalking = walking; }
    bool touchingFloor() const { return _touchingFloor; }
    void setTouchingFloor(bool touching) { _touchingFloor = touching; }
    bool isClimbing() const { return _isClimbing; }
    void setIsClimbing(bool climbing) { _isClimbing = climbing; }
    bool isFlying() const { return _isFlying; }
    void setIsFlying(bool flying) { _isFlying = flying; }
    bool isPhysicsControlled() const { return _isPhysicsControlled; }
    void setIsPhysicsControlled(bool controlled) { _isPhysicsControlled = controlled; }

    // Its behaviour. The last three put a flyer that has landed on its feet.
    Brain& brain() { return _brain; }
    std::string_view currState() const { return _brain.stateName(); }
    void changeToNormal();
    void changeToHelmet();
    void changeToArcher();

    // Harm. No health left does not kill by itself: whoever dealt the blow decides how it dies.
    int health() const { return _health; }
    void damageHealth(int amount);
    bool hitHard() const { return _hitHard; } // The last blow was more than was needed.
    void kill();
    bool isDead() const { return _isDead; }
    void setIsDead(bool dead) { _isDead = dead; }

    // Stuns add up, and so do the times of slows.
    void stun(int seconds = Global::DEFAULT_STUN_TIME);
    void resetStun(); // Wakes it at once; the caller shows the next clip.
    bool isStunned() const { return _isStunned; }
    void slowDown(int seconds, double multiplier);
    bool isSlowedDown() const { return _isSlowedDown; }

    // Fire, which is for corpses.
    void burn();
    void runAroundOnFire() { _isRunningAroundOnFire = true; }
    bool onFire() const { return _onFire; }
    bool hasBeenSetOnFire() const { return _hasBeenSetOnFire; }
    bool isRunningAroundOnFire() const { return _isRunningAroundOnFire; }
    bool burnComplete() const { return _burnComplete; }

    // The corpse.
    void showCorpseLanding();
    void onCorpseSleep();
    void resetOnCorpseSleep() { _corpse.stopCountDown(); }
    bool disappearCountDownTriggered() const { return _corpse.isCountingDown(); }
    bool removeCorpse() const { return _corpse.isOver(); }
    void turnIntoZombie();

    // A flyer's balloon, propeller or parachute: a Global::FLOATATIONDEVICETYPE, or NULL_TEXT for any other goblin.
    std::string_view floatationDevice() const { return _look.floatationDevice(); }
    int floatationDeviceLife() const { return _floatationDeviceLife; }
    void damageFloatationDevice(int amount);
    void removeFloatationDevice() { _look.removeFloatationDevice(); }
    void fall();

    // An archer's target. The battle assigns one before the request returns.
    void requestTargetEvent() { dispatchEventWith(Global::EVENT_ENEMY_REQUEST_TARGET, BUBBLES); }
    void assignTarget(double x, int y);
    const Point& targetPoint() const { return _targetPoint; }
    bool targetAssigned() const { return _targetAssigned; }
    void setTargetAssigned(bool assigned) { _targetAssigned = assigned; }

    // A necromancer's spell. The battle answers the check, and starts the cast, before the check returns.
    void checkIfCanCast() { dispatchEventWith(Global::EVENT_CHECKIFCANCASTZOMBIE, BUBBLES); }
    void setCanCast(bool can) { _canCast = can; }
    int zombieTargetID() const { return _zombieTargetID; }
    void setZombieTargetID(int id) { _zombieTargetID = id; }
    void castZombie();
    bool isCastingZombie() const { return _castZombieTimer > 0; }

    // The bosses' defences. In a tantrum the Prince can be neither stunned nor slowed.
    bool tantrum() const { return _tantrum; }
    void setTantrum(bool tantrum) { _tantrum = tantrum; }
    bool isImmuneToRocks() const { return _isImmuneToRocks; }
    void setIsImmuneToRocks(bool immune) { _isImmuneToRocks = immune; }
    bool isPastPhase1() const;
    bool bossKingGlassSmashed() const { return _bossKingGlassSmashed; }

    // Deeds, each sent to the battle as an event.
    void succeeded() { dispatchEventWith(Global::EVENT_ENEMY_SUCCEEDED, BUBBLES); }
    void targetWalkedOffScreen() { dispatchEventWith(Global::EVENT_ENEMY_WALKED_OFF_SCREEN, BUBBLES); }
    void paratrooperLanded();
    void fireArrow(int strength);
    void snatchFlag() { dispatchEventWith(Global::EVENT_ENEMY_SNATCHFLAG, BUBBLES); }
    void fireElectricBallAtFlag(int count = 1);
    void slamGround(double amount);
    void kingSmashGlassDome();

    // Its pictures. A balloon goblin that has landed borrows the normal goblin's, and a paratrooper archer the
    // archer's.
    EnemyLook& look() { return _look; }
    EnemyBow& bow() { return _bow; }
    std::string_view costume() const;
    std::string_view archerCostume() const;
    int walkFps() const;
    void showWalk(std::string_view costume);

private:
    void _init() override;
    void _setType(std::string_view type);
    bool _resistsEffects() const;
    void _updateTimers();
    void _wake();
    void _endSlow();
    void _burnOut();
    void _updateCast();

    int _id;
    std::string _type;
    std::string _startSide;
    const EnemyRow* _row = nullptr;
    const EnemyRow& _birthRow;
    Brain _brain;
    EnemyLook _look;
    EnemyBow _bow;
    CorpseTimer _corpse;

    Point _currPoint;
    Point _nextPoint;
    Point _targetPoint;
    bool _targetAssigned = false;
    bool _facingLeft = false;
    bool _isWalking = true;
    bool _touchingFloor = false;
    bool _isClimbing = false;
    bool _isFlying = false;
    bool _isPhysicsControlled = false;
    bool _changedToNormal = false;
    bool _changedToArcher = false;

    int _health = 0;
    int _gems = 0;
    int _floatationDeviceLife = 0;
    bool _hitHard = false;
    bool _isDead = false;
    bool _tantrum = false;
    bool _isImmuneToRocks = false;
    bool _bossKingGlassSmashed = false;

    // Timers are in frames left.
    bool _isStunned = false;
    int _stunTimer = 0;
    bool _isSlowedDown = false;
    int _slowTimer = 0;
    double _movementSpeedMultiplier = 1;
    bool _onFire = false;
    bool _hasBeenSetOnFire = false;
    bool _isRunningAroundOnFire = false;
    bool _burnComplete = false;
    int _burnTimer = 0;
    bool _canCast = false;
    int _zombieTargetID = 0;
    int _castZombieTimer = 0;
};
