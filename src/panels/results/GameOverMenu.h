#pragma once

#include "data/ScreenWords.h"
#include "panels/Panel.h"
#include "panels/StarBursts.h"
#include "panels/results/BattleResult.h"
#include "panels/results/LeftOvers.h"
#include "panels/results/ScoreTally.h"

class AdGoblin;
class FreeGemScreen;
class ResultsBanner;

// The results screen, laid over the battle when a level is won or lost or a skirmish is over. It arranges the banner,
// the tally and the ways on, and leaves what they mean to BattleResult. It brings its own dark screen and ends with
// EVENT_EXIT_MENU.
class GameOverMenu : public Panel {
public:
    // A first win or a skirmish record is saved here and now.
    GameOverMenu(bool passed, int score, int flagsAtStart, int flagsLost, int coins, int seconds,
                 std::string_view gameMode, bool isReplay);

    void updateGameOverMenu();
    std::string_view nextAction() const { return _nextAction; }

private:
    void _init() override;
    void _setControls(bool on) override;

    void _buildPassScreen();
    void _buildFailScreen();
    void _buildSkirmishScreen();
    TextField* _addScoreText(std::string_view text, double top);
    LeftOvers* _addLeftOvers(LeftOvers::Kind kind, int count, double left, double right, double top);
    void _startTally(TextField& text, LeftOvers* coins, LeftOvers* flags);
    void _announceMode(std::string_view mode);

    // Returns where the first button stands.
    Rect _addButtonRow(double top);
    PixelButton* _addWayOut(std::string_view icon, BattleResult::WayOut wayOut);
    PixelButton* _addShareButton();
    Tween& _flyIn(PixelButton* button, Point from);
    void _continue();
    void _share();
    void _offerFreeGems();

    BattleResult _result;
    std::string_view _nextAction = Global::NEXTACTION_RESUME;
    StarBursts _stars{*this};
    std::optional<ScoreTally> _tally;
    ResultsBanner* _banner = nullptr;
    int _buttonsFlownIn = 0;

    AdGoblin* _adGoblin = nullptr;
    Handle<FreeGemScreen> _freeGemScreen;
    bool _adRewardSuccessful = false;
};
