// Plays the campaign's own cutscenes and tutorial cards from end to end.

#include "data/Documents.h"
#include "data/Levels.h"
#include "data/ScreenWords.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "panels/PictureShow.h"
#include "panels/Tutorial.h"
#include "screens/Cutscene.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

constexpr int NARROWEST_STAGE = 512;

std::vector<std::string> idsOf(const std::string& element) {
    const std::string_view document = Documents::builtIn("levelData1");
    const std::string opening = "<" + element + " id=\"";
    std::vector<std::string> ids;
    for (auto at = document.find(opening); at != document.npos; at = document.find(opening, at)) {
        at += opening.size();
        ids.emplace_back(document.substr(at, document.find('"', at) - at));
    }
    return ids;
}

// A missing picture, an unknown sound and an unknown step are each traced.
void expectNoFaults(Harness& game) {
    EXPECT_EQ(game.platform.traces, std::vector<std::string>{});
    game.platform.traces.clear();
}

// Whether it would fit a box of only this height.
bool fitsIn(const TextField& text, int height, Harness& game) {
    auto* copy = game.show<TextField>(text.width(), height, text.text(), Global::ALAGARDOUTLINEDFONT);
    const bool fits = game.overflowingTexts().empty();
    game.stage().removeChild(copy);
    return fits;
}

TEST(Scripts, EveryTutorialPlaysThroughInsideItsCard) {
    constexpr int ABOVE_THE_WINDOW = 36;
    const std::vector<std::string> ids = idsOf("tutorial");
    ASSERT_FALSE(ids.empty());
    Harness game({.width = NARROWEST_STAGE});
    game.platform.traces.clear();
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        int frames = 0;
        for (const TutorialAction& action : Global::tutorial(1, id).actions)
            frames += action.time > 0 ? int(action.time * 60) + 2 : 0;

        auto* card = game.show<Tutorial>(id, Global::MODE_CAMPAIGN);
        const auto& pictures = game.find<PictureShow>()->children();
        const Rect window = pictures.front()->stageBounds();
        std::string heading;
        for (; frames > 0; --frames) {
            card->updateTutorial();
            for (const auto& picture : pictures)
                ASSERT_TRUE(window.contains(picture->stageBounds().centre()));
            if (const TextField& text = *game.find<TextField>(); text.text() != heading) {
                heading = text.text();
                EXPECT_TRUE(fitsIn(text, ABOVE_THE_WINDOW, game)) << heading;
            }
        }
        game.stage().removeChild(card);
        expectNoFaults(game);
    }
}

} // namespace
