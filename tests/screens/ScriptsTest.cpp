// Plays the campaign's own cutscenes and tutorial cards from end to end.

#include "data/Documents.h"
#include "data/Levels.h"
#include "data/ScreenWords.h"
#include "engine/display/TextField.h"
#include "panels/PictureShow.h"
#include "panels/Tutorial.h"
#include "screens/Cutscene.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

// Texts and pictures have the least room here, so what fits at this width is the hard case.
constexpr int NARROWEST_STAGE = 512;

// Scans the raw text instead of parsing it, so it finds only elements whose first attribute is an
// id in double quotes. Moving past each opening before the next search keeps the loop from finding
// the same one again.
std::vector<std::string> idsOf(const std::string& element) {
    const std::string_view document = Documents::builtIn("levelData1");
    const std::string opening = "<" + element + " id=\"";
    std::vector<std::string> ids;
    for (auto at = document.find(opening); at != document.npos; at = document.find(opening, at)) {
        at += opening.size();
        const std::string_view id = document.substr(at, document.find('"', at) - at);
        EXPECT_EQ(std::ranges::count(ids, id), 0) << "a second " << id << " would never be shown";
        ids.emplace_back(id);
    }
    return ids;
}

// A missing picture, an unknown sound and an unknown step are each traced.
void expectNoFaults(Harness& game) {
    // Comparing with an empty vector makes a failure print the traces. Clearing them keeps one
    // script's faults from being blamed on the next.
    EXPECT_EQ(game.platform.traces, std::vector<std::string>{});
    game.platform.traces.clear();
}

// Puts the text on the stage in a field of the given size and takes it off again. The overflow
// check covers the whole stage, so a text that already overflows elsewhere also gives false.
bool fits(const std::string& text, double width, int height, Harness& game) {
    auto* field = game.show<TextField>(width, height, text, Global::ALAGARDOUTLINEDFONT);
    const bool fitted = game.overflowingTexts().empty();
    game.stage().removeChild(field);
    return fitted;
}

TEST(Scripts, EveryTutorialPlaysThroughInsideItsCard) {
    constexpr int ABOVE_THE_WINDOW = 36;
    const std::vector<std::string> ids = idsOf("tutorial");
    ASSERT_FALSE(ids.empty());
    Harness game({.width = NARROWEST_STAGE});
    // Drops what starting the game traced, so that only the scripts are judged.
    game.platform.traces.clear();
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        // Adds up the frames of the timed steps, with two to spare for each: 0.5 seconds count as
        // 30 + 2 = 32. Steps without a time add nothing.
        int frames = 0;
        for (const TutorialAction& action : Global::tutorial(1, id).actions)
            frames += action.time > 0 ? int(action.time * 60) + 2 : 0;

        auto* card = game.show<Tutorial>(id, Global::MODE_CAMPAIGN);
        // The reference follows the pictures as steps add and remove them. The first child is the
        // window, and its bounds are copied once.
        const auto& pictures = game.find<PictureShow>()->children();
        const Rect window = pictures.front()->stageBounds();
        std::string heading;
        for (; frames > 0; --frames) {
            // The update is called directly, so each turn of the loop is one frame of the script
            // and the pictures can be checked after every one.
            card->updateTutorial();
            for (const auto& picture : pictures)
                ASSERT_TRUE(window.contains(picture->stageBounds().centre()));
            // The heading is measured only when it changes, which spares building a field on each
            // frame.
            if (const TextField& text = *game.find<TextField>(); text.text() != heading) {
                heading = text.text();
                EXPECT_TRUE(fits(heading, text.width(), ABOVE_THE_WINDOW, game)) << heading;
            }
        }
        game.stage().removeChild(card);
        expectNoFaults(game);
    }
}

// The campaign's scenes under a first level that opens with the given one.
std::string campaignOpeningWith(const std::string& id) {
    // The tail runs to the end of the built-in document and brings the closing levelData tag with
    // it, so the new opening is left unclosed here.
    const std::string_view document = Documents::builtIn("levelData1");
    return R"(<levelData chapter="1"><level id="1"><precutscene id=")" + id + R"("/></level>)" +
           std::string(document.substr(document.find("<cutscene ")));
}

TEST(Scripts, EveryCutscenePlaysToItsButtonWithItsTextAboveThePicture) {
    constexpr int ABOVE_THE_PLATE = 50;
    constexpr int PATIENCE = 75; // Seconds. A scene cannot be skipped.
    const std::vector<std::string> ids = idsOf("cutscene");
    ASSERT_FALSE(ids.empty());
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        // Declared before the game, which reads this text for as long as the scene plays.
        const std::string document = campaignOpeningWith(id);
        Harness game({.width = NARROWEST_STAGE, .documents = {.levelData1 = document}});
        game.platform.traces.clear();
        game.show<Cutscene>(false, Global::MODE_CAMPAIGN);
        ASSERT_TRUE(game.runUntil([&] { return game.shows("buttons/buttonicon-continue"); }, PATIENCE));
        EXPECT_LE(game.find("cutscenes/")->width(), NARROWEST_STAGE);
        expectNoFaults(game);

        const double width = game.find<TextField>()->width();
        // All the texts are measured once the scene is over, at the width of its own text field.
        for (const CutsceneAction& action : Global::cutscene(1, id).actions)
            EXPECT_TRUE(fits(action.text, width, ABOVE_THE_PLATE, game)) << action.text;
    }
}

} // namespace
