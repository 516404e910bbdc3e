#pragma once

#include "support/player/Sight.h"

#include <optional>

// The test player's feel for how things fall and fly. `delay` is the frames between the glimpse and the shot.
namespace Aim {

struct Drop {
    Point release;
    // How far to the side of where it was seen the target will be by then.
    double lead = 0;
    int fallFrames = 0;
};

// Where it will be if it goes on as it is going.
Point ahead(const Mover& mover, double frames);

// None when the target will not be under the drop area.
std::optional<Drop> drop(const Figure& target, const WeaponRow& weapon, const Rect& dropArea, int delay);
// The first figure that the bolt would meet, if it would be a clean hit.
const Figure* inLineOf(const PostView& crossbow, const Glimpse& glimpse, int delay);
// Where to drag an archer's string to.
Point pull(Point archer, const Figure& target, int delay);

} // namespace Aim
