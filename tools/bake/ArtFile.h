#pragma once

// The reader of .art files, whose form content/art/README.md describes.

#include "bake/Library.h"

namespace bake {

void readArt(const Table& table, Library& library);

// The options ("flipx", "swap=zombie" and so on) from word `first` to the end of the line.
Look readLook(const Line& line, std::size_t first, const Library& library);

} // namespace bake
