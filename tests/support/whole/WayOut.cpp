#include "support/whole/WayOut.h"

#include "data/ScreenWords.h"
#include "minigames/minigolf/AimBall.h"
#include "minigames/minigolf/GolfCourse.h"
#include "panels/Panel.h"
#include "screens/SelectWeaponIcon.h"
#include "support/whole/Traveller.h"
#include "widgets/CastleTopDropArea.h"
#include "widgets/PixelButton.h"

#include <random>

namespace {

constexpr double TURN_SECONDS = 0.5;
constexpr int MOST_TURNS = 1200;
// The best first.
constexpr std::string_view WAYS_OUT[] = {"yes", "menu", "x", "continue", "skip", "stand", "dice", "restart"};

// Along the lane that the ball is in, to its end.
void puttOn(Traveller& game, const GolfCourse& course, const AimBall& aim, int wobble) {
    const Point ball = course.ballPosition();
    Point goal{41, 41};
    if (ball.y > 200)
        goal = ball.x > 65 ? Point{30, 280} : Point{40, 140};
    else if (ball.y > 75)
        goal = ball.x < 285 ? Point{320, 160} : Point{308, 20};
    const Point way = goal - ball + Point{0, wobble - 5.0};
    game.drag(aim.position(), aim.position() - way.withLength(10 + way.length() / 15), 2);
}

// What there is to do where no button leads on.
void playOn(Traveller& game, std::mt19937& dice) {
    for (const SelectWeaponIcon* icon : game.all<SelectWeaponIcon>())
        if (icon->position() == icon->home())
            return game.tap(*icon);
    if (game.sectionName() == Global::SECTION_GAME) {
        if (const PixelButton* pause = game.button("system"))
            game.tap(*pause);
    } else if (const auto* aim = game.find<AimBall>()) {
        puttOn(game, *game.find<GolfCourse>(), *aim, static_cast<int>(dice() % 11));
    } else if (const auto* area = game.find<CastleTopDropArea>()) {
        game.tap(*area);
    }
}

void takeTurn(Traveller& game, std::mt19937& dice) {
    // A button may show and yet be switched off, so each is passed over now and then.
    for (const std::string_view name : WAYS_OUT)
        if (const PixelButton* button = game.button(name); button && dice() % 8 != 0)
            return game.tap(*button);
    playOn(game, dice);
}

} // namespace

bool findTheWayOut(Traveller& game) {
    std::mt19937 dice;
    // The menu has been reached once its gear answers.
    for (int turn = 0; turn < MOST_TURNS; ++turn) {
        game.seconds(TURN_SECONDS);
        if (game.sectionName() != Global::SECTION_MENU || game.find<Panel>() || game.button("yes")) {
            takeTurn(game, dice);
        } else if (const PixelButton* gear = game.button("gear")) {
            game.tap(*gear);
            if (game.find<Panel>())
                return true;
        }
    }
    return false;
}
