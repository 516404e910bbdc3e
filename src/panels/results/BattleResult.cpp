/*
 * Works out what a finished battle is worth and writes it to the player's settings, medals and
 * cloud copy. The constructor compares the battle with the stored best and keeps the verdict, so
 * later storing does not change it. After that, secure() stores what must not wait for a choice,
 * while quit(), restart() and restartWithNewWeapons() describe the exits and say whether each
 * should be followed by saveProgress(). A campaign battle and a skirmish keep separate statistics
 * and have different ideas of a record: fewer flags lost against a longer time.
 */
#include "panels/results/BattleResult.h"

#include "data/Levels.h"
#include "data/Maths.h"
#include "data/ScreenWords.h"
#include "engine/core/Numbers.h"
#include "engine/core/Trace.h"
#include "services/GS.h"
#include "services/Medals.h"
#include "services/Settings.h"

namespace {

struct Milestone {
    int level;
    std::string_view medal;
};
constexpr int MILESTONE_CHAPTER = 1;
constexpr Milestone MILESTONES[] = {{1, "END1"}, {25, "END25"}, {50, "ZOMBIES"}, {100, "END100"}};

} // namespace

BattleResult::BattleResult(BattleEnd end)
    : _end(std::move(end)), _chapter(Settings::chapterID()), _level(Settings::levelID()) {
    const BattleSetup& setup = Global::battleSetup(_end.gameMode);
    _offersWeaponSelection = setup.offersWeaponSelection();
    if (kind() == Kind::Skirmish) {
        _previousBest = Settings::getSkirmishTime(_end.gameMode);
        // Equalling the old time is no record: 90 seconds against a best of 90 leaves this false.
        _newRecord = _end.seconds > _previousBest;
        // A skirmish keeps _gemsAvailable at its default of true. It still cannot earn a gem, as
        // earnsGem() asks for a first win in the campaign.
        return;
    }
    _gemsAvailable = setup.gemsAvailable;
    // Compares ratings, not flags, so losing one flag fewer is a record only if it lifts the
    // rating. A first win has nothing to beat and leaves _newRecord false.
    if (_end.isReplay)
        _newRecord = rating() > Global::getRating(setup.flagCount(), Settings::getFlagsLost(_chapter, _level));
}

BattleResult::Kind BattleResult::kind() const {
    if (_end.gameMode != Global::MODE_CAMPAIGN)
        return Kind::Skirmish;
    return _end.passed ? Kind::Pass : Kind::Fail;
}

int BattleResult::finalScore() const {
    // The factors of 1.0 turn the products into doubles, so a large count is not multiplied as an
    // int.
    return toInt(_end.score + 1.0 * _end.coins * Global::COIN_SCORE + 1.0 * flagsRemaining() * Global::FLAG_SCORE);
}

int BattleResult::rating() const {
    return Global::getRating(_end.flagsAtStart, _end.flagsLost);
}

bool BattleResult::earnsGem() const {
    return isFirstWin() && _gemsAvailable && rating() >= Global::BEST_RATING;
}

BattleResult::WayOut BattleResult::quit() const {
    if (_winIsWorthSaving())
        return {"Are you sure you want to save your progress and exit to the main menu?", Global::NEXTACTION_QUIT,
                true};
    return {"Are you sure you want to exit to the main menu?", Global::NEXTACTION_QUIT};
}

BattleResult::WayOut BattleResult::restart() const {
    constexpr auto action = Global::NEXTACTION_RESTART;
    if (_winIsWorthSaving())
        return {"Are you sure you want to save your progress and restart this level?", action, true};
    if (kind() == Kind::Skirmish)
        return {"Are you sure you want to restart?", action};
    return {"Are you sure you want to restart this level?", action};
}

BattleResult::WayOut BattleResult::restartWithNewWeapons() const {
    constexpr auto action = Global::NEXTACTION_RESTARTNEWWEAPONS;
    if (_winIsWorthSaving())
        return {"Save your progress and restart this level with a new selection of weapons?", action, true};
    if (kind() == Kind::Pass)
        return {"Are you sure you want to restart this level with with a new selection of weapons?", action};
    if (kind() == Kind::Fail)
        return {"Are you sure you want to restart this level with a new selection of weapons?", action};
    // Passes and failures have returned by now, so _newRecord here can only mean a skirmish's
    // survival time.
    if (_newRecord)
        return {"Are you sure you want to save your progress and restart with a new selection of weapons?", action,
                true};
    return {"Are you sure you want to restart with a new selection of weapons?", action};
}

void BattleResult::secure() const {
    if (kind() != Kind::Skirmish)
        Medals::checkCampaignCompletionState(_chapter);
    // A replay that beats its old rating is not stored here; it waits for an exit that saves. The
    // load point and statistics are set ahead of saveGame() so that the save includes them.
    if (isFirstWin()) {
        Settings::setLoadPoint(Global::SECTION_POSTCUTSCENE);
        _storeStatistics();
        Settings::saveGame();
        GS::synchAllDataToCloud();
    } else if (kind() == Kind::Skirmish && _newRecord) {
        _storeStatistics();
        Settings::saveGame();
    }
}

void BattleResult::awardMilestoneMedal() const {
    if (_chapter != MILESTONE_CHAPTER)
        return;
    for (const Milestone& milestone : MILESTONES)
        if (milestone.level == _level)
            Medals::awardStaticMedal(Global::MODE_CAMPAIGN, milestone.medal);
    if (_level == Global::getNoOfLevels(_chapter))
        trace("This is the last level on campaign 1. Check to see if player has all medals before awarding with "
              "COMPLETIONIST");
}

std::string_view BattleResult::unlockSkirmish() const {
    const std::string& mode = Global::levelSetup(_chapter, _level).unlockedSkirmish;
    // A mode that is already open also gives an empty result, so winning the level again does not
    // announce it twice.
    if (mode.empty() || Settings::isModeUnlocked(mode))
        return {};
    Settings::unlockMode(mode);
    Settings::saveGame();
    return mode;
}

void BattleResult::saveProgress(std::string_view action) const {
    // The gem is paid for continuing only. Quitting or restarting after the same win stores the
    // statistics without it.
    if (action == Global::NEXTACTION_CONTINUE && earnsGem())
        Settings::addGems(1, false);
    _storeStatistics();
    // A restart must leave the campaign where it is: winning level 7 and restarting plays level 7
    // again, while continuing or quitting moves on. A replay moves nothing, since its level was
    // already passed.
    if (isFirstWin() && (action == Global::NEXTACTION_CONTINUE || action == Global::NEXTACTION_QUIT))
        Settings::incrementLevel(_chapter);
    Settings::saveGame();
    GS::synchAllDataToCloud();
}

void BattleResult::_storeStatistics() const {
    if (kind() == Kind::Skirmish)
        Settings::setSkirmishStats(_end.gameMode, finalScore(), _end.seconds);
    else
        Settings::setStats(_chapter, _level, finalScore(), _end.flagsLost, _end.seconds);
}
