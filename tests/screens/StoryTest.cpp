/*
 * Plays cutscenes and letters from a small level document and checks what is on the stage, what
 * sounds and what is saved at given frames. The fixture sets the level, shows the screen on a
 * cleared stage and leaves it through the continue button. Exits and sounds add up over a whole
 * test, while the stage is emptied at each open(). Scenes come from the cutscene elements that a
 * level names, letters from the level's own intro and postnote.
 */
#include "data/ScreenWords.h"
#include "engine/display/Quad.h"
#include "engine/display/TextField.h"
#include "screens/Cutscene.h"
#include "screens/Letter.h"
#include "services/Settings.h"
#include "services/SoundNames.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

constexpr std::string_view CONTINUE = "buttons/buttonicon-continue";

// The faulty scene collects steps that cannot be carried out, and level 3 names a scene that does
// not exist. The flash is given both as "Y" and as "y".
constexpr std::string_view STORY = R"(<levelData chapter="1">
  <level id="1">
    <precutscene id="show"/><postcutscene id="short"/>
    <intro to="loveisabel" from="loveedmund" music="MUSICIsabelsSong" note="One#two"/>
  </level>
  <level id="2">
    <precutscene id="faulty"/>
    <intro to="nobody" from="alexander" note="Orders"/>
    <postnote to="edmund" from="goblinking" note="Afterwards"/>
  </level>
  <level id="3"><precutscene id="absent"/></level>
  <level id="4"/>
  <cutscene id="show" music="MUSICMainTheme"><actionlist>
    <action type="image" name="misc/main-logo" fadein="1.5" flash="Y"/>
    <action type="text" text="Ten#letter"/>
    <action type="sfx" name="SFXPop"/>
    <action type="image" name="misc/menu-castle" flash="y"/>
    <action type="removetext"/>
    <action type="music" name="_SILENCE"/>
    <action type="wait" time="1"/>
  </actionlist></cutscene>
  <cutscene id="short"><actionlist><action type="text" text="A"/><action type="text" text="Won"/></actionlist></cutscene>
  <cutscene id="faulty"><actionlist>
    <action type="removetext"/>
    <action type="image" name="misc/main-logo"/>
    <action type="dance"/>
    <action type="text" text=""/>
    <action type="image" name="lost" fadein="5"/>
    <action type="wait"/>
  </actionlist></cutscene>
</levelData>)";

struct Story : testing::Test {
    template <class Screen>
    void open(int level, bool post = false) {
        game.stage().removeChildren();
        Settings::setLevelID(level);
        game.show<Screen>(post, Global::MODE_CAMPAIGN);
    }

    // Both taps land where the button stood.
    void leaveWithADoubleTap() {
        const int exits = game.exits();
        // The button's place is taken while it is there, because later touches must land on the
        // same spot even if it has gone.
        ASSERT_TRUE(game.runUntil([&] { return game.shows(CONTINUE); }, 5));
        const Point button = game.find(CONTINUE)->stageBounds().centre();
        // One finger rests on the button while another taps it, then both act again: four chances
        // to leave, of which one may count.
        game.touch(TouchPhase::Began, button, 1);
        game.tap(button);
        game.frames(10);
        game.touch(TouchPhase::Ended, button, 1);
        game.tap(button);
        game.seconds(2);
        EXPECT_EQ(game.exits(), exits + 1);
        // Both numbers run from the start of the test, so each exit must have had exactly one
        // click.
        EXPECT_EQ(game.platform.sound.timesPlayed(Audio::SFX_BUTTONCLICK), game.exits());
    }

    const TextField& text() const { return *game.find<TextField>(); }

    Harness game{{.documents = {.levelData1 = STORY}}};
};

TEST_F(Story, ACutscenePerformsItsScriptAtItsOwnPace) {
    open<Cutscene>(1);
    EXPECT_EQ(game.platform.sound.music, Audio::MUSIC_MAINTHEME);
    game.seconds(0.5 + 0.75);
    // The fade starts after half a second; 0.75 of its 1.5 seconds gives an alpha of 0.5.
    EXPECT_NEAR(game.find("misc/main-logo")->alpha(), 0.5, 0.001);
    EXPECT_FALSE(game.find<Quad>()) << "a fade-in takes the place of a flash";

    game.seconds(0.75);
    game.tap({300, 200});
    // The tap before this must not hurry the writing: nine of the ten characters stand after 28
    // frames, the tenth comes with the next.
    game.frames(28);
    EXPECT_EQ(text().text(), "Ten#lette");
    EXPECT_EQ(game.platform.sound.timesPlayed(Audio::SFX_POP), 0);
    game.frames();
    EXPECT_EQ(text().text(), "Ten#letter");
    // Steps that take no time follow in the very frame that ends the text: the sound, the new
    // picture and its white flash.
    EXPECT_EQ(game.platform.sound.timesPlayed(Audio::SFX_POP), 1);
    EXPECT_FALSE(game.shows("misc/main-logo"));
    EXPECT_TRUE(game.shows("misc/menu-castle"));
    EXPECT_EQ(game.pixel(5, 380), 0xFFFFFFu);

    game.seconds(0.5);
    EXPECT_FALSE(game.find<TextField>());
    EXPECT_EQ(game.platform.sound.music, "");
    // 30 frames are gone since the last letter; the wait of one second ends on the 60th after
    // them, not on the 59th.
    game.frames(59);
    EXPECT_FALSE(game.shows(CONTINUE));
    game.frames();
    EXPECT_TRUE(game.shows(CONTINUE));

    leaveWithADoubleTap();
    // A scene before a level leaves no save behind.
    EXPECT_FALSE(Settings::doesLocalSaveExist());
}

TEST_F(Story, TheSceneAfterAWinIsThatOfTheLevelWonAndMovesTheLoadPointOn) {
    // A game closed on the first results screen comes back still at level 1.
    for (const int level : {2, 1}) {
        // At level 2 the level won is the one before it, and level 1 counts as itself, so both
        // runs play "short".
        Settings::setLoadPoint(Global::SECTION_POSTCUTSCENE);
        open<Cutscene>(level, true);
        game.seconds(1);
        // The second text takes the place of "A" instead of joining it.
        EXPECT_EQ(game.all<TextField>().size(), 1u);
        EXPECT_EQ(text().text(), "Won");
        leaveWithADoubleTap();
        // Blanking the load point in memory first shows that the new value comes from the saved
        // file.
        Settings::setLoadPoint("");
        Settings::loadLocalGame();
        EXPECT_EQ(Settings::loadPoint(), Global::SECTION_MINIGAME);
    }
}

TEST_F(Story, ALevelWithoutASceneIsPassedAtOnceAndKeepsItsLoadPoint) {
    // No frame is run here, so both exits must come while the screen is being shown.
    Settings::setLoadPoint(Global::SECTION_POSTCUTSCENE);
    open<Cutscene>(4);
    open<Cutscene>(4, true);
    EXPECT_EQ(game.exits(), 2);
    EXPECT_EQ(Settings::loadPoint(), Global::SECTION_POSTCUTSCENE);
}

TEST_F(Story, FaultsInAScriptAreTracedAndPassedOver) {
    open<Cutscene>(2);
    // One frame after the opening half second the script is through: the missing picture's
    // five-second fade is not waited for.
    game.frames(31);
    EXPECT_TRUE(game.shows("misc/main-logo"));
    EXPECT_TRUE(game.shows(CONTINUE));
    leaveWithADoubleTap();

    open<Cutscene>(3);
    leaveWithADoubleTap();
    for (const char* fault : {"dance", "empty text", "lost", "absent"})
        EXPECT_TRUE(game.platform.traced(fault)) << fault;
}

TEST_F(Story, ALetterIsWrittenInItsWritersHand) {
    open<Letter>(1);
    // A # in the note becomes a line break, while the cutscene keeps it in its text.
    EXPECT_EQ(text().text(), "My dearest Isabel,\n\nOne\ntwo\n\n\tEver yours, Edmund");
    EXPECT_EQ(text().colour(), 0x0020BFu);
    EXPECT_EQ(game.platform.sound.music, "MUSICIsabelsSong");

    open<Letter>(2);
    // An unknown addressee leaves the greeting empty up to its comma. Without a music attribute
    // the official orders track plays.
    EXPECT_TRUE(text().text().starts_with(",\n\nOrders"));
    EXPECT_EQ(text().colour(), 0x2A3C68u);
    EXPECT_EQ(game.platform.sound.music, Audio::MUSIC_OFFICIALORDERS);

    // Unlike a scene after a win, the note is that of the level set, here level 2.
    open<Letter>(2, true);
    EXPECT_TRUE(game.shows("Afterwards"));
    EXPECT_EQ(text().colour(), 0x294D17u);
}

TEST_F(Story, ALetterCanBeLeftOnlyOnceThePaperRests) {
    open<Letter>(1);
    // The button can already be pressed at 0.8 seconds but has no effect yet, nor does the press
    // count later.
    game.seconds(0.8);
    game.press(CONTINUE);
    game.seconds(2);
    EXPECT_EQ(game.exits(), 0);
    leaveWithADoubleTap();
}

} // namespace
