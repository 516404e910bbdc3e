#include "battle/elements/NightSky.h"

#include "data/Draws.h"
#include "data/Layout.h"
#include "data/Skies.h"
#include "data/Tuning.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "widgets/Builders.h"

namespace {

// The field is wider than the stage by this much on each side, so that it can wheel with the hour.
constexpr int STAR_MARGIN = 50;
constexpr int FADED_STAR_SPACING = 5;
constexpr int BRIGHT_STAR_SPACING = 10;
constexpr int MOON_CLEARING = 30; // No star shines within this radius.

constexpr double TWINKLE_CHANCE = 0.25;
constexpr int MAX_TWINKLE_PERCENT = 30;
constexpr double LOWEST_STAR_ALPHA = 0.1;

constexpr int LEVELS_PER_PHASE = 10;

// The moon's arc: the y at which each phase begins, and how far it sinks with each level.
struct LunarPhase {
    int y;
    int sink;
};
constexpr LunarPhase PHASES[] = {{162, -2}, {144, -2}, {126, -2}, {108, -2}, {90, -1},
                                 {81, 1},   {90, 2},   {108, 2},  {126, 2},  {144, 2}};
constexpr int LUNAR_PHASES = std::size(PHASES);

// Counts from 0.
int phaseOf(int level) {
    return std::min(level / LEVELS_PER_PHASE, LUNAR_PHASES - 1);
}

Point calcLunarPosition(int level) {
    const int phase = phaseOf(level);
    // Through the last phase the moon waits at the end of its arc.
    const int step = phase == LUNAR_PHASES - 1 ? LEVELS_PER_PHASE - 1 : level % LEVELS_PER_PHASE;
    const int phaseWidth = Global::stageW() / LUNAR_PHASES;
    const int stepWidth = phaseWidth / LEVELS_PER_PHASE;
    const int x = phase * phaseWidth + (step + 1) * stepWidth;
    const int y = PHASES[phase].y + step * PHASES[phase].sink;
    return {x, y};
}

} // namespace

NightSky::NightSky(const SkyProfile& sky, int seed, int level) : _sky(sky), _seed(seed), _level(std::max(level, 0)) {
    setTouchable(false);
}

void NightSky::twinkle() {
    for (Quad* star : _brightStars) {
        if (Random::next() >= TWINKLE_CHANCE)
            continue;
        const double step = drawHundredths({0, MAX_TWINKLE_PERCENT});
        if (step == 0)
            continue;
        if (Random::next() > 0.5)
            star->setAlpha(std::min(star->alpha() + step, _sky.maxStarBrightness));
        else
            star->setAlpha(std::max(star->alpha() - step, LOWEST_STAR_ALPHA));
    }
}

void NightSky::_init() {
    const Point moon = calcLunarPosition(_level);
    _addStars(FADED_STAR_SPACING, _sky.fadedStarColour, moon);
    _brightStars = _addStars(BRIGHT_STAR_SPACING, Global::COL_WHITE, moon);
    for (Quad* star : _brightStars)
        star->setAlpha(_sky.maxStarBrightness);

    const std::string moonName = "environments/moon" + std::to_string(phaseOf(_level) + 1);
    for (const std::string& picture : {moonName + "-glow", moonName})
        addCentred(*this, picture, moon)->setColour(_sky.moonColour);
}

std::vector<Quad*> NightSky::_addStars(int spacing, Colour colour, Point moon) {
    std::vector<Quad*> stars;
    const int count = (Global::stageW() + 2 * STAR_MARGIN) / spacing;
    const int shiftY = _sky.starMovement / 2;
    for (int i = 0; i < count; ++i) {
        // Unseen stars take their draw too, which keeps the constellations the same under every sky.
        const int y = _nextStarHeight() - STAR_MARGIN + shiftY;
        const int x = i * spacing - STAR_MARGIN + _sky.starMovement;
        if (x < 0 || x > Global::stageW() || wholeDistance({x, y}, moon) <= MOON_CLEARING)
            continue;
        stars.push_back(addQuad(*this, {x, y, 1, 1}, colour));
    }
    return stars;
}

// The minimal standard generator, kept apart from the game's dice so that a castle's stars never change.
int NightSky::_nextStarHeight() {
    constexpr std::uint64_t multiplier = 16807;
    constexpr std::uint64_t modulus = 2147483647;
    // Gives the two end heights as fair a chance of being the nearest as the rest.
    constexpr double overhang = 0.4999;
    _seed = _seed * multiplier % modulus;
    const double share = static_cast<double>(_seed) / modulus;
    return toInt(std::floor(-overhang + (Global::STAGEH + 2 * overhang) * share + 0.5));
}
