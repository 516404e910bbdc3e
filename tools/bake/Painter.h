#pragma once

// Code that adds pictures to the library. A painter's file signs it up with one line, and nothing else lists it:
//
//     const RegisterPainter SKIES(paintSkies);

#include "bake/Library.h"
#include "bake/Noise.h"

namespace bake {

struct Painter {
    // May be run more than once (see Library::get), so it keeps no state between runs.
    void (*paint)(Library&);
    Place origin;
};

struct RegisterPainter {
    explicit RegisterPainter(void (*paint)(Library&), const Place& origin = Place::ofCaller());
};

// In the order of their files' names, whatever the linker's was.
std::vector<Painter> registeredPainters();

} // namespace bake
