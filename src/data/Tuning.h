#pragma once

#include "engine/core/Colour.h"

// The fixed numbers that the whole game shares. Lengths are in stage pixels.
namespace Global {

inline constexpr int STAGEH = 384;
inline constexpr int STAGEW = 512; // Nominal: the real width follows the screen (see stageW).
inline constexpr int STAGE_FPS = 60;
inline constexpr double TIMEDELTA = 1.0 / STAGE_FPS;
inline constexpr int MINUTE = 60 * STAGE_FPS;
inline constexpr int PHYSICS_GRAVITY = 275; // Pixels a second, each second.
inline constexpr double GRAVITY = 0.4;      // Of the free star particles.
inline constexpr int WALK_FPS = 20;         // For each unit of a goblin's speed, as is CLIMB_FPS.
inline constexpr int CLIMB_FPS = 24;
inline constexpr int NO_OF_CHAPTERS = 1;

// How long a tween takes, in seconds.
inline constexpr double SPEED_SUPERSLOW = 2.5;
inline constexpr double SPEED_VERYSLOW = 1.5;
inline constexpr double SPEED_SLOW = 1;
inline constexpr double SPEED_NORMAL = 0.5;
inline constexpr double SPEED_FAST = 0.35;
inline constexpr double SPEED_VERYFAST = 0.2;
inline constexpr double SPEED_EXTREMELYFAST = 0.15;
inline constexpr double SPEED_SUPERFAST = 0.1;
inline constexpr double SPEED_HYPERFAST = 0.05;

inline constexpr int FLOOR_HEIGHT = 20;
inline constexpr int FLOOR_Y = STAGEH - FLOOR_HEIGHT; // The line that everything stands on.
inline constexpr int CASTLE_WIDTH_PERCENTAGE = 70;
inline constexpr int ENEMY_WIDTH = 15;
inline constexpr int CASTLETOPTOUCHAREA_HEIGHT = 50;
inline constexpr int SLOTWIDTH = 40;
inline constexpr int MAX_WEAPON_SLOTS = 9;
inline constexpr int TOWER_SLOT_HEIGHT = 13; // How deep a flag's foot sits in its tower.
inline constexpr int FLAG_WIDTH = 8;
inline constexpr int FLAG_HEIGHT = 50;
inline constexpr int CROSSBOW_SIZE = 40;
inline constexpr int ARCHER_SIZE = 40;
inline constexpr int COIN_SIZE = 8;
inline constexpr int GEM_SIZE = 16;
inline constexpr int ELECTRICBALL_SIZE = 6; // A radius.
inline constexpr int ARROWSIZE_FRIENDLYCROSSBOW = 27;
inline constexpr int FIRE_HEIGHT = 45;
inline constexpr int DEFAULT_ENEMY_PHYSBODY_HEIGHT = 26;
inline constexpr int REWARD_TOUCHDISTANCE = 25;
inline constexpr int ELECTRICBALL_TOUCHDIST = 25;
inline constexpr int BOMB_TRIGGER_DIST = 40;
inline constexpr int ZOMBIESPELL_MINCASTDISTANCE = 20;

inline constexpr int COIN_SCORE = 100;
inline constexpr int FLAG_SCORE = 1000;
inline constexpr int MIN_GEM_SCOREMULTIPLIER = 3;
inline constexpr int NOOFFLAGS = 6;
inline constexpr int DEFAULT_SFX = 10;
inline constexpr int DEFAULT_MUSIC = 5;
inline constexpr int DEFAULT_STUN_TIME = 1; // Seconds. A boss takes it to mean its own stun time.
inline constexpr int DEFAULT_ANIM_FRAMES = 8;
inline constexpr int SPECIALBUTTON_CHARGEMAX = 60;  // Seconds.
inline constexpr double NINETYDEGREES_RAD = -1.507; // A little short of straight up.

// The chance that a kill in a long enough combo drops an extra gem.
constexpr double chancesOfGems() {
    return 0.07;
}

// Bounds for randomNumber, in frames.
inline constexpr int GOBLINFAIRYTIMER_MIN = 2 * MINUTE;
inline constexpr int GOBLINFAIRYTIMER_MAX = 12 * MINUTE;
inline constexpr int TREASUREGOBLINTIMER_MIN = 2 * MINUTE;
inline constexpr int TREASUREGOBLINTIMER_MAX = 12 * MINUTE;
inline constexpr int DYNAMITEGOBLINTIMER_MIN = 2 * MINUTE;
inline constexpr int DYNAMITEGOBLINTIMER_MAX = 12 * MINUTE;
inline constexpr int COIN_MIN_LIFE = 8 * STAGE_FPS;
inline constexpr int COIN_MAX_LIFE = 10 * STAGE_FPS;
inline constexpr int GEM_MIN_LIFE = 5 * STAGE_FPS;
inline constexpr int GEM_MAX_LIFE = 7 * STAGE_FPS;

inline constexpr Colour COL_BLACK = 0x000000;
inline constexpr Colour COL_WHITE = 0xFFFFFF;
inline constexpr Colour COL_RED = 0xFF0000;
inline constexpr Colour COL_GREEN = 0x00FF00;
inline constexpr Colour COL_GREY = 0x888888;
inline constexpr Colour BOX_BLUE = 0x607580;
inline constexpr Colour BOX_GREY = 0x555555;
inline constexpr Colour BOX_DARK_GREY = 0x333333;

} // namespace Global
