#include "bake/Painter.h"

#include <algorithm>

namespace bake {
namespace {

std::vector<Painter>& registry() {
    static std::vector<Painter> painters;
    return painters;
}

} // namespace

RegisterPainter::RegisterPainter(void (*paint)(Library&), std::source_location origin) {
    registry().push_back({paint, origin});
}

std::vector<Painter> registeredPainters() {
    std::vector<Painter> painters = registry();
    std::stable_sort(painters.begin(), painters.end(), [](const Painter& a, const Painter& b) {
        return std::string_view(a.origin.file_name()) < b.origin.file_name();
    });
    return painters;
}

} // namespace bake
