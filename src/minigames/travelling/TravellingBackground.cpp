/*
 * Builds rows of side-by-side copies of a picture and shifts them left on each update, sending a
 * copy that has left the stage to the far end of its row. One multiplier, raised by a boost and
 * worn down by the updates, applies to all the rows.
 */
#include "minigames/travelling/TravellingBackground.h"

#include "data/Layout.h"
#include "data/Tuning.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Numbers.h"
#include "engine/display/Image.h"

namespace {

struct StripRow {
    std::string_view texture;
    int y;
    double speed; // Pixels a frame, cut to a whole number once it has been boosted.
    Colour tint = Global::COL_WHITE;
};

constexpr StripRow STRIPS[] = {
    {"minigames/travelling-mountains", 121, 1.25, 0xA3825B},
    {"minigames/travelling-trees", 121, 5},
    {"minigames/travelling-ground", 240, 5},
};

// How far beyond the stage a strip reaches at the least.
constexpr int OVERHANG = 50;
constexpr double BOOST = 1.5;
constexpr double BOOST_DECAY = 0.01;

} // namespace

void TravellingBackground::_init() {
    for (const StripRow& row : STRIPS) {
        const Texture& texture = AssetStore::get().texture(row.texture);
        // A picture without width would divide by zero below, so its row is left out.
        if (texture.width == 0)
            continue;
        auto* images = add<Sprite>();
        // Leaves the row long enough even with one copy wholly off the left. On a stage 480 wide
        // with pictures of 200, 530 / 200 + 2 gives 4 copies, and the 3 others span 600.
        const int count = (Global::stageW() + OVERHANG) / texture.width + 2;
        for (int i = 0; i < count; ++i) {
            auto* image = images->add<Image>(texture);
            image->setPosition(i * texture.width, row.y);
            image->setColour(row.tint);
        }
        _strips.push_back({images, texture.width, row.speed});
    }
}

void TravellingBackground::boostSpeed() {
    _speedMultiplier = BOOST;
}

void TravellingBackground::updateBackground() {
    // Worn down before use: the first update after a boost runs at 1.49, where a speed of 5 gives
    // 7 pixels, and after about 50 updates it is back at 1.
    _speedMultiplier = std::max(1.0, _speedMultiplier - BOOST_DECAY);
    for (const Strip& strip : _strips)
        _scroll(strip, toInt(_speedMultiplier * strip.speed));
}

void TravellingBackground::_scroll(const Strip& strip, int pixels) {
    const int length = strip.images->numChildren() * strip.segmentWidth;
    for (const auto& image : strip.images->children()) {
        const double x = image->x() - pixels;
        // Adding the whole length keeps the overshoot, so no gap opens: with 4 copies of 200, one
        // at -203 goes to 597, right behind its neighbour at 397.
        image->setX(x < -strip.segmentWidth ? x + length : x);
    }
}
