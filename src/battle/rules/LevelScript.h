#pragma once

#include "data/Scripts.h"

#include <functional>
#include <span>

class Outcome;
struct Battlefield;

// Plays a level's list of actions, one at a time: waves of goblins, waits, tutorials, fairies and the boss warning.
// Once the game is over it starts nothing new, but a wave that is under way keeps coming.
class LevelScript {
public:
    // Whoever shows the card calls goOn when it has closed.
    using ShowTutorial = std::function<void(const std::string& name)>;

    LevelScript(Battlefield& field, const Outcome& outcome, bool isCampaign, ShowTutorial showTutorial);

    // Starts the next action; the first call starts the script.
    void goOn();

    // The three counts of a running frame, in their order.
    void countWaves();
    void countEndlessStream();
    void checkWaitClear();

    // The waves that accompany a boss end with him.
    void stopRepeat();
    // A campaign level has no more to send.
    bool hasRunOut() const { return _hasRunOut; }

private:
    using Kind = LevelAction::Kind;

    // False for an action that is over as soon as it has begun.
    bool _start(const LevelAction& action);
    bool _isRunning(Kind kind) const { return _running && _running->kind == kind; }
    void _count(Kind kind);
    bool _hasMoreToSpawn() const;
    void _prepareSpawn();
    int _drawWait() const;

    Battlefield& _field;
    const Outcome& _outcome;
    bool _isCampaign;
    ShowTutorial _showTutorial;
    std::span<const LevelAction> _actionsLeft;
    bool _hasRunOut = false;

    const LevelAction* _running = nullptr;
    // In frames.
    int _timer = 0;
    int _spawned = 0;
    std::string_view _nextEnemy;
    std::string_view _nextEnemySide;
};
