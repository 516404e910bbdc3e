/*
 * Plays the tavern's games through the harness by pressing what is on show. Each `play` function
 * returns true once the game has been played, its end screens dismissed and the game itself has
 * gone from the stage. Blackjack and dice close their instructions first; pachinko and minigolf
 * start from a game that is ready to play.
 */
#include "support/TavernPlayer.h"

#include "data/Maths.h"
#include "minigames/EndScreen.h"
#include "minigames/Instructions.h"
#include "minigames/blackjack/MiniGame_BlackJack.h"
#include "minigames/minigolf/AimBall.h"
#include "minigames/minigolf/GolfCourse.h"
#include "support/Harness.h"
#include "widgets/CastleTopDropArea.h"

namespace {

// Calls `act` in every frame until an end screen comes up, and dismisses that.
bool playToEndScreen(Harness& game, const std::function<void()>& act) {
    // The action runs as part of the test, so it happens once before the first frame and once
    // after each, for at most 180 seconds.
    const auto actUntilOver = [&] {
        act();
        return game.find<EndScreen>() != nullptr;
    };
    return game.runUntil(actUntilOver, 180) && dismissEndScreen(game);
}

bool fadesOut(Harness& game) {
    // The handle empties when the game is destroyed, which a plain pointer could not show.
    const Handle<MiniGame_BaseClass> playing = game.find<MiniGame_BaseClass>();
    return game.runUntil([&] { return !playing; }, 1);
}

// Reads the number after the last space: "Player hand: 17" gives 17. The line must be on show.
int playerValue(const Harness& game) {
    const std::string& line = static_cast<TextField*>(game.find("Player hand: "))->text();
    return std::stoi(line.substr(line.rfind(' ')));
}

} // namespace

bool closeInstructions(Harness& game) {
    game.seconds(1.6);
    game.press("buttons/button-x");
    return game.runUntil([&] { return !game.find<Instructions>(); }, 1);
}

bool dismissEndScreen(Harness& game) {
    if (!game.runUntil([&] { return game.find<EndScreen>(); }, 10))
        return false;
    game.seconds(0.6);
    // Takes the topmost button on the stage to be the end screen's own.
    game.tap(*game.find<PixelButton>());
    return game.runUntil([&] { return !game.find<EndScreen>(); }, 1);
}

bool playBlackjack(Harness& game) {
    const auto choose = [&] {
        if (game.shows("buttonicon-hit"))
            game.press(playerValue(game) < 17 ? "buttonicon-hit" : "buttonicon-stand");
    };
    return closeInstructions(game) && playToEndScreen(game, choose) && fadesOut(game);
}

bool playDice(Harness& game) {
    if (!closeInstructions(game))
        return false;
    // Each throw brings up an end screen, which must go before the dice button is looked for
    // again. The game is over when that button is no longer shown.
    while (game.shows("buttonicon-dice")) {
        game.press("buttonicon-dice");
        if (!dismissEndScreen(game))
            return false;
    }
    return fadesOut(game);
}

bool playPachinko(Harness& game) {
    int taps = 0;
    const auto drop = [&] {
        if (const auto* area = game.find<CastleTopDropArea>())
            game.tap(area->stageBounds().centre() + Point{++taps * 47 % 300 - 150.0, 0});
    };
    return playToEndScreen(game, drop) && fadesOut(game);
}

// Pulls back from the ball, opposite to the shot, by half a pixel more than `power`: 40 gives a
// drag of 40.5. True means only that the ball stopped rolling in time, so `holeOut` checks
// separately that it went in.
bool putt(Harness& game, double degrees, int power) {
    const auto* aim = game.find<AimBall>();
    if (!aim)
        return false;
    const double radians = Global::getRadians(degrees);
    game.drag(aim->position(), aim->position() - Point::towards(radians) * (power + 0.5), 2);
    const auto* course = game.find<GolfCourse>();
    return game.runUntil([&] { return course->ball() != GolfCourse::Ball::Rolling; }, 10);
}

bool holeOut(Harness& game) {
    // Off the corner blocks, a full drive runs the length of two lanes. The second stroke banks off the far wall.
    return putt(game, 204, 100) && putt(game, 203, 40) && game.find<GolfCourse>()->ball() == GolfCourse::Ball::Holed;
}

bool playMinigolf(Harness& game) {
    return holeOut(game) && dismissEndScreen(game) && fadesOut(game);
}
