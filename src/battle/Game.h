#pragma once

#include "battle/rules/Outcome.h"
#include "data/BattleWords.h"
#include "widgets/Section.h"

class AreaEffects;
class BonusTimers;
class CollisionRules;
class EnemyDeeds;
class Hud;
class LevelScript;
class Overlays;
class PlayerInput;
class Specials;
struct Battlefield;

// One battle, be it a campaign level or a skirmish, from its fade-in to the player's choice of what comes next. It only
// conducts: what is on the field lives in field/, what happens to it in rules/, and `_main` calls on them in turn.
class Game : public Section {
public:
    // Global::MODE_CAMPAIGN for the player's current level, or a skirmish mode.
    explicit Game(std::string_view gameMode);
    ~Game() override;

    void destroy() override;

    // One of Global::NEXTACTION once the battle has exited.
    const std::string& nextAction() const { return _nextAction; }
    bool isReplay() const { return _isReplay; }

    bool paused() const { return _paused; }
    bool controlsOn() const { return _controlsOn; }
    bool gameOver() const { return _outcome.gameOver(); }
    // The battle is over and a flag still stands.
    bool levelPassed() const;
    int secondsElapsed() const { return _outcome.secondsElapsed(); }

    // These are good from the build to the exit.
    Battlefield& field() { return *_field; }
    const Battlefield& field() const { return *_field; }
    const Hud& hud() const { return *_hud; }
    const PlayerInput& input() const { return *_input; }
    const Overlays& overlays() const { return *_overlays; }

private:
    void _build() override;
    bool _isCampaign() const;
    int _takeMinigameWinnings() const;
    void _onFadeIn();

    void _main() override;
    void _updateActors();
    void _updateDisplays();
    void _stepPhysics();
    void _runTimers();

    void _setControls(bool on);
    void _pause();
    void _unPause();
    void _triggerGameOver(bool lost);
    void _leave(std::string_view nextAction);

    void _scriptAddTutorial(std::string_view name);
    void _addSystemMenu();
    void _addSpecialWeaponsMenu();
    void _useSpecial(std::string_view weapon);
    void _addGameOverMenu();

    std::string _gameMode;
    std::string _nextAction{Global::NULL_TEXT};
    bool _isReplay = false;
    bool _paused = false;
    bool _controlsOn = false;
    Outcome _outcome;

    std::unique_ptr<Battlefield> _field;
    std::unique_ptr<Hud> _hud;
    std::unique_ptr<PlayerInput> _input;
    std::unique_ptr<Overlays> _overlays;
    std::unique_ptr<AreaEffects> _areaEffects;
    std::unique_ptr<CollisionRules> _collisionRules;
    std::unique_ptr<EnemyDeeds> _enemyDeeds;
    std::unique_ptr<Specials> _specials;
    std::unique_ptr<BonusTimers> _bonusTimers;
    std::unique_ptr<LevelScript> _script;
};
