#include "panels/StarBursts.h"

#include "data/Draws.h"
#include "data/Layout.h"
#include "data/Tuning.h"

namespace {
constexpr Point SIDEWAYS{-4, 4};
constexpr Point UPWARD{-5, -1};
constexpr int MARGIN = 20; // How far past the stage's edge a star is out of sight.
} // namespace

void StarBursts::burst(std::string_view type, int count, const Rect& area) {
    for (int i = 0; i < count; ++i) {
        const Point at = drawPointIn(area);
        _stars.emplace_back(_layer.add<SimpleParticle>(type, at.x, at.y, SIDEWAYS, UPWARD));
    }
}

void StarBursts::update() {
    for (SimpleParticle* star : _stars) {
        if (!star)
            continue;
        star->updateParticle();
        // One that has left by the top will be back.
        if (star->x() < -MARGIN || star->x() > Global::stageW() + MARGIN || star->y() > Global::STAGEH + MARGIN)
            star->removeFromParent();
    }
    std::erase_if(_stars, [](const auto& star) { return !star; });
}
