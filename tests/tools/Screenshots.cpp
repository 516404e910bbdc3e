// Takes the README's pictures from the real game, as the test player plays it: screenshots FOLDER

#include "battle/elements/Rock.h"
#include "battle/enemies/Enemy.h"
#include "data/Layout.h"
#include "data/ScreenWords.h"
#include "minigames/MiniGame.h"
#include "minigames/travelling/TravellingEnemy.h"
#include "screens/Cutscene.h"
#include "screens/Letter.h"
#include "services/Settings.h"
#include "support/Harness.h"
#include "support/PlayJourney.h"
#include "support/TestPlayer.h"

#include <algorithm>
#include <iostream>

namespace {

// Keeps the picture of whichever moment from now on scores highest.
void keepBestMoment(Harness& game, const std::string& path, std::function<std::size_t()> score) {
    // Shared, because the listener goes on using it after this function has returned. It starts at
    // 0 and only a higher score replaces it, so a moment that scores 0 is never pictured and, of
    // two equal ones, the earlier is kept.
    const auto best = std::make_shared<std::size_t>(0);
    game.stage().addEventListener(Event::ENTER_FRAME, &game.stage(), [=, &game] {
        if (const std::size_t now = score(); now > *best) {
            *best = now;
            game.screenshot(path);
        }
    });
}

// The level has to be set before the battle is entered. The listener goes in between entering and
// playing, since the frames it scores are those that pass inside playBattle.
void battle(const std::string& path, int level) {
    Harness game;
    Settings::setLevelID(level);
    TestPlayer player;
    player.enterBattle(game, Global::MODE_CAMPAIGN);
    keepBestMoment(game, path, [&game] {
        const std::vector<Enemy*> enemies = game.all<Enemy>();
        const auto onTheWall = std::ranges::count_if(enemies, [](const Enemy* enemy) { return enemy->y() < 300; });
        // An enemy above y 300 counts four times in all: ten enemies with two of them up there
        // score 10 + 3 * 2 = 16. Without a rock in sight the score is 0.
        return game.find<Rock>() ? enemies.size() + 3 * onTheWall : 0;
    });
    player.playBattle(game);
}

void journey(const std::string& path) {
    Harness game;
    Settings::setLevelID(51);
    game.show<MiniGame>();
    beginJourney(game);
    keepBestMoment(game, path, [&game] {
        // Only enemies between the stage's left and right edges count, so those still waiting
        // outside do not raise the score.
        return std::ranges::count_if(game.all<TravellingEnemy>(), [](const TravellingEnemy* enemy) {
            return enemy->x() > 0 && enemy->x() < Global::stageW();
        });
    });
    guardCoach(game);
}

// For screens that need no player: the game simply runs for the given seconds, and the picture
// shows that one moment.
template <class Screen, class... Arguments>
void still(const std::string& path, int level, double seconds, Arguments... arguments) {
    Harness game;
    Settings::setLevelID(level);
    game.show<Screen>(arguments...);
    game.seconds(seconds);
    game.screenshot(path);
}

} // namespace

int main(int count, char* arguments[]) {
    if (count != 2) {
        std::cerr << "usage: screenshots FOLDER\n";
        return 2;
    }
    const std::string folder = arguments[1];
    battle(folder + "/battle.png", 85);
    battle(folder + "/night.png", 50);
    journey(folder + "/journey.png");
    still<Letter>(folder + "/letter.png", 1, 2, false, Global::MODE_CAMPAIGN);
    still<Cutscene>(folder + "/cutscene.png", 1, 15.6, false, Global::MODE_CAMPAIGN);
}
