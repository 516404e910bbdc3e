/*
 * Opens each panel through the host, naming the event that marks its exit and the callback to run
 * then. The menus are asked for their answer only in that callback, which passes it on to the
 * battle. Handles are kept for the panels that update() has to drive.
 */
#include "battle/Overlays.h"

#include "battle/field/Battlefield.h"
#include "data/EventNames.h"
#include "panels/SpecialWeaponsMenu.h"
#include "panels/SystemMenu.h"
#include "panels/Tutorial.h"
#include "panels/results/GameOverMenu.h"
#include "services/Audio.h"

void Overlays::addTutorial(std::string_view name, std::function<void()> onClosed) {
    _tutorial = _host.open(std::make_unique<Tutorial>(name, _gameMode), Global::EVENT_EXIT_TUTORIAL, {.sounds = false},
                           std::move(onClosed));
}

void Overlays::addSystemMenu(int secondsElapsed, OnChoice onChoice) {
    Audio::playSFX(Audio::SFX_BUTTONCLICK);
    _systemMenu =
        _host.open(std::make_unique<SystemMenu>(_gameMode, secondsElapsed, _isReplay), Global::EVENT_EXIT_MENU, {},
                   [onChoice](SystemMenu& menu) { onChoice(menu.nextAction()); });
}

void Overlays::addSpecialWeaponsMenu(const std::vector<std::string>& weapons,
                                     std::function<void(std::string_view)> onClosed) {
    Audio::playSFX(Audio::SFX_BUTTONCLICK);
    // Any way out other than using a weapon reports an empty id, so the caller still hears of the
    // closing. `onClosed` is copied because the panel outlives this call.
    const auto report = [onClosed](SpecialWeaponsMenu& menu) {
        onClosed(menu.nextAction() == Global::NEXTACTION_USESPECIALWEAPON ? menu.weaponUsed() : "");
    };
    // The handle is not kept, as update() does nothing for this panel.
    _host.open(std::make_unique<SpecialWeaponsMenu>(weapons), Global::EVENT_EXIT_MENU, {}, report);
}

void Overlays::addGameOverMenu(const Battlefield& field, int secondsElapsed, OnChoice onChoice) {
    const Flags& flags = field.flags;
    // A single flag left in the list counts as a pass, however many were lost.
    auto results =
        std::make_unique<GameOverMenu>(!flags.list().empty(), field.score, flags.countAtStart(), flags.countLost(),
                                       field.payout.purse(), secondsElapsed, _gameMode, _isReplay);
    _gameOverMenu = _host.open(std::move(results), Global::EVENT_EXIT_MENU, {},
                               [onChoice](GameOverMenu& menu) { onChoice(menu.nextAction()); });
}

void Overlays::update() {
    if (_tutorial)
        _tutorial->updateTutorial();
    if (_systemMenu)
        _systemMenu->updateSystemMenu();
    if (_gameOverMenu)
        _gameOverMenu->updateGameOverMenu();
}
