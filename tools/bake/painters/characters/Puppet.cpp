/*
 * Draws one frame of a clip as a stack of layers. Each layer is a flame, a slot that the outfit
 * fills, or a part drawn on one side or both, and all of them end in _lay, which adds to the
 * shared image. Bare parts are also gathered on a second canvas, because their outline can be
 * found only once every layer is in. The two canvases are then joined, faded if the outfit asks
 * for it, and turned to the clip's heading.
 */
#include "bake/painters/characters/Puppet.h"

#include "bake/painters/characters/Flame.h"
#include "bake/painters/characters/Shaping.h"

#include <algorithm>
#include <utility>

namespace bake {
namespace {

struct Offset {
    int x = 0, y = 0;

    Offset operator+(Offset other) const { return {x + other.x, y + other.y}; }
};

// A lined part has an outline all round, a bare one only where it is the figure's edge, and a plain one none.
enum class Edge { Lined, Bare, Plain };

// "plain" wins over "bare". The order of Edge's values matters as well: _drawSlot takes the
// greater of two edges, which is the one with less outline.
Edge edgeOf(const RigLine& line) {
    return line.has("plain") ? Edge::Plain : line.has("bare") ? Edge::Bare : Edge::Lined;
}

// The view is the first word of a variant: "front" for "front-dizzy1".
bool showsIn(const RigLine& item, const std::string& variant) {
    const std::string view = variant.substr(0, variant.find('-'));
    // A line with "only" is judged by that alone, and its "hide" is not looked at.
    return item.has("only") ? item.lists("only", view) : !item.lists("hide", view);
}

// Serves for a single frame and a single call of draw, since the canvases fill up as it runs. The
// library, outfit and clip are held by reference and must outlive it.
class Puppet {
public:
    Puppet(Library& library, const Outfit& outfit, const Clip& clip, int frame)
        : _library(library), _outfit(outfit), _clip(clip), _frame(frame), _ink(library.palette()['k']),
          _image(clip.width, clip.height), _bareParts(clip.width, clip.height) {}

    Canvas draw() {
        // The first pass takes the "under" lines and the second the rest, so those lie beneath the
        // others wherever they stand in the clip. Within a pass, later lines cover earlier ones.
        for (const bool under : {true, false})
            for (const RigLine& layer : _clip.layers)
                if ((layer.source().word(0) == "under") == under)
                    _drawLayer(layer);

        Canvas figure = _bareParts;
        // The rim goes round all the bare parts at once, and the image then covers it wherever the
        // figure continues, so no line shows where a bare part meets its neighbour. _lay gives the
        // skin's swap to the image alone, so the ink is swapped here by hand.
        figure.outline(_outfit.skin ? _swapNamedBy(*_outfit.skin)(_ink) : _ink);
        figure.blit(_image, 0, 0);
        if (_outfit.opacity)
            _fade(figure, *_outfit.opacity);
        return figure.transformed(_lookOf(_clip.heading));
    }

private:
    void _drawLayer(const RigLine& layer) {
        // The rig counts frames from 1, and _frame from 0.
        if (layer.has("frames") && !layer.lists("frames", std::to_string(_frame + 1)))
            return;
        const Line& line = layer.source();
        if (line.word(0) == "flame") {
            _drawFlame(layer);
        } else if (line.word(1).starts_with('$')) {
            _drawSlot(layer);
        } else {
            // Without a "side", only the part as described is drawn, and with "left" only its
            // reflection. Any other side gives both, the reflection on top.
            if (layer.text("side") != "left")
                _drawPart(layer, false);
            if (layer.has("side"))
                _drawPart(layer, true);
        }
    }

    // A part on the left side is the reflection, about its joint, of what the line describes.
    void _drawPart(const RigLine& layer, bool onLeft) {
        const Line& line = layer.source();
        Canvas part = _library.get(entryFor(line.word(1), _frame), line.place);
        Offset at = _placeOf(layer);
        if (layer.has("mirror"))
            part = mirrored(part);
        if (layer.has("width"))
            part = stretched(part, layer.number("width", _frame), layer.number("height", _frame));
        // A mirrored part is placed by its middle. This waits for the stretching, which settles
        // the width: a part 12 wide moves left by 6.
        if (layer.has("mirror"))
            at.x -= part.width() / 2;
        Look look = _lookOf(layer);
        // The swap is held back until the part is laid, so that it acts on the colours that lit
        // leaves behind.
        const Swap colours = std::exchange(look.swap, {});
        part = part.transformed(look);
        if (layer.has("swing")) {
            part = swung(part, layer.number("swing", _frame));
            // The place now means the centre of the part, so half the size of the swung canvas is
            // taken off.
            at = at + Offset{-part.width() / 2, -part.height() / 2};
        }
        if (onLeft) {
            // Taking the line's own offset off its place leaves the joint, shift included. With
            // the joint at 20, an offset of 3 and a part 5 wide, the part covers 23 to 27, and its
            // reflection starts at 40 - 23 - 5 = 12 and covers 12 to 16.
            const int axis = _placeOf(layer).x - _offsetOf(layer).x;
            at.x = 2 * axis - at.x - part.width();
            part = part.transformed({.flipX = true});
        }
        // Comes after the reflection, so that the light is not reflected along with the part.
        if (layer.has("lit"))
            part = lit(part, _library.palette(), layer.number("lit", _frame));
        _lay(part.transformed({.swap = colours}), at, edgeOf(layer));
    }

    // A flame is placed by the middle of its root.
    void _drawFlame(const RigLine& layer) {
        const int width = layer.number("width", _frame);
        const int height = layer.number("height", _frame);
        // The phase stops short of 1, which would repeat the first shape: 8 frames run from 0 to
        // 0.875.
        const Canvas flame = paintLickingFlame(_library.palette(), width, height, double(_frame) / _clip.frames);
        // An upright flame stands on its root, and one with "flipy" hangs from it.
        const Offset corner{-width / 2, layer.has("flipy") ? 0 : -height};
        _lay(flame.transformed(_lookOf(layer)), _placeOf(layer) + corner, Edge::Plain);
    }

    void _drawSlot(const RigLine& layer) {
        const std::string& word = layer.source().word(1);
        const auto colon = word.find(':');
        // "$hat:front" gives the slot "hat" and the variant "front". Without a colon, npos - 1 is
        // still beyond the end of the word, so substr takes all the rest.
        const std::string slot = word.substr(1, colon - 1);
        const std::string variant = colon == std::string::npos ? "" : entryFor(word.substr(colon + 1), _frame);
        const auto items = _outfit.slots.find(slot);
        // An outfit need not fill every slot that a clip offers.
        if (items == _outfit.slots.end())
            return;

        for (const RigLine& item : items->second) {
            if (!showsIn(item, variant))
                continue;
            // The item's own look comes first and the layer's acts on the result. Colours follow
            // the same path: item, layer, dye and, in _lay, skin, each swapping what the one
            // before has left.
            Canvas part = _variantOf(item, variant).transformed(_lookOf(item)).transformed(_lookOf(layer));
            if (const auto dye = _outfit.dyes.find(slot); dye != _outfit.dyes.end())
                part = part.transformed({.swap = _swapNamedBy(dye->second)});
            _lay(part, _placeOf(layer) + _offsetOf(item), std::max(edgeOf(layer), edgeOf(item)),
                 _outfit.skin ? _swapNamedBy(*_outfit.skin) : Swap{});
        }
    }

    // The nearest that has been drawn: "hat-front-dizzy1", or else "hat-front", or else "hat".
    const Canvas& _variantOf(const RigLine& item, std::string variant) const {
        const std::string name = entryFor(item.source().word(2), _frame);
        while (!variant.empty() && !_library.has(name + "-" + variant)) {
            const auto dash = variant.rfind('-');
            variant.resize(dash == std::string::npos ? 0 : dash);
        }
        return _library.get(variant.empty() ? name : name + "-" + variant, item.source().place);
    }

    void _lay(const Canvas& part, Offset at, Edge edge, const Swap& skin = {}) {
        // Either way the canvas gains a pixel on each side, so one shift by -1 fits both. The
        // skin's swap acts on the framed part, and so recolours its outline too.
        const Canvas framed = edge == Edge::Lined ? part.outlined(_ink) : part.withMargin(1);
        _image.blit(framed, at.x - 1, at.y - 1, {.swap = skin});
        if (edge == Edge::Bare)
            _bareParts.blit(part, at.x, at.y);
    }

    void _fade(Canvas& figure, const RigLine& opacity) const {
        const double amount = opacity.source().real(1);
        const auto kept = _library.palette().ramp(opacity.text("except"));
        // Colours listed under "except" stay as they are. Each pixel depends on itself alone, so
        // the figure can be changed in place.
        figure.shade([&](int x, int y) {
            const Colour colour = figure.get(x, y);
            return std::ranges::count(kept, colour) > 0 ? colour : colour.faded(amount);
        });
    }

    Offset _offsetOf(const RigLine& line) const { return {line.number("x", _frame), line.number("y", _frame)}; }

    // Without "on", the offset counts from the canvas corner. Otherwise the joint and the outfit's
    // shift of it are added: an offset of 3, a joint at 20 and a shift of 2 give 25. A missing
    // joint is an error, a missing shift counts as none.
    Offset _placeOf(const RigLine& layer) const {
        if (!layer.has("on"))
            return _offsetOf(layer);
        const std::string name = layer.text("on");
        const auto joint = _clip.joints.find(name);
        if (joint == _clip.joints.end())
            layer.source().fail("this clip has no joint called " + name);
        const auto shift = _outfit.shifts.find(name);
        return _offsetOf(layer) + _offsetOf(joint->second) +
               (shift == _outfit.shifts.end() ? Offset{} : _offsetOf(shift->second));
    }

    // Also serves the clip's heading. The turns and the swap are read for the current frame, so
    // they can change as the clip plays.
    Look _lookOf(const RigLine& line) const {
        const std::string swap = line.text("swap", _frame);
        return {.flipX = line.has("flipx"),
                .flipY = line.has("flipy"),
                .turns = line.number("turns", _frame),
                .swap = swap.empty() ? Swap{} : _library.swap(swap, line.source().place)};
    }

    // The swap's name is the last word of the line, whatever comes before it.
    const Swap& _swapNamedBy(const RigLine& line) const {
        return _library.swap(line.source().words.back(), line.source().place);
    }

    Library& _library;
    const Outfit& _outfit;
    const Clip& _clip;
    int _frame;
    Colour _ink;
    Canvas _image;
    Canvas _bareParts;
};

} // namespace

Canvas posePuppet(Library& library, const Outfit& outfit, const Clip& clip, int frame) {
    return Puppet(library, outfit, clip, frame).draw();
}

} // namespace bake
