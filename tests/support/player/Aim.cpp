#include "support/player/Aim.h"

#include "data/Enemies.h"
#include "data/Layout.h"
#include "data/Weapons.h"

#include <numbers>

namespace Aim {
namespace {

// In pixels and frames.
constexpr double GRAVITY = Global::PHYSICS_GRAVITY * Global::TIMEDELTA * Global::TIMEDELTA;
constexpr double ARROW_SPEED = 44;
// A rock leaves the hand at this speed divided by its mass.
constexpr double DROP_PUSH = 0.5;
constexpr int LONGEST_FALL = 90;
// Keeps an unsteady finger inside the drop area.
constexpr double AREA_MARGIN = 8;
// How high a balloon or propeller stands above its goblin.
constexpr double DEVICE_HEIGHT = 25;
// Anything that rises or falls faster is in mid-hop, and will not keep it up.
constexpr double STEADY_RISE = 1.3;
// An arrow bomb that opens on top of the King's dome shoots over him.
constexpr double SAUCER_RIM = -28;
constexpr double GRAZE = 3;
constexpr double PULL_LENGTH = 100;
constexpr Point ARCHER_GRIP{0, -2};

Point expected(const Figure& figure, double frames) {
    Point point = ahead(figure, frames);
    if (!figure.climbing && std::abs(figure.velocity.y) > STEADY_RISE)
        point.y = figure.centre.y;
    point.y = std::min(point.y, Global::FLOOR_Y - figure.reach.y);
    return point;
}

double massOf(const WeaponRow& weapon) {
    const double area = weapon.boxSize ? weapon.boxSize->first * weapon.boxSize->second
                                       : std::numbers::pi * weapon.radius * weapon.radius;
    return weapon.density * area / 1000;
}

double sag(double frames) {
    return GRAVITY * frames * frames / 2;
}

} // namespace

Point ahead(const Mover& mover, double frames) {
    return mover.centre + mover.velocity * frames;
}

std::optional<Drop> drop(const Figure& target, const WeaponRow& weapon, const Rect& dropArea, int delay) {
    const bool hangs = target.flying && target.kind && target.kind->floatationDeviceLife > 0;
    const double clearance = target.reach.y + weapon.radius + (hangs ? DEVICE_HEIGHT : 0);
    // As low as may be, for the shortest fall.
    const double height = std::clamp(expected(target, delay).y - clearance - AREA_MARGIN, dropArea.y + AREA_MARGIN,
                                     dropArea.bottom() - AREA_MARGIN);
    const double push = DROP_PUSH / massOf(weapon);
    int fall = 0;
    while (fall < LONGEST_FALL && height + push * fall + sag(fall) < expected(target, delay + fall).y - clearance)
        ++fall;

    const double frames = delay + fall;
    const double curve = target.flying ? target.swerve * frames * frames / 2 : 0;
    const double x = expected(target, frames).x + curve + (target.underDome ? SAUCER_RIM : 0);
    const double reachable = std::clamp(x, dropArea.x + AREA_MARGIN, dropArea.right() - AREA_MARGIN);
    if (std::abs(reachable - x) > target.reach.x / 2 || target.centre.y < dropArea.y)
        return {};
    return Drop{{reachable, height}, x - target.centre.x, fall};
}

const Figure* inLineOf(const PostView& crossbow, const Glimpse& glimpse, int delay) {
    const Figure* first = nullptr;
    double nearest = Global::stageW();
    bool clean = false;
    for (const Figure& figure : glimpse.figures) {
        const double distance = (figure.centre.x - crossbow.centre.x) * (crossbow.rightSide ? -1 : 1);
        if (distance < Global::CROSSBOW_SIZE / 2 || distance > nearest)
            continue;
        const double offset = std::abs(ahead(figure, delay + distance / ARROW_SPEED).y - crossbow.centre.y);
        if (offset > figure.reach.y + GRAZE)
            continue;
        first = &figure;
        nearest = distance;
        clean = offset < figure.reach.y - GRAZE;
    }
    return clean ? first : nullptr;
}

Point pull(Point archer, const Figure& target, int delay) {
    const Point grip = archer + ARCHER_GRIP;
    const double flight = (target.centre - grip).length() / ARROW_SPEED;
    const Point mark = expected(target, delay + flight) - Point{0, sag(flight)};
    return grip + (grip - mark).withLength(PULL_LENGTH);
}

} // namespace Aim
