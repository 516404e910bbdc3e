/*
 * Checks that switching text smoothing changes the font and writes the save at once, and that
 * presses during either fade are ignored.
 */
#include "screens/TextAA.h"

#include "data/ScreenWords.h"
#include "engine/assets/AssetStore.h"
#include "services/Settings.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

TEST(TextAA, EachSwitchIsAppliedShownAndSavedButOnlyBetweenTheFades) {
    Harness game;
    // A reference into the map, so it follows later writes; looking the key up creates it at 0.
    const int& saves = game.platform.storage.writes[std::string(Settings::SAVE_FILE)];
    game.show<TextAA>();
    game.press("buttonicon-aa");
    game.press("button-x-0");
    game.seconds(1);
    EXPECT_EQ(saves, 0);

    for (const bool on : {true, false}) {
        game.press("buttonicon-aa");
        EXPECT_EQ(AssetStore::get().font(Global::SMALLFONT).smoothing, on);
        EXPECT_TRUE(game.shows(on ? "is ON" : "is OFF"));
    }
    game.press("button-x-0");
    game.press("button-x-0");
    game.press("buttonicon-aa");
    game.seconds(2);
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(game.exits(), 1);
}
