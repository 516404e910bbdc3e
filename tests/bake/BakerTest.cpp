/*
 * Feeds small pieces of art text to the baker and checks the pictures, the error messages, the
 * packed pages and the files that come out. Baked turns text into a finished Library: the text is
 * parsed into a table, readArt() enters it, and finish() runs with the painters. Most tests then
 * compare pictures as strings made by spell(), in the symbols of the shared palette. The last two
 * tests go on from pictures to pages, and from libraries to files in a temporary folder.
 */
#include "bake/ArtFile.h"
#include "bake/Atlas.h"
#include "bake/Output.h"
#include "bake/Painter.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <unistd.h>

namespace bake {
namespace {

// The '.' that stands for an empty pixel is not in this table, yet spell() looks it up as well, so
// Palette has to know it by itself.
const Palette PALETTE(parseTable("k 000000 black\nr ff0000 red\ng 00ff00 green", "palette.txt"));

// A picture as its rows of symbols, with a blank between rows.
std::string spell(const Canvas& canvas) {
    // A colour that is none of the four adds no symbol, so its row comes out short and the
    // comparison fails.
    std::string text;
    for (int y = 0; y < canvas.height(); ++y) {
        text += y ? " " : "";
        for (int x = 0; x < canvas.width(); ++x)
            for (char symbol : std::string_view(".krg"))
                if (canvas.get(x, y) == PALETTE[symbol])
                    text += symbol;
    }
    return text;
}

// Mistakes in the art are thrown out of this constructor, whether readArt() or finish() finds
// them.
struct Baked : Library {
    explicit Baked(const std::string& art, std::vector<Painter> painters = {}) : Library(PALETTE) {
        readArt(parseTable(art, "test.art"), *this);
        finish(std::move(painters));
    }
};

TEST(Baker, ComposesFromWhatIsDefinedLater) {
    // Flipped, "rg .r" becomes "gr r.", and the swap turns that into "rg g.". Both halves of a
    // swap apply at once, or red and green would end up the same. The fill puts a red pixel to the
    // right, and the outline then grows to the four sides but not to the corners. The part named
    // bit can be used, but is not listed as a picture.
    Baked library("compose thing 5 4\nput bit 1 1 flipx swap=trade\nfill 3 1 1 1 r\noutline k\nend\n"
                  "copy turned bit rot90\ncopy big bit flipy scale=2\n"
                  "swap trade r=g g=r\npart bit\nrg\n.r\nend");
    EXPECT_EQ(spell(library.get("thing")), ".kkk. krgrk kgkk. .k...");
    EXPECT_EQ(spell(library.get("turned")), ".r rg");
    EXPECT_EQ(spell(library.get("big")), "..rr ..rr rrgg rrgg");
    EXPECT_THAT(library.names(Use::Picture), testing::ElementsAre("big", "thing", "turned"));
}

// Words side by side are frames and a blank line starts a new strip, so a9 is "r.", a10 "rr" and
// a11 "kr". The copies keep the numbers and run in their order, with 9 before 10, and the 01 of
// padded keeps its leading zero. Both copies stand before their sources.
TEST(Baker, NumbersFramesAcrossStripsAndCopiesThem) {
    Baked library("copyframes c b flipx\ncopyframes b a swap=s\nswap s r=g\n"
                  "frames a 9\nr. rr\n\nkr\nend\nframes padded 01\nk r\nend");
    std::vector<std::string> frames;
    for (const Canvas& frame : library.frames("c"))
        frames.push_back(spell(frame));
    EXPECT_THAT(frames, testing::ElementsAre(".g", "gg", "gk"));
    EXPECT_EQ(spell(library.get("a11")), "kr");
    EXPECT_EQ(spell(library.get("padded02")), "r");
}

TEST(Baker, BlamesTheLineOfAMistake) {
    const std::pair<const char*, const char*> cases[] = {
        {"# note\n\npicture a\nkk\nk\nend", "test.art:5: 'k' is 1 wide"},
        {"picture a\nkk\nk?\nend", "test.art:3: unknown colour '?'"},
        {"picture a\nkk", "test.art:1: 'picture' has no 'end'"},
        {"picture a\nend", "test.art:1: the grid is empty"},
        {"frames a 0\nk k\nk\nend", "test.art:3: expected 2 words"},
        {"frames a 0\nk kk\nend", "test.art:2: frame 1 differs"},
        {"picture a\nk\nend\npart a\nk\nend", "test.art:4: 'a' is already defined at test.art:1"},
        {"composepart a 1 1\nput b 0 0\nend", "test.art:2: unknown picture 'b'"},
        {"compose a 1 1x\nend", "test.art:1: expected a whole number"},
        {"part a\nk\nend\ncopy b a swap=c", "test.art:4: unknown swap 'c'"},
        {"copy a b\ncopy b a", "test.art:2: 'a' is made from itself"},
        {"copyframes a b", "test.art:1: unknown picture 'b<number>'"},
    };
    for (const auto& mistake : cases)
        EXPECT_THAT([&] { Baked library(mistake.first); },
                    testing::ThrowsMessage<Error>(testing::StartsWith(mistake.second)));
}

// Neither painter can finish alone: first needs "framed", which goes through green0 to the grown0
// of second, and that is made from the seed of first. The order in which they are given must not
// matter. Without second nothing makes grown0, and with second twice it is defined twice, so both
// are errors.
TEST(Baker, PaintersWaitForEachOther) {
    const Painter first{[](Library& library) {
        library.add("seed", Canvas(1, 1, PALETTE['r']));
        library.add("last", library.get("framed"));
    }};
    const Painter second{[](Library& library) { library.addPart("grown0", library.get("seed")); }};
    const std::string art = "compose framed 2 1\nput green0 1 0\nend\ncopyframes green grown swap=s\nswap s r=g";
    EXPECT_EQ(spell(Baked(art, {first, second}).get("last")), ".g");
    EXPECT_EQ(spell(Baked(art, {second, first}).get("last")), ".g");
    EXPECT_THROW(Baked(art, {first}), Error);
    EXPECT_THROW(Baked(art, {first, second, second}), Error);
}

// No two quarter turns of this picture look alike, so a turn in the wrong direction would show.
TEST(Baker, RotatingByRightAnglesLosesNothing) {
    Baked library("picture a\nrg.\nrkk\n.gr\nend");
    const Canvas& picture = library.get("a");
    for (int turns = -1; turns < 4; ++turns)
        EXPECT_EQ(spell(picture.rotated(turns * 90)), spell(picture.transformed({.turns = turns})));
}

TEST(Baker, EveryPackedPictureIsWholeAndRingedWithItsOwnEdge) {
    Rng rng(1);
    // Besides the pictures, each page gets a white cell of its own, which is why the cells number
    // pictures plus pages.
    std::map<std::string, Canvas> sources{{"white", Canvas(4, 4, WHITE)}};
    std::vector<NamedPicture> pictures;
    for (int i = 0; i < 60; ++i) {
        const int width = i < 2 ? 1100 : rng.between(1, 150);
        const int height = i < 2 ? 1100 : rng.between(1, 150);
        // The list keeps a pointer to this canvas. A std::map never moves its elements as it
        // grows, so the earlier pointers stay good.
        Canvas& canvas = sources[std::to_string(i)] = Canvas(width, height);
        canvas.shade([&](int x, int y) { return Colour{std::uint8_t(x), std::uint8_t(y), std::uint8_t(i), 255}; });
        pictures.push_back({std::to_string(i), &canvas});
    }
    const std::vector<Page> pages = packPages("page", pictures);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].cells.size() + pages[1].cells.size(), pictures.size() + pages.size());
    for (const Page& page : pages) {
        EXPECT_LE(std::max(page.image.width(), page.image.height()), MAX_PAGE_SIZE);
        for (const Page::Cell& cell : page.cells) {
            const Canvas& source = sources.at(cell.name);
            // The ring is one pixel wide and repeats the nearest edge pixel, so position 0 here
            // asks the source for -1.
            Canvas ringed(source.width() + 2, source.height() + 2);
            ringed.shade([&](int x, int y) { return source.nearest(x - 1, y - 1); });
            EXPECT_TRUE(page.image.cropped(cell.x - 1, cell.y - 1, cell.width + 2, cell.height + 2) == ringed)
                << cell.name;
        }
    }
    // The picture alone would just fit, but its ring makes it two pixels wider than a page may be.
    const Canvas tooWide(MAX_PAGE_SIZE, 1);
    EXPECT_THROW(packPages("page", {{"wide", &tooWide}}), Error);
}

// The first run leaves a page called old and a loose launch/gone.png, and the second has to remove
// both. Pictures under launch/ become files of their own, and the battle page is written although
// no picture here goes to it.
TEST(Baker, SortsPicturesIntoFilesAndRemovesStaleOnes) {
    const std::string folder = testing::TempDir() + "velkarrow-bake-" + std::to_string(getpid());
    const Table rules = parseTable("old gone/\nstory tutorial/", "pages.txt");
    Baked before("picture gone/a\nk\nend\ncopy launch/gone gone/a");
    writeAssets(before, rules, folder);
    Baked after("picture tutorial/a\nk\nend\ncopy launch/logo tutorial/a");
    writeAssets(after, rules, folder);

    std::vector<std::string> files;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder))
        if (file.is_regular_file())
            files.push_back(file.path().lexically_relative(folder).string());
    std::filesystem::remove_all(folder);
    EXPECT_THAT(files, testing::UnorderedElementsAre("launch/logo.png", "textures/battle.png", "textures/battle.xml",
                                                     "textures/story.png", "textures/story.xml"));
}

} // namespace
} // namespace bake
