/*
 * Collects painters as RegisterPainter objects are constructed and hands out a sorted copy.
 */
#include "bake/Painter.h"

#include <algorithm>

namespace bake {
namespace {

std::vector<Painter>& registry() {
    // Being local to the function, the list is built on first use, before any static
    // RegisterPainter adds to it.
    static std::vector<Painter> painters;
    return painters;
}

} // namespace

RegisterPainter::RegisterPainter(void (*paint)(Library&), const Place& origin) {
    registry().push_back({paint, origin});
}

std::vector<Painter> registeredPainters() {
    std::vector<Painter> painters = registry();
    std::stable_sort(painters.begin(), painters.end(),
                     [](const Painter& a, const Painter& b) { return a.origin.file < b.origin.file; });
    return painters;
}

} // namespace bake
