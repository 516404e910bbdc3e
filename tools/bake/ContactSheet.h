#pragma once

// An enlarged, labelled spread of pictures and parts, for an artist to look over.

#include "bake/Library.h"

namespace bake {

// Shows all whose names start with one of the prefixes. What would be too wide at `scale` is enlarged less.
Canvas contactSheet(Library& library, const std::vector<std::string>& prefixes, int scale);

} // namespace bake
