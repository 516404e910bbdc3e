#pragma once

#include <string>
#include <string_view>

// How a battle ended.
struct BattleEnd {
    bool passed = false;
    int score = 0;
    int flagsAtStart = 0;
    int flagsLost = 0;
    int coins = 0;
    int seconds = 0;
    std::string gameMode;
    bool isReplay = false;
};

// What a finished battle is worth, and what it changes in the player's state. The results screen shows it and asks the
// questions; everything that is stored, saved or awarded goes through here.
class BattleResult {
public:
    enum class Kind { Pass, Fail, Skirmish };

    // A way of leaving the results screen, and the question that confirms it.
    struct WayOut {
        std::string_view question;
        std::string_view action;
        bool saves = false;
    };

    // Compares the battle with the stored best, so it must come before anything is stored.
    explicit BattleResult(BattleEnd end);

    const BattleEnd& end() const { return _end; }
    Kind kind() const;
    int level() const { return _level; }
    int flagsRemaining() const { return _end.flagsAtStart - _end.flagsLost; }
    int finalScore() const;
    int rating() const;
    bool isFirstWin() const { return kind() == Kind::Pass && !_end.isReplay; }
    bool isNewRecord() const { return _newRecord; }
    // A skirmish's best time before this run, in seconds.
    int previousBest() const { return _previousBest; }
    bool gemsAvailable() const { return _gemsAvailable; }
    bool earnsGem() const;
    bool offersWeaponSelection() const { return _offersWeaponSelection; }

    WayOut quit() const;
    WayOut restart() const;
    WayOut restartWithNewWeapons() const;

    // Stores what must outlast the screen however it is left: a first win, or a skirmish record.
    void secure() const;
    void awardMilestoneMedal() const;
    // Opens the skirmish that this level names. Returns its id, or nothing if there was none to open.
    std::string_view unlockSkirmish() const;
    // For a way out that saves. A first win moves the campaign on, unless the action is a restart.
    void saveProgress(std::string_view action) const;

private:
    bool _winIsWorthSaving() const { return kind() == Kind::Pass && (!_end.isReplay || _newRecord); }
    void _storeStatistics() const;

    BattleEnd _end;
    int _chapter;
    int _level;
    bool _gemsAvailable = true;
    bool _offersWeaponSelection = true;
    bool _newRecord = false;
    int _previousBest = 0;
};
