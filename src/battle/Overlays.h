#pragma once

#include "widgets/PanelHost.h"

class GameOverMenu;
class SystemMenu;
class Tutorial;
struct Battlefield;

// The four panels that slide over a battle. Each is opened with what to do once it has slid away again; pausing and
// switching the controls are left to the battle.
class Overlays {
public:
    // Takes a Global::NEXTACTION.
    using OnChoice = std::function<void(std::string_view nextAction)>;

    Overlays(Sprite& battle, Scheduler& tweens, std::string_view gameMode, bool isReplay)
        : _host(battle, tweens), _gameMode(gameMode), _isReplay(isReplay) {}

    void addTutorial(std::string_view name, std::function<void()> onClosed);
    void addSystemMenu(int secondsElapsed, OnChoice onChoice);
    // `onClosed` takes the id of the weapon chosen, which is empty when there was none.
    void addSpecialWeaponsMenu(const std::vector<std::string>& weapons,
                               std::function<void(std::string_view weapon)> onClosed);
    // The level is passed if a flag still stands.
    void addGameOverMenu(const Battlefield& field, int secondsElapsed, OnChoice onChoice);

    // Once a frame, paused or not.
    void update();

    // None while it is not open.
    Tutorial* tutorial() const { return _tutorial; }
    GameOverMenu* gameOverMenu() const { return _gameOverMenu; }

private:
    PanelHost _host;
    std::string _gameMode;
    bool _isReplay;
    Handle<Tutorial> _tutorial;
    Handle<SystemMenu> _systemMenu;
    Handle<GameOverMenu> _gameOverMenu;
};
