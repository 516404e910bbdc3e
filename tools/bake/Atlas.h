#pragma once

// Packs pictures into the pages that the game loads as textures. Each picture is ringed with a copy of its own edge,
// so that no neighbour shows through however it is scaled or smoothed.

#include "bake/Canvas.h"

#include <string>

namespace bake {

inline constexpr int MAX_PAGE_SIZE = 2048;

struct NamedPicture {
    std::string name;
    const Canvas* canvas;
};

struct Page {
    struct Cell {
        std::string name;
        int x, y, width, height;
    };

    std::string name;
    Canvas image;
    std::vector<Cell> cells;

    std::string index() const;
};

// Pages are called `name`, then `name`-2 and so on. Each also holds a block named "white", so that drawing a solid
// quad never needs a change of texture.
std::vector<Page> packPages(const std::string& name, std::vector<NamedPicture> pictures);

} // namespace bake
