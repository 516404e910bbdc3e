/*
 * Extends the battle fixture with exact timing and with a tally of enemy events. Listeners set up
 * in the constructor raise the counts, and the waiting helpers step the battle until a condition
 * or a count changes.
 */
#pragma once

#include "data/Global.h"
#include "support/BattleFixture.h"

#include <gtest/gtest.h>

// A battle that keeps count of what its enemies do.
class EnemyWatch : public BattleFixture {
public:
    explicit EnemyWatch(const TestLevel& level = {}) : BattleFixture(level) {
        using namespace Global;
        // Events outside this list are not tallied, so their count stays 0 and waiting for the
        // next one ends in -1.
        for (const std::string_view deed :
             {EVENT_ENEMY_SUCCEEDED, EVENT_ENEMY_WALKED_OFF_SCREEN, EVENT_ENEMY_FIRE_ARROW, EVENT_ENEMY_LANDED,
              EVENT_ENEMY_SNATCHFLAG, EVENT_ENEMY_FIREELECTRICBALLATFLAG, EVENT_GROUNDSHAKE, EVENT_ADD_ZOMBIE_SPELL,
              EVENT_GOBLINKING_GLASSSMASH})
            game.addEventListener(deed, &game, [this](Event& event) { ++_deeds[event.type()]; });
    }

    int count(std::string_view deed) { return _deeds[deed]; }

    // -1 when it does not happen in time.
    int framesUntil(const std::function<bool()>& happened, int limit = 100 * Global::STAGE_FPS) {
        // Tests before it steps, so 0 means that the condition held already.
        for (int frame = 0; frame <= limit; ++frame, frames())
            if (happened())
                return frame;
        return -1;
    }

    int framesUntilNext(std::string_view deed) {
        return framesUntil([&, before = count(deed)] { return count(deed) > before; });
    }

    int framesUntilWarning(Enemy& enemy) {
        return framesUntil([&] { return enemy.look().exclamation(); });
    }

    void kill(const Enemy& enemy) { Horde::kill(field.horde.list().actorOf(enemy)); }

private:
    // The keys are views, so the names behind them must outlive the map.
    std::map<std::string_view, int> _deeds;
};
