/*
 * Holds the fixed figures of the three routes and turns a difficulty into a route and its
 * instructions. It also works out where the coach stands, so that other parts can place things by
 * offsets from it.
 */
#include "minigames/travelling/Journey.h"

#include "widgets/Placing.h"

namespace Journey {

namespace {

constexpr int SECONDS = Global::STAGE_FPS;

constexpr Route TO_THORNCOMBE{
    .lamps = 2, .distance = 45 * SECONDS, .shortestGap = 120, .longestGap = 180, .riders = false, .gliders = false};
constexpr Route TO_TORWOOD{
    .lamps = 3, .distance = 75 * SECONDS, .shortestGap = 114, .longestGap = 180, .riders = true, .gliders = false};
constexpr Route TO_HOLBROOKE{
    .lamps = 3, .distance = 120 * SECONDS, .shortestGap = 120, .longestGap = 180, .riders = true, .gliders = true};

} // namespace

// The bottom edge rests on the road: the top is at 284 - 70 = 214.
Rect coachBox() {
    return {centredIn(Global::stageW(), COACH_WIDTH), FLOOR_Y - COACH_HEIGHT, COACH_WIDTH, COACH_HEIGHT};
}

// An offset of {-10, 45}, for example, lies 10 to the left of the coach at a height of 214 + 45 =
// 259.
Point onCoach(Point offset) {
    return coachBox().corner() + offset;
}

// Difficulties of 1 and below share the first route. The result refers to a constant that lives as
// long as the program, so callers may keep the reference.
const Route& route(int difficulty) {
    return difficulty <= 1 ? TO_THORNCOMBE : difficulty == 2 ? TO_TORWOOD : TO_HOLBROOKE;
}

std::string_view instructions(int difficulty) {
    switch (difficulty) {
    case 2:
        return "Travel By Stagecoach To Torwood\n\n"
               "Enemies may now also attack you from the front\n"
               "Press 'Fire Arrow' button to launch an arrow\n\n"
               "Hint: Touch and hold any button to recharge faster!";
    case 3:
        return "Travel By Stagecoach To Holbrooke\n\n"
               "Enemies may now also attack from the air\n"
               "Your stagecoach is equipped with a new weapon\n"
               "Touch this weapon, aim and release to fire an arrow\n\n"
               "Hint: Touch and hold any button to recharge faster!";
    default:
        return "Travel By Stagecoach To Thorncombe\n\n"
               "Rapidly tap the blue travel button to go faster\n"
               "Press the 'Drop Rock' button to launch a boulder\n"
               "Wait for button to recharge before using again\n\n"
               "Hint: Touch and hold any button to recharge faster!";
    }
}

} // namespace Journey
