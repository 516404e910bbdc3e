#pragma once

#include "battle/elements/Blink.h"
#include "data/Weapons.h"
#include "engine/display/Sprite.h"

class Image;
class SparkleArea;

// Anything that the player drops, or that such a thing breaks into. The battle moves it and decides what it hits; the
// rock keeps the tallies and runs its own timers: a bomb's fuse, its time on the floor, and what it releases there.
// Its position is its centre.
class Rock : public Sprite {
public:
    Rock(std::string_view type, int id);

    int rockID() const { return _id; }
    const std::string& rockType() const { return _type; }
    const WeaponRow& weapon() const { return _weapon; }
    const std::string& material() const { return _weapon.material; }
    int strength() const { return _weapon.strength; }
    int maxFloorBounce() const { return _weapon.bounces; }
    bool isBomb() const { return _weapon.bomb; }
    bool isMagic() const { return _weapon.magic; }
    bool dieOnSleep() const { return !_weapon.lifeSpan; }
    bool repeatSpawn() const { return !repeatSpawnType().empty(); }
    const std::string& repeatSpawnType() const { return _weapon.repeatSpawn.spawnType; }
    int repeatSpawnStrength() const { return _weapon.repeatSpawn.strength; }
    int halfHeight() const;

    // Hits on living goblins, which make the combo.
    int liveHits() const { return _liveHits; }
    void setLiveHits(int hits) { _liveHits = hits; }
    // True the first time that it is told of this goblin.
    bool meetsForTheFirstTime(int enemyID);
    int floorBounces() const { return _floorBounces; }
    void setFloorBounces(int bounces) { _floorBounces = bounces; }
    // How fast the finger was moving sideways as it let go.
    int flickSpeed() const { return _flickSpeed; }
    void setFlickSpeed(int speed) { _flickSpeed = speed; }

    bool dead() const { return _dead; }
    bool bombTriggered() const { return _bombTriggered; }
    bool bombExploded() const { return _bombExploded; }

    // Each of these starts something once; calling it again changes nothing.
    void triggerBomb();
    void triggerDeathCountDown() { _deathCountTriggered = true; }
    void triggerRepeatSpawn() { _repeatSpawnActive = repeatSpawn(); }
    void triggerSparkle(std::string_view colour);

    // Sends EVENT_BOMB_EXPLODE.
    void instantExplode();
    // May send EVENT_BOMB_EXPLODE, EVENT_REPEATSPAWN_ROCK or EVENT_REPEATSPAWN_ARROWS.
    void updateRock();

private:
    void _init() override;
    void _burnFuse();
    void _runRepeatSpawn();

    std::string _type;
    int _id;
    const WeaponRow& _weapon;
    Image* _mainImage = nullptr;
    SparkleArea* _sparkleArea = nullptr;

    int _liveHits = 0;
    std::vector<int> _enemiesMet;
    int _floorBounces = 0;
    int _flickSpeed = 0;

    Blink _fuse;
    bool _bombTriggered = false;
    bool _bombExploded = false;
    // Frames left once the countdown has started.
    int _lifeSpan = 0;
    bool _deathCountTriggered = false;
    bool _dead = false;
    // Frames since the last release.
    int _repeatSpawnTimer = 0;
    bool _repeatSpawnActive = false;
};
