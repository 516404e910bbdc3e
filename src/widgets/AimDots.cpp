/*
 * Makes its square dots once and afterwards only moves them: with spacing 10 and start 5 they lie
 * 15, 25, 35 pixels out.
 */
#include "widgets/AimDots.h"

#include "engine/display/Quad.h"

namespace {
constexpr int DOT_SIZE = 2;
} // namespace

AimDots::AimDots(int count) {
    for (int dot = 0; dot < count; ++dot)
        add<Quad>(DOT_SIZE, DOT_SIZE)->centrePivot();
}

void AimDots::point(double radians, int spacing, double start) {
    for (int dot = 0; dot < numChildren(); ++dot)
        children()[dot]->setPosition(Point::towards(radians) * (start + (dot + 1) * spacing));
}
