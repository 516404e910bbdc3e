#pragma once

#include <string>
#include <string_view>

// One picture file, which holds many textures. The engine knows its layout; only the screen reads its pixels.
struct Page {
    std::string path;
    // The middle of a white block, from which solid quads are drawn without leaving the page; -1 without one.
    int whiteX = -1;
    int whiteY = -1;
};

// A named rectangle of a page, valid for the whole run. A missing texture has no page and no size.
struct Texture {
    const Page* page = nullptr;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::string_view name;
};
