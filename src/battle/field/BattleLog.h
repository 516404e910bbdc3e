#pragma once

#include "services/Log.h"

class Rock;

// The battle's pen for the event log, from which medals are won. It signs each entry with the game mode.
class BattleLog {
public:
    explicit BattleLog(std::string_view gameMode) : _gameMode(gameMode) {}

    void add(const std::vector<Log::Word>& words) const { Log::addEvent(_gameMode, words); }
    void use(std::string_view weapon) const { add({Log::USE, weapon}); }
    void get(std::string_view pickup, int count) const { add({Log::GET, pickup, count}); }

    // `deed` is one of the log's event words.
    void byRock(std::string_view deed, std::string_view target, const Rock& rock) const;
    void byArrow(std::string_view deed, std::string_view target) const;
    void combo(std::string_view target, const Rock& rock) const;

private:
    std::string _gameMode;
};
