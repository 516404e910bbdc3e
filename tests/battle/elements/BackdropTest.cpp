/*
 * Checks the scenery behind a battle: that sky, floor, towers and wall cover stages of different
 * widths, and that moon and stars stand where the level puts them. The tests show a Background or
 * CastleWall in a Harness and then search the stage for pictures by texture name and for stars by
 * their size. The two helpers do that searching, so they depend on the names of the textures and
 * on stars being quads of width 1.
 */
#include "battle/elements/Background.h"
#include "battle/elements/CastleWall.h"
#include "data/Layout.h"
#include "data/Skies.h"
#include "data/Tuning.h"
#include "engine/display/DrawList.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "services/Settings.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

// Any quad that is not exactly 1 wide is dropped, which leaves out larger areas of plain colour.
// With a colour given, only stars of just that colour remain.
std::vector<Quad*> starsOf(const Harness& game, std::optional<Colour> colour = {}) {
    std::vector<Quad*> stars = game.all<Quad>();
    std::erase_if(stars, [&](Quad* quad) { return quad->width() != 1 || (colour && quad->colour() != *colour); });
    return stars;
}

// The box around every picture whose name holds these words.
Rect spanOf(const Harness& game, const std::string& words) {
    std::optional<Rect> span;
    // The first match is united with itself, so the box does not stretch to the origin as it would
    // if it began as an empty Rect. Without a match a default Rect is returned.
    for (const Image* image : game.all<Image>())
        if (image->texture().name.find(words) != std::string_view::npos)
            span = image->stageBounds().united(span.value_or(image->stageBounds()));
    return span.value_or(Rect{});
}

} // namespace

TEST(Background, EveryCastleFillsEveryStageUnderEverySky) {
    for (const int width : {512, 683, 900}) {
        Harness game({.width = width});
        for (int number = 1; number <= Global::NO_OF_SKIES; ++number) {
            // The castles take turns with the skies: sky 1 gets castle2, sky 3 castle4 and sky 4
            // castle1.
            const std::string castle = "castle" + std::to_string(number % 4 + 1);
            const std::string sky(Global::getSkyBGFromNumber(number));
            SCOPED_TRACE(castle + " " + sky + " " + std::to_string(width));
            game.stage().removeChildren();
            game.show<Background>(castle, sky)->updateBackground();

            EXPECT_GE(spanOf(game, sky).right(), width);
            EXPECT_GE(spanOf(game, "-floor").right(), width);
            EXPECT_EQ(game.shows("moon"), number > 2);
            EXPECT_EQ(starsOf(game).empty(), number <= 2);
            for (const std::string depth : {"background-", "foreground-"}) {
                const Rect left = spanOf(game, depth + castle + "-left");
                const Rect right = spanOf(game, depth + castle + "-right");
                EXPECT_LE(left.x, 0);
                EXPECT_EQ(left.right(), Global::castleX() + 10);
                // The right tower mirrors the left: it begins as far from the right edge of the
                // stage as the left tower ends from the left edge.
                EXPECT_EQ(right.x, width - left.right());
                EXPECT_GE(right.right(), width);
                EXPECT_EQ(left.bottom(), Global::FLOOR_Y);
            }
        }
    }
}

TEST(Background, TheMoonFollowsTheLevelAndHidesTheStarsBehindIt) {
    // The picture changes every ten levels, so 49 has moon5 and 53 has moon6. From level 90 on
    // both picture and place stay the same, and a negative level still gets moon1. The moon climbs
    // towards the middle levels, where its y is smallest.
    const struct {
        int level;
        std::string_view picture;
        Point place;
    } moons[] = {{1, "moon1", {12, 160}},     {10, "moon2", {74, 144}},  {49, "moon5", {332, 81}},
                 {53, "moon6", {364, 84}},    {89, "moon9", {604, 144}}, {90, "moon10", {672, 162}},
                 {120, "moon10", {672, 162}}, {-35, "moon1", {6, 162}}};
    Harness game;
    for (const auto& [level, picture, place] : moons) {
        SCOPED_TRACE(level);
        Settings::setLevelID(level);
        game.stage().removeChildren();
        game.show<Background>("castle1", "bg-night");
        const auto* moon = dynamic_cast<Image*>(game.find("moon"));
        ASSERT_TRUE(moon);
        EXPECT_EQ(moon->texture().name, "environments/" + std::string(picture));
        EXPECT_EQ(moon->position(), place);
        for (const Quad* star : starsOf(game))
            EXPECT_GE((star->position() - place).length(), 31);
    }
}

TEST(Background, ACastleKeepsItsConstellationsAsTheyWheel) {
    Harness game;
    Settings::setLevelID(50);
    // At daybreak the field has moved 40 right and 20 down, and the third to sixth stars of the seed come into view.
    game.show<Background>("castle1", "bg-daybreak-dark");
    // The stars are compared by index, so their order on the stage matters as well as their
    // places.
    const std::vector<Quad*> stars = starsOf(game);
    const Point expected[] = {{0, 196 - 30}, {5, 353 - 30}, {10, 25 - 30}, {15, 168 - 30}};
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(stars[i]->position(), expected[i]) << i;
}

TEST(Background, BrightStarsTwinkleWithinTheSkysRange) {
    Harness game;
    Background* background = game.show<Background>("castle2", "bg-sunset");
    const std::vector<Quad*> bright = starsOf(game, Global::COL_WHITE);
    // Both start at the far end, so the first reading replaces them. The exact comparisons below
    // ask that the stars reach both limits within 200 updates and never pass them.
    double lowest = 1, highest = 0;
    for (int i = 0; i < 200; ++i) {
        background->updateBackground();
        for (const Quad* star : bright) {
            lowest = std::min(lowest, star->alpha());
            highest = std::max(highest, star->alpha());
        }
    }
    EXPECT_EQ(lowest, 0.1);
    EXPECT_EQ(highest, 0.6);
}

TEST(CastleWall, SpansTheTowersOnTheFloorInTwoDrawCalls) {
    Harness game({.width = 900});
    // Has to be set before the wall is made. The wall may come out wider than 530, but must stay
    // centred on the stage, at 900 / 2 = 450.
    Global::setCastleWallWidth(530);
    const Rect wall = game.show<CastleWall>("environments/castle3-wall", -0.07, 0x353942)->bounds();
    EXPECT_GE(wall.width, 530);
    EXPECT_NEAR(wall.centre().x, 450, 0.5);
    EXPECT_EQ(wall.bottom(), Global::FLOOR_Y);

    DrawList list;
    game.stage().render(list, 1);
    EXPECT_EQ(list.batches().size(), 2u);
}
