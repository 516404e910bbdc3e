/*
 * Plays small hand-written tutorial scripts on a card and checks the pictures, heading and traces
 * they leave. Card builds the XML, hands it to the bench and subscribes the tutorial to the frame
 * event, so that advancing the game's clock runs the steps. The tests then look at the stage at
 * chosen moments, which makes the expected values depend on 60 frames to the second.
 */
#include "panels/Tutorial.h"

#include "PanelBench.h"
#include "engine/assets/AssetStore.h"
#include "engine/display/TextField.h"

namespace {

// Keeps the document's text for as long as the game reads it.
struct Script {
    std::string xml;
};

// A card that runs the steps. Its one picture is called "dot".
struct Card : Script, PanelBench {
    // Bases are built in the order they are listed, so the text in Script is complete before
    // PanelBench gets a view of it, and it outlives the game on the way out. Swapping the two
    // bases would break both.
    Card(const std::string& repeat, const std::string& steps, std::string_view id = "card")
        : Script{"<levelData chapter='1'><tutorial id='card' title='The#Title' repeat='" + repeat + "'><actionlist>" +
                 steps + "</actionlist></tutorial></levelData>"},
          PanelBench({.levelData1 = xml}) {
        AssetStore& assets = AssetStore::get();
        // The picture borrows the file of the store's first page, so the test needs no art of its
        // own. It has to be registered before the tutorial is raised and looks it up.
        assets.loadPicture("tutorial/dot", std::string(assets.pages().front().path));
        everyFrame(raise<Tutorial>(Global::EVENT_EXIT_TUTORIAL, id, Global::MODE_CAMPAIGN), &Tutorial::updateTutorial);
    }

    DisplayObject* dot() const { return find("tutorial/dot"); }
};

TEST(Tutorial, MovesTheLatestPictureOfANameAndStartsOverWithItsTitle) {
    Card card("y", R"(<action type="addimage" name="dot" xp="10" yp="20"/>
        <action type="addimage" name="dot" xp="30" yp="20" scale="2.7"/>
        <action type="rotateimage" name="dot" rot="1"/>
        <action type="moveimage" name="dot" xp="50" yp="40" time="1"/>
        <action type="removeimage" name="dot"/>
        <action type="text" info="Now this"/>
        <action type="wait" time="1"/>)");
    // Halfway through the one-second move from 30 to 50 gives 40. The scale of 2.7 comes out as 2,
    // so the fraction is dropped.
    card.seconds(0.5);
    EXPECT_NEAR(card.dot()->x(), 40, 1e-6);
    EXPECT_EQ(card.dot()->scaleX(), 2);
    EXPECT_EQ(card.dot()->rotation(), 1);

    // At 1.5 seconds the later picture has been removed, so dot() finds the first one, still at
    // 10, 20 within a picture area that starts at 191, 92.
    card.seconds(1);
    EXPECT_EQ(card.dot()->localToGlobal({}), (Point{191 + 10, 92 + 20}));
    EXPECT_TRUE(card.shows("Now this"));

    // The move and the wait take 2 seconds together, so at 2.1 the script has restarted. Exactly
    // two pictures means the earlier round's were cleared.
    card.seconds(0.6);
    EXPECT_TRUE(card.shows("The\nTitle"));
    EXPECT_EQ(card.dot()->parent()->numChildren(), 2);
}

TEST(Tutorial, AFlashFlipsOnItsIntervalAndEndsShown) {
    Card card("n", R"(<action type="addimage" name="dot" visible="n"/>
        <action type="flashimage" name="dot" time="0.75" interval="0.25"/>
        <action type="text" info="Done"/>)");
    // The picture starts hidden, and a change in what dot() finds marks a flip. Intervals of 0.25
    // seconds are 15 frames: shown at 15, hidden at 30, shown at 45, where 0.75 seconds end and
    // the next step runs at once.
    std::vector<int> flips;
    for (int frame = 1; frame <= 120; ++frame) {
        const DisplayObject* before = card.dot();
        card.frames();
        if (card.dot() != before)
            flips.push_back(frame);
        EXPECT_EQ(card.shows("Done"), frame >= 45);
    }
    EXPECT_EQ(flips, (std::vector{15, 30, 45}));
}

TEST(Tutorial, FaultyStepsArePassedOverAndARepeatWithoutAWaitRunsOnce) {
    // No step here takes any time: the timed ones name a picture that does not exist, and the
    // capitals keep WAIT from being recognised. Repeating such a script would never let a frame
    // finish.
    Card card("y", R"(<action type="moveimage" name="nobody" time="1"/>
        <action type="flashimage" name="nobody" time="1"/>
        <action type="removeimage" name="nobody"/>
        <action type="WAIT" time="1"/>
        <action type="addimage" name="missing"/>
        <action type="text" info="Gone soon"/>
        <action type="text"/>
        <action type="addimage" name="dot"/>)");
    card.seconds(2);
    // A text without words empties the heading and its shadow.
    const std::vector<TextField*> headings = card.all<TextField>();
    ASSERT_EQ(headings.size(), 2);
    for (const TextField* heading : headings)
        EXPECT_EQ(heading->text(), "");
    EXPECT_EQ(card.dot()->parent()->numChildren(), 1);
    for (const char* line : {"Script command 'WAIT' not recognised!", "tutorial/missing", "empty text"})
        EXPECT_TRUE(card.platform.traced(line)) << line;
}

TEST(Tutorial, ClosesOnceEvenWhenMissingOrWithAPictureOverTheButton) {
    for (const std::string_view id : {"card", "no such card"}) {
        // The picture's origin lands at 191 + 280 = 471, 92 - 20 = 72, over the close button. An
        // unknown id must still give a card that can be closed.
        Card card("n", R"(<action type="addimage" name="dot" xp="280" yp="-20"/>)", id);
        card.hammer(card.middleOf(card.CLOSE));
        EXPECT_EQ(card.panelExits, 1) << id;
    }
}

} // namespace
