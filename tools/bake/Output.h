#pragma once

// Writes a finished library to disk in the form that the game loads.

#include "bake/Library.h"

namespace bake {

// Replaces the textures/, fonts/ and launch/ inside `folder`. Each line of `pageRules` is a page's name and the
// prefixes of the pictures that go on it.
void writeAssets(Library& library, const Table& pageRules, const std::string& folder);

void writePng(const Canvas& canvas, const std::string& path);

} // namespace bake
