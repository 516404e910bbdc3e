#pragma once

#include "engine/assets/Texture.h"
#include "engine/core/Colour.h"
#include "engine/core/Geometry.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// How a display object is to be drawn, after all its ancestors have had their say.
struct DrawState {
    Transform transform;
    double alpha = 1;
    double brightness = 0;
    std::optional<Rect> clip;
};

// One frame as the screen takes it: quads sorted into as few batches as their order allows, each batch one draw call.
class DrawList {
public:
    struct Corner {
        float x, y;
        bool operator==(const Corner&) const = default;
    };

    struct Tile {
        // In stage pixels, clockwise from the source's top-left corner.
        Corner corners[4];
        // On the batch's page.
        std::int16_t sourceX, sourceY, sourceWidth, sourceHeight;
        std::uint8_t red, green, blue, alpha;
        bool operator==(const Tile&) const = default;
    };

    // What all the tiles of a batch have in common.
    struct Style {
        // None for tiles of plain colour.
        const Page* page = nullptr;
        bool smoothing = false;
        // Added to each colour channel of the texture, from -1 to 1.
        float brightness = 0;
        std::optional<Rect> clip;
        bool operator==(const Style&) const = default;
    };

    struct Batch {
        Style style;
        Rect covered;
        std::vector<Tile> tiles;
        bool operator==(const Batch&) const = default;
    };

    // Starts a frame of which `visible` is shown, at `pixelScale` screen pixels to a stage pixel.
    void begin(const Rect& visible, int pixelScale, Colour background);
    void addTexture(const Texture& texture, Point at, Colour tint, bool smoothing, const DrawState& state);
    void addSolid(const Rect& area, Colour colour, const DrawState& state);

    std::span<const Batch> batches() const { return {_batches.data(), _used}; }
    const Rect& visible() const { return _visible; }
    int pixelScale() const { return _pixelScale; }
    Colour background() const { return _background; }
    bool looksLike(const DrawList& other) const;

private:
    void _add(const Style& style, const Texture& source, const Rect& area, Colour tint, const DrawState& state);
    Batch& _batchFor(const Style& style, const Rect& covered);

    // Those from `_used` on are kept for their memory.
    std::vector<Batch> _batches;
    std::size_t _used = 0;
    Rect _visible;
    int _pixelScale = 1;
    Colour _background = 0;
};
