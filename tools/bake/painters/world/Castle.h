#pragma once

// One castle as its painter builds it, before it is cut into the pictures that a battle lays out.

#include "bake/painters/shared/Masonry.h"

namespace bake {

inline constexpr int WALL_TILES = 8;
inline constexpr int WALL_TILE_PITCH = 39; // A tile is one pixel wider, since neighbours overlap.
inline constexpr int WALL_WIDTH = WALL_TILES * WALL_TILE_PITCH;
inline constexpr int WALL_HEIGHT = 182;
inline constexpr int TOWER_WIDTH = 50;
inline constexpr int TOWER_HEIGHT = 224;
inline constexpr int TOP_WIDTH = 60;
inline constexpr int TOP_HEIGHT = 48;
inline constexpr int FLOOR_WIDTH = 156;
inline constexpr int FLOOR_HEIGHT = 20;

struct Castle {
    std::string id;
    Canvas wall; // All its tiles, side by side.
    Canvas tower;
    Canvas top;
    Canvas floor;
    Tones trim; // Of the defenders' windows.
    Arch windows;
    int centrepiece; // The x in `wall` to show half way between the towers, on a 16:9 stage.
};

void addCastle(Library& library, const Castle& castle);

// A piece of wall-details.art, by the middle of its top edge.
struct Fitting {
    const char* name;
    int x, y;
    Colour light = CLEAR;
};

inline constexpr Colour FIRELIGHT = rgb(0xffa14a);

void addFittings(Library& library, Canvas& surface, std::initializer_list<Fitting> fittings);
// A creeper that climbs from the foot of the surface, with a flower here and there if one is given.
void addCreeper(Library& library, Canvas& surface, int x, int height, const char* flower = nullptr);
// Rain streaks, and a stain that rises from the ground.
void weather(Canvas& surface, Colour stain, int stainHeight);
// Teeth with a gap for each of the three flagpoles.
void crenellateTop(Canvas& top, const Tones& tones);
// Turf over dark earth, on which the score can be read.
Canvas turf(const Tones& grass, const Tones& earth, unsigned seed);
void addWeeds(Canvas& surface, const Tones& tones, unsigned seed);

} // namespace bake
