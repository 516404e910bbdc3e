/*
 * Opens the medals menu and the screen of tiles behind each group, first with a small hand-written
 * set of medals and then with the full set. Modes are unlocked, medals awarded and counters
 * written before the menu is raised, so it opens on a finished state. The first test checks which
 * words and figures appear, the second whether they fit and can be scrolled into view.
 */
#include "panels/medals/MedalsMenu.h"

#include "PanelBench.h"
#include "data/Levels.h"
#include "data/MedalData.h"
#include "engine/display/Quad.h"
#include "panels/medals/MedalButton.h"
#include "panels/medals/MedalInfo.h"
#include "panels/medals/MedalsScreen.h"
#include "services/Log.h"
#include "services/Medals.h"

using namespace Global;

namespace {

void openMedals(PanelBench& game) {
    game.everyFrame(game.raise<MedalsMenu>(EVENT_EXIT_MEDALSMENU), &MedalsMenu::updateMedalsMenu);
}

// One medal of four is won, hence 25%. Three are secret: the won one and the begun one count as
// unlocked, while the untouched one shows only "Secret Medal". The counter at 7 of 20 gives 35%. A
// condition that ends in a word has no number to fill in, so its text reads 0. The locked mode
// gets no button, which leaves three for four groups.
TEST(MedalsMenu, ShowsWhatIsWonUnderWayAndStillSecret) {
    PanelBench game({.medalData = R"(<medalData>
        <medals group="UNIVERSAL_MEDALS" id="um" name="Universal"/>
        <medals group="MODE_CAMPAIGN1" id="ca1" name="Campaign">
          <medal id="WON" name="Won" condition="end#1" value="3" info="" secret="y"/>
          <medal id="BEGUN" name="Begun" condition="burn#20" value="1" info="Burn #COUNT#!" secret="y"/>
          <medal id="HIDDEN" name="Hidden" condition="slow#20" value="1" info="Slow them" secret="y"/>
          <medal id="OPEN" name="Open" condition="kill#standard" value="1" info="Kill #COUNT#!"/></medals>
        <medals group="MODE_UNDEAD" id="un" name="Undead"/>
        <medals group="MODE_ASSAULT" id="as" name="Assault"/></medalData>)"});
    Settings::unlockMode(MODE_ASSAULT);
    Medals::awardStaticMedal(MODE_CAMPAIGN, "WON");
    // The key joins the group's id to the event named in the medal's condition, here burn, and the
    // value is the progress so far.
    Log::writeMedalValueFromDB("ca1#burn", 7);
    openMedals(game);
    EXPECT_EQ(game.all<MedalButton>().size(), 3u);
    EXPECT_FALSE(game.shows("Undead"));
    EXPECT_TRUE(game.shows("25%"));

    game.tapTogether(game.middleOf("Campaign"), game.middleOf("Assault"));
    game.seconds(1);
    EXPECT_EQ(game.all<MedalsScreen>().size(), 1u);
    for (const char* shown : {"earned 1 of 4 medals and unlocked 2 of 3 secret medals", "gold-medal", "ribbon-ca1",
                              "Burn 20!", "35%", "Secret Medal", "Kill 0!"})
        EXPECT_TRUE(game.shows(shown)) << shown;
    for (const char* hidden : {"Hidden", "Slow them", "Swipe"})
        EXPECT_FALSE(game.shows(hidden)) << hidden;

    // The taps that follow the first must not fall through and close the menu underneath, so no
    // exit is counted and another group can still be opened.
    game.hammer(game.middleOf(game.CLOSE));
    game.seconds(0.25);
    EXPECT_EQ(game.panelExits, 0);
    game.press("Assault");
    game.seconds(1);
    EXPECT_TRUE(game.shows("earned 0 of 0 medals"));
}

TEST(MedalsMenu, EveryTileFitsItsWordsAndTheLastCanBeFlungIntoView) {
    PanelBench game({}, 512);
    for (const ModeRow& mode : skirmishModes())
        Settings::unlockMode(mode.id);
    // One event for every medal is enough to bring the secret ones into the open, so that their
    // real names and descriptions are measured and not the placeholder.
    for (const MedalGroupRow& group : getMedalGroups())
        for (const MedalRow& medal : group.medals)
            Log::writeMedalValueFromDB(Log::getConditionEvent(medal.fullCondition), 1);
    openMedals(game);

    for (const MedalButton* button : game.all<MedalButton>()) {
        game.tap(*button);
        game.seconds(1);
        EXPECT_EQ(game.overflowingTexts(), std::vector<std::string>{});
        // Flings the list upwards by 200 in four moves and gives it two seconds to settle. The
        // tile checked must then lie wholly between 74 and 340, so no medal is left out of reach.
        game.drag({256, 300}, {256, 100}, 4);
        game.seconds(2);
        const Rect last = game.find<MedalInfo>()->stageBounds();
        EXPECT_TRUE(last.y > 74 && last.bottom() < 340) << button->groupID();
        // Only a list that asks for a swipe has a side bar, and after the fling its marker must
        // have reached the bottom.
        if (game.shows("Swipe")) {
            EXPECT_EQ(game.find<Quad>()->stageBounds().bottom(), 339) << "the side bar's marker";
        }
        game.press(game.CLOSE);
        game.seconds(0.25);
    }
}

} // namespace
