/*
 * Turns textures and plain rectangles into tiles and gathers these into batches of one style.
 * addTexture and addSolid settle page, tint and style, _add drops what lies outside the clip and
 * places the corners, and _batchFor picks the batch. begin has to open each frame, as it resets
 * the batch count and sets the visible area and pixel scale that _add uses.
 */
#include "engine/display/DrawList.h"

namespace {

// How many batches a tile may slip back under to join its own kind.
constexpr std::size_t LOOK_BACK = 8;

std::uint8_t channel(Colour colour, int shift) {
    return static_cast<std::uint8_t>(colour >> shift);
}

Colour brightened(Colour colour, double brightness) {
    Colour result = 0;
    for (const int shift : {16, 8, 0})
        result |= static_cast<Colour>(std::clamp(channel(colour, shift) + brightness * 255, 0.0, 255.0)) << shift;
    return result;
}

} // namespace

void DrawList::begin(const Rect& visible, int pixelScale, Colour background) {
    _used = 0;
    _visible = visible;
    _pixelScale = pixelScale;
    _background = background;
}

void DrawList::addTexture(const Texture& texture, Point at, Colour tint, bool smoothing, const DrawState& state) {
    if (!texture.page)
        return;
    // Fully dark is a black tint, which needs no batch of its own.
    const bool black = state.brightness <= -1;
    const Style style{texture.page, smoothing, black ? 0 : static_cast<float>(state.brightness), state.clip};
    const Rect area{at.x, at.y, texture.width, texture.height};
    _add(style, texture, area, black ? 0 : tint, state);
}

void DrawList::addSolid(const Rect& area, Colour colour, const DrawState& state) {
    const Page* page = nullptr;
    // Borrows the page of the newest batch that offers a white texel, so that the rectangle may
    // join that batch instead of starting one. If none does, the page stays null.
    for (std::size_t i = _used; i > 0 && !page; --i)
        if (const Page* recent = _batches[i - 1].style.page; recent && recent->whiteX >= 0)
            page = recent;
    const Texture white = page ? Texture{page, page->whiteX, page->whiteY, 1, 1} : Texture{};
    // Brightness goes into the colour and the style keeps 0, so rectangles of different brightness
    // can share a batch.
    _add({page, false, 0, state.clip}, white, area, brightened(colour, state.brightness), state);
}

// Only batches in use are compared; leftovers from longer frames do not count.
bool DrawList::looksLike(const DrawList& other) const {
    return _visible == other._visible && _pixelScale == other._pixelScale && _background == other._background &&
           std::equal(batches().begin(), batches().end(), other.batches().begin(), other.batches().end());
}

void DrawList::_add(const Style& style, const Texture& source, const Rect& area, Colour tint, const DrawState& state) {
    const Rect covered = state.transform.apply(area);
    if (covered.isEmpty() || !covered.overlaps(style.clip.value_or(_visible)))
        return;

    // Upright pictures sit on whole screen pixels, or their texels would come out in uneven widths.
    const bool snap = state.transform.isUpright();
    const auto corner = [&](double x, double y) {
        Point p = state.transform.apply(Point{x, y});
        // At a pixel scale of 3, x = 10.4 becomes floor(31.2 + 0.5) = 31 screen pixels, or about
        // 10.33 stage pixels.
        if (snap)
            p = Point{std::floor(p.x * _pixelScale + 0.5), std::floor(p.y * _pixelScale + 0.5)} * (1.0 / _pixelScale);
        return Corner{static_cast<float>(p.x), static_cast<float>(p.y)};
    };
    const auto texels = [](int count) { return static_cast<std::int16_t>(count); };
    _batchFor(style, covered)
        .tiles.push_back({{corner(area.x, area.y), corner(area.right(), area.y), corner(area.right(), area.bottom()),
                           corner(area.x, area.bottom())},
                          texels(source.x),
                          texels(source.y),
                          texels(source.width),
                          texels(source.height),
                          channel(tint, 16),
                          channel(tint, 8),
                          channel(tint, 0),
                          static_cast<std::uint8_t>(state.alpha * 255 + 0.5)});
}

// The reference holds only until the next call, which may grow the vector and move its batches.
DrawList::Batch& DrawList::_batchFor(const Style& style, const Rect& covered) {
    // Goes back over at most 8 batches: with 20 in use, i runs from 20 to 13.
    for (std::size_t i = _used; i > 0 && i + LOOK_BACK > _used; --i) {
        Batch& batch = _batches[i - 1];
        // Style is tested before overlap, because a tile appended to a batch still comes after
        // everything already in it.
        if (batch.style == style) {
            batch.covered = batch.covered.united(covered);
            return batch;
        }
        // Joining an older batch would draw the tile beneath this one, which is harmless only
        // while the two do not overlap.
        if (batch.covered.overlaps(covered))
            break;
    }
    if (_used == _batches.size())
        _batches.emplace_back();
    // A reused slot still holds an earlier frame's data, so all three fields are set. Clearing the
    // tiles keeps their memory.
    Batch& batch = _batches[_used++];
    batch.style = style;
    batch.covered = covered;
    batch.tiles.clear();
    return batch;
}
