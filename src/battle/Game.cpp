/*
 * Runs one battle as a section. Building it creates the field and the objects that act on it; the
 * controls come on after the fade-in, and each frame then updates actors, displays, physics and
 * timers in that order. Menus and tutorials pause the battle and are given a callback that resumes
 * or leaves it. The end is recorded in _outcome, which the level script and the enemies' deeds
 * also work with. After a countdown the results appear, and the choice made there tells Main where
 * to go.
 */
#include "battle/Game.h"

#include "battle/Hud.h"
#include "battle/Overlays.h"
#include "battle/PlayerInput.h"
#include "battle/elements/Background.h"
#include "battle/field/Battlefield.h"
#include "battle/hud/SpecialMenuButton.h"
#include "battle/rules/AreaEffects.h"
#include "battle/rules/BonusTimers.h"
#include "battle/rules/CollisionRules.h"
#include "battle/rules/EnemyDeeds.h"
#include "battle/rules/LevelScript.h"
#include "battle/rules/Specials.h"
#include "data/EventNames.h"
#include "data/Levels.h"
#include "data/MedalData.h"
#include "data/RunState.h"
#include "data/ScreenWords.h"
#include "engine/core/Trace.h"
#include "services/Audio.h"
#include "services/Medals.h"
#include "services/Settings.h"
#include "widgets/Debris.h"
#include "widgets/PixelButton.h"

Game::Game(std::string_view gameMode) : Section(Global::SECTION_GAME), _gameMode(gameMode) {}

Game::~Game() = default;

void Game::_build() {
    const BattleSetup& setup = Global::battleSetup(_gameMode);
    _isReplay = Global::isReplay();
    Medals::updateDataSet(Global::medalGroupOf(_gameMode, Settings::chapterID()));
    Audio::stopMusic();
    Audio::changeMusic(setup.music);

    // Gems fall only in a campaign level that is not being replayed, and only if its setup has
    // them.
    const Payout::Terms terms{.startingCoins = _takeMinigameWinnings(),
                              .dropsCoins = setup.coinsAvailable,
                              .dropsGems = setup.gemsAvailable && _isCampaign() && !_isReplay};
    // The field comes before the objects below because they are built on it, and the HUD before
    // the input for the same reason.
    _field = std::make_unique<Battlefield>(*this, _tweens, _gameMode, terms);
    _hud = std::make_unique<Hud>(*_field, _gameMode);
    _input = std::make_unique<PlayerInput>(*_field, *_hud);
    _overlays = std::make_unique<Overlays>(*this, _tweens, _gameMode, _isReplay);
    _areaEffects = std::make_unique<AreaEffects>(*_field);
    _collisionRules = std::make_unique<CollisionRules>(*_field, *_areaEffects);
    _enemyDeeds = std::make_unique<EnemyDeeds>(*_field, _outcome);
    _specials = std::make_unique<Specials>(*_field);
    _bonusTimers = std::make_unique<BonusTimers>(*_field);
    _script = std::make_unique<LevelScript>(*_field, _outcome, _isCampaign(),
                                            [this](const std::string& name) { _scriptAddTutorial(name); });

    _hud->pauseButton().addEventListener(Global::EVENT_PIXELBUTTON_CLICK, this, &Game::_addSystemMenu);
    // A battle may have no special button. The weapons menu opens only through it, so _useSpecial
    // can rely on the button being there.
    if (SpecialMenuButton* button = _hud->specialButton())
        button->addEventListener(Global::EVENT_SPECIALBUTTON_CLICK, this, &Game::_addSpecialWeaponsMenu);
    _fadeIn([this] { _onFadeIn(); });
}

void Game::destroy() {
    // Keeps any further frame from moving the battle on while the section is being taken down.
    _paused = true;
    Medals::forceSaveMedals();
    Log::flushHitLog();
}

// The flags alone decide, whatever ended the battle: with one flag left it is passed, with none it
// is not.
bool Game::levelPassed() const {
    return gameOver() && !_field->flags.list().empty();
}

bool Game::_isCampaign() const {
    return _gameMode == Global::MODE_CAMPAIGN;
}

// The winnings are zeroed and saved as they are taken, so they are paid once. With 40 waiting, the
// first battle starts with 40 and a restart with 0. A skirmish leaves them for the next campaign
// battle.
int Game::_takeMinigameWinnings() const {
    const int winnings = Settings::preCoins();
    if (!_isCampaign() || winnings <= 0)
        return 0;
    Settings::setPreCoins(0);
    Settings::saveGame();
    return winnings;
}

void Game::_onFadeIn() {
    _setControls(true);
    _script->goOn();
}

void Game::_main() {
    if (!_paused) {
        _updateActors();
        _updateDisplays();
        _stepPhysics();
        _runTimers();
    }
    // Outside the check, because menus and tutorials have to work while the battle is paused.
    _overlays->update();
    Section::_main();
}

void Game::_updateActors() {
    Battlefield& field = *_field;
    field.horde.update([this](const Enemy& burning) { _areaEffects->burnNearbyEnemies(burning); });
    field.rocks.update(field.horde);
    field.payout.update(_input->finger());
    _hud->updateWeaponSlots();
    field.missiles.updateArrows();
    field.flags.update(field.blessings.isActive(Blessing::Flags));
    field.drifters.updateDevices();
    field.bursts.debris().update();
    field.effects.updateScoreMultipliers();
    _input->updateAim();
    field.defenders.update(field.blessings);
    field.drifters.updateFairies();
    // Comes after the flags and the defenders, so that both have read the blessings before this
    // changes them.
    field.blessings.update();
    field.effects.updateClips();
    field.missiles.updateElectricBalls();
}

void Game::_updateDisplays() {
    _hud->update();
    _field->banners.update();
    _field->scene.background.updateBackground();
}

void Game::_stepPhysics() {
    // Done before the step, so the pictures show where the last step left the bodies, along with
    // any moves the actors have made since.
    _field->space.updateGraphics();
    _field->space.step(Global::TIMEDELTA);
    _field->missiles.rotateArrows();
}

// The checks for the end go on every frame, even once the battle is over, and _triggerGameOver
// turns away the repeats. If the last enemy and the last flag go in the same frame, the check for
// the enemies comes first, so the controls stay on, yet levelPassed() is false as no flag is left.
void Game::_runTimers() {
    _script->countWaves();
    if (_script->hasRunOut() && _field->horde.livingCount() == 0)
        _triggerGameOver(false);
    _script->countEndlessStream();
    if (_field->flags.list().empty())
        _triggerGameOver(true);
    if (_outcome.countDown())
        _addGameOverMenu();
    _specials->update();
    // The death of a boss ends the battle even if other enemies are still standing.
    if (_field->horde.bossDead()) {
        _script->stopRepeat();
        _triggerGameOver(false);
    }
    if (!gameOver())
        _bonusTimers->update();
    _script->checkWaitClear();
    _outcome.tickClock();
}

void Game::_setControls(bool on) {
    _controlsOn = on;
    if (on) {
        _input->enableControls();
        _hud->enableControls();
        _field->defenders.enableControls();
    } else {
        _input->disableControls();
        _hud->disableControls();
        _field->defenders.disableControls();
    }
}

void Game::_pause() {
    _paused = true;
    _setControls(false);
}

void Game::_unPause() {
    _paused = false;
    _setControls(true);
}

void Game::_triggerGameOver(bool lost) {
    if (!_outcome.decide())
        return;
    _field->missiles.removeAllElectricBalls();
    // A winner keeps the controls, to sweep up the last coins.
    if (lost)
        _setControls(false);
}

void Game::_leave(std::string_view nextAction) {
    // Stored before the fade, for Main to read when the section exits.
    _nextAction = nextAction;
    Audio::fadeMusic();
    _fadeOutAndExit();
}

void Game::_scriptAddTutorial(std::string_view name) {
    _pause();
    _overlays->addTutorial(name, [this] {
        // The pause is lifted before the script goes on, because its next step may be another
        // tutorial. In the other order this would undo the pause that the new tutorial had just
        // set.
        _unPause();
        _script->goOn();
    });
}

void Game::_addSystemMenu() {
    _pause();
    _overlays->addSystemMenu(secondsElapsed(), [this](std::string_view choice) {
        // Any choice but resuming leaves the battle, which stays paused while it fades out.
        if (choice != Global::NEXTACTION_RESUME)
            return _leave(choice);
        _nextAction.clear();
        _unPause();
    });
}

void Game::_addSpecialWeaponsMenu() {
    _pause();
    _overlays->addSpecialWeaponsMenu(_field->setup.availableSpecial, [this](std::string_view weapon) {
        // An empty name means that the menu was closed without a choice. The battle resumes either
        // way.
        if (weapon.empty())
            trace("Resume without using special weapon");
        else
            _useSpecial(weapon);
        _unPause();
    });
}

void Game::_useSpecial(std::string_view weapon) {
    const int cost = Global::special(weapon).cost;
    _hud->specialButton()->resetCharge();
    _specials->trigger(weapon);
    Settings::useGems(cost);
    trace("Use special weapon - " + std::string(weapon) + " at a cost of " + std::to_string(cost) + " gems");
}

void Game::_addGameOverMenu() {
    // A winner has kept the controls until now, so they are taken away here.
    _setControls(false);
    _overlays->addGameOverMenu(*_field, secondsElapsed(), [this](std::string_view choice) { _leave(choice); });
}
