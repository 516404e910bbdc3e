#pragma once

// The pose tables and outfits that the characters are put together from. content/art/README.md describes their form.

#include "bake/Library.h"
#include "bake/painters/characters/RigLine.h"

#include <optional>

namespace bake {

// A movement, which any outfit with the right slots can perform.
struct Clip {
    RigLine heading;
    int frames, width, height;
    std::map<std::string, RigLine> joints;
    std::vector<RigLine> layers; // From the back to the front, except that "under" lines go behind the rest.
};

// One character: what fills each slot, and what it performs.
struct Outfit {
    std::optional<Use> use; // What its frames are baked as; a mere model has none.
    std::map<std::string, std::vector<RigLine>> slots;
    std::map<std::string, RigLine> dyes;   // By slot.
    std::map<std::string, RigLine> shifts; // By joint.
    std::optional<RigLine> skin, opacity;

    struct Role {
        std::string clip;
        Place place;
    };
    std::map<std::string, Role> roles; // By the name that the game knows the clip by.
};

struct Rig {
    std::map<std::string, Clip> clips;
    std::map<std::string, Outfit> outfits;

    void read(const Table& table);
};

} // namespace bake
