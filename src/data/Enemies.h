#pragma once

#include "data/Tuning.h"
#include "data/Values.h"

#include <string_view>

class XmlRow;

// The numbers of every kind of goblin and boss. Speeds are in pixels a frame and times in seconds; places are in pixels
// from the top left of the goblin's picture.

// A collision circle, which has a radius, or box, which has a width and a height.
struct EnemyShapeRow {
    std::string type; // Global::SHAPE_CIRCLE or SHAPE_BOX, for an extra shape.
    int posX = 0;
    int posY = 0;
    int radius = 0;
    int width = 0;
    int height = 0;
};

struct BowRow {
    int x = 0;
    int xFlipped = 0;
    int y = 0;
    int pivotX = 0;
    int pivotY = 0;
};

// All 0 for an ordinary goblin.
struct BossRow {
    int phase1Strength = 0; // The damage that ends its first phase.
    int stunTime = 0;
    EnemyShapeRow head;
    EnemyShapeRow body;
};

struct EnemyRow {
    std::string id;
    std::string defaultAnim;
    int defaultFrames = Global::DEFAULT_ANIM_FRAMES;
    bool flipGFX = true; // Its picture is mirrored when it turns.
    int health = 0;
    double speed = 0;
    double climbSpeed = 0;
    int physBodyHeight = Global::DEFAULT_ENEMY_PHYSBODY_HEIGHT;
    int floatationDeviceLife = 0;

    int coins = 0;
    int gems = 0;
    bool gemsDisabled = false;
    int hitScore = 0;
    int killScore = 0;

    double telegraphTime = 0; // How long it aims.
    int arrowStrength = 0;
    bool onlyShootsFlags = false;
    BowRow bow;

    bool fireProof = false;
    bool slowProof = false;
    bool stunProof = false;
    bool isDwarf = false;
    bool isBoss = false;
    BossRow boss;
    std::vector<EnemyShapeRow> extraShapes;

    // How it goes off when killed.
    BlastRow blast;
    DebrisRow debris;
};

namespace Global {

void loadEnemies(const XmlRow& document);

const EnemyRow& enemy(std::string_view type);
const std::vector<EnemyRow>& enemies();

// The debris of its balloon, propeller or parachute; empty for a goblin that has none.
std::string_view getFloatationDeviceParticleType(std::string_view enemyType);

} // namespace Global
