/*
 * Chooses the minigame for the current chapter and level, hosts it as a child and waits for its
 * exit event. The game's next action is then copied here, where it can still be read after the
 * game has finished, and the section exits. A level without a minigame exits straight away.
 */
#include "minigames/MiniGame.h"

#include "data/Levels.h"
#include "engine/core/Trace.h"
#include "minigames/MiniGame_BaseClass.h"
#include "minigames/blackjack/MiniGame_BlackJack.h"
#include "minigames/dice/MiniGame_Dice.h"
#include "minigames/minigolf/MiniGame_Minigolf.h"
#include "minigames/pachinko/MiniGame_Pachinko.h"
#include "minigames/travelling/MiniGame_Travelling.h"
#include "services/Settings.h"

namespace {

// Null for an id that matches none of the five. Only the travelling game takes a variable from the
// level.
std::unique_ptr<MiniGame_BaseClass> gameBefore(int chapter, int level) {
    const std::string_view id = Global::getMiniGame(chapter, level);
    if (id == Global::MINIGAME_TRAVELLING)
        return std::make_unique<MiniGame_Travelling>(Global::getMiniGameVar(chapter, level));
    if (id == Global::MINIGAME_BLACKJACK)
        return std::make_unique<MiniGame_BlackJack>();
    if (id == Global::MINIGAME_DICE)
        return std::make_unique<MiniGame_Dice>();
    if (id == Global::MINIGAME_MINIGOLF)
        return std::make_unique<MiniGame_Minigolf>();
    if (id == Global::MINIGAME_PACHINKO)
        return std::make_unique<MiniGame_Pachinko>();
    return nullptr;
}

} // namespace

MiniGame::MiniGame() : Section(Global::SECTION_MINIGAME) {}

void MiniGame::_build() {
    auto game = gameBefore(Settings::chapterID(), Settings::levelID());
    if (!game) {
        trace("Minigame not needed!");
        // `_nextAction` is still empty here, which tells that nothing was played.
        return _exit();
    }
    addChild(std::move(game))->addEventListener(Global::EVENT_EXIT_MINIGAME, this, &MiniGame::_onGameOver);
}

void MiniGame::_onGameOver(Event& event) {
    // The event bubbles, and would otherwise climb on past this section.
    event.stopPropagation();
    auto& game = event.target<MiniGame_BaseClass>();
    // Set before _exit, so that nextAction() already answers when the section ends.
    _nextAction = game.nextAction();
    game.destroy();
    _exit();
}
