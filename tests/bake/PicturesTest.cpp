// Holds the atlases and fonts to what the game can ask for: the names that it forms from its catalogues, and those
// that its source spells out. The harness fails a test that asks for a missing one.

#include "data/Enemies.h"
#include "data/Levels.h"
#include "data/Maths.h"
#include "data/MedalData.h"
#include "data/ScreenWords.h"
#include "data/Skies.h"
#include "data/Weapons.h"
#include "data/XmlRow.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Files.h"
#include "support/Harness.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <set>

namespace {

using Words = std::vector<std::string>;
using Clips = std::map<std::string, int>; // Frames, by kind.

// Collects the names that picture() is asked for. The atlas test clears it first, and at the end
// compares it with all the textures that there are.
std::set<std::string> asked;

// Each request goes through here, so that it is noted as well as looked up. A name fetched from
// the AssetStore directly would count as one that nothing asks for.
const Texture& picture(const std::string& name) {
    asked.insert(name);
    return AssetStore::get().texture(name);
}

// Every name that is made of one word from each list.
void pictures(std::initializer_list<Words> lists) {
    // The single empty word is what the first list is joined to; starting with no words would give
    // no names at all. Each list multiplies the count: one prefix, two sizes and three metals make
    // 6 names. An empty word in a list keeps the name as it is, and an empty list leaves nothing.
    Words names{""};
    for (const Words& list : lists) {
        Words longer;
        for (const std::string& name : names)
            for (const std::string& word : list)
                longer.push_back(name + word);
        names = longer;
    }
    for (const std::string& name : names)
        picture(name);
}

// Both ends are included, and a last below the first gives an empty list, which clip() relies on
// for clips of one frame.
Words numbers(int first, int last) {
    Words words;
    for (int number = first; number <= last; ++number)
        words.push_back(std::to_string(number));
    return words;
}

// Returns the height that all its frames must share.
int clip(const std::string& prefix, int frames) {
    // Frame 1 is asked for in any case and sets the size. With a count of 1, numbers(2, 1) is
    // empty and the loop does not run.
    const Texture& first = picture(prefix + "1");
    for (const std::string& number : numbers(2, frames)) {
        const Texture& frame = picture(prefix + number);
        EXPECT_EQ(std::pair(frame.width, frame.height), std::pair(first.width, first.height)) << frame.name;
    }
    return first.height;
}

void clips(const std::string& prefix, const Clips& kinds) {
    for (const auto& [kind, frames] : kinds)
        clip(prefix + kind, frames);
}

// What a goblin's states show besides its first clip, its daze and its death. Any that is not here climbs.
const std::map<std::string, Clips> OWN_CLIPS = {
    {"archer", {{"aim", 1}}},
    {"helmetarcher", {{"aim", 1}}},
    {"balloon", {{"fly", 13}}},
    {"paratrooper", {{"fly", 13}, {"walk", 8}, {"climbing", 6}}},
    {"paratrooperarcher", {{"fly", 13}}},
    {"propeller", {{"walk", 8}, {"climbing", 6}}},
    {"bezerker", {{"scream", 4}, {"climbing", 6}}},
    {"launcher", {{"prelaunch", 2}, {"leap", 4}, {"climbing", 6}}},
    {"zombie", {{"rise", 10}, {"climbing", 6}}},
    {"randomcrawler", {{"walk", 8}, {"climbing", 6}}},
    {"necromancer", {{"cast", 8}}},
    {"pogo", {}},
    {"treasure", {}},
    {"dynamite", {}},
    {"boss-goliath", {{"aim", 1}}},
    {"boss-king", {{"flying-cracked", 4}}},
    {"boss-prince",
     {{"flying-angry", 4},
      {"bounce", 3},
      {"bounce-angry", 3},
      {"slamdown", 2},
      {"slamdown-angry", 2},
      {"climbing", 6},
      {"rejoice", 17},
      {"poststun", 2}}},
};

// Asks for all that one goblin can show, and holds its clips to the height of the first one. The
// kinds come from OWN_CLIPS and from the row: the fall and the landing of the dead are for
// everyone, while the living fall only goes with a floatation device.
void askForGoblin(const std::string& type) {
    const EnemyRow& row = Global::enemy(type);
    const std::string figure = "characters/goblin-" + type + "-";
    // An entry in the table replaces the climb instead of adding to it. The empty entry of "pogo"
    // therefore means no climb, while a goblin without an entry gets 6 frames of it.
    Clips kinds = OWN_CLIPS.contains(type) ? OWN_CLIPS.at(type) : Clips{{"climbing", 6}};
    kinds.insert({{"fallingdead", 4}, {"hitfloordead", 3}});
    if (type != "boss-king") // His pilot is dazed instead.
        kinds.emplace("stunned", 4);
    if (row.floatationDeviceLife > 0)
        kinds.emplace("fallingalive", 4);

    // Bows, devices and shapes are placed from the top of the picture, so no clip may move that.
    const int height = clip(figure + row.defaultAnim, row.defaultFrames);
    EXPECT_GE(height, row.physBodyHeight) << type;
    for (const auto& [kind, frames] : kinds)
        EXPECT_EQ(clip(figure + kind, frames), height) << figure << kind;
    // The arm has a height of its own, so only its frames are compared with one another.
    if (row.bow.x != 0)
        clip(figure + "arm-firebow", 7);
}

void askForCharacters() {
    for (const EnemyRow& enemy : Global::enemies())
        askForGoblin(enemy.id);
    // The loop goes by the rows and would miss this one.
    askForGoblin("randomcrawler"); // It has no row.
    for (const auto& [kind, frames] : Clips{{"burning", 6}, {"burnt", 8}, {"embers", 4}})
        EXPECT_EQ(clip("characters/goblin-" + kind, frames), Global::FIRE_HEIGHT) << kind;
    clips("characters/floatationdevice-",
          {{"balloon", 1}, {"balloon-anim", 8}, {"parachute", 2}, {"propeller-anim", 4}, {"propeller-broken-anim", 4}});
    clips("characters/goblin-boss-king-pilot-", {{"operate", 18}, {"faded-operate", 18}, {"stunned", 4}});
    clips("characters/goblin-", {{"rider-run", 12}, {"emptyrider-run", 12}, {"glider-fly", 4}});
    clip("characters/fairy-anim", 4);
}

// Debris is named by its kind and its width in pixels, so "particles/particle-blood-2" must be 2
// wide. The sizes come from the rows of weapons and enemies, and for other bursts from the table
// of recipes. Only the width is checked, since the name says nothing about the height.
void askForDebris() {
    const auto ask = [](const std::string& kind, int size) {
        EXPECT_EQ(picture("particles/particle-" + kind + "-" + std::to_string(size)).width, size) << kind;
    };
    const auto askForRow = [&](const DebrisRow& row) {
        for (const int size : row.sizes)
            ask(row.type, size);
    };
    for (const WeaponRow& rock : Global::weapons())
        askForRow(rock.debris);
    for (const EnemyRow& enemy : Global::enemies())
        askForRow(enemy.debris);

    // The bursts that the battle and the journey have recipes of their own for.
    const std::map<std::string, IntPair> recipes = {
        {"blood", {2, 7}},   {"blood-green", {2, 7}}, {"flag", {6, 10}},      {"ember", {1, 4}}, {"arrow", {4, 5}},
        {"balloon", {3, 5}}, {"propeller", {3, 5}},   {"parachute1", {5, 8}}, {"fairy", {3, 5}}, {"parachute2", {5, 8}},
        {"spark", {1, 5}},   {"glass", {1, 7}},       {"stagecoach", {8, 15}}};
    // The pair is a first and a last size, both included: {2, 7} asks for six pictures.
    for (const auto& [kind, sizes] : recipes)
        for (int size = sizes.first; size <= sizes.second; ++size)
            ask(kind, size);
    for (const int size : {27, 34})
        ask("stagecoach-wheel", size);
    pictures({{"particles/simple-particle-star"}, {"1", "2", "3", "4", "5", "two1"}});
}

void askForWeapons() {
    for (const WeaponRow& rock : Global::weapons()) {
        // The picture must be exactly as large as the body that it stands for: the box where the
        // row has one, otherwise a square of twice the radius. A radius of 10 calls for 20 by 20.
        const Texture& body = picture("weapons/rock-" + rock.id);
        EXPECT_EQ(RealPair(body.width, body.height), rock.boxSize.value_or(RealPair(2 * rock.radius, 2 * rock.radius)))
            << rock.id;
        // A rock without a short name is not asked for an icon, so an icon drawn for it would be
        // reported as one that nothing asks for.
        if (!rock.shortName.empty())
            picture("weapons/rock-" + rock.id + "-icon");
    }
    for (const SpecialRow& special : Global::specials())
        pictures({{"buttons/specialweapon-" + special.id}, {"", "-disabled"}});
    for (const std::string defender : {"weapons/crossbow-", "weapons/archer-friendly-"})
        clips(defender, {{"fire", 8}, {"broken-fire", 8}, {"destroyed", 6}});
    clips("weapons/", {{"electric-ball", 4}, {"rock-ball-lightning", 4}});
    clips("game/", {{"explosion", 6}, {"zombie-smoke", 6}});
    clips("game/coin-anim-", {{"copper", 6}, {"silver", 6}, {"gold", 6}});
    pictures({{"game/blessing-star"}, numbers(1, 5), {"-blue", "-purple"}});
}

void askForPlaces() {
    // Many levels and modes can share a castle. The set keeps each type once, so its pictures are
    // asked for once.
    std::set<std::string> castles;
    for (int level = 1; level <= Global::getNoOfLevels(1); ++level)
        castles.insert(Global::levelSetup(1, level).castleType);
    for (const ModeRow& mode : Global::skirmishModes())
        castles.insert(mode.setup.castleType);

    for (const std::string& castle : castles) {
        const std::string prefix = "environments/" + castle;
        // The goblins' climb and the lowest crossbow are measured from the tower.
        const Texture& tower = picture(prefix + "-tower");
        EXPECT_EQ(IntPair(tower.width, tower.height), IntPair(50, 224)) << castle;
        pictures({{prefix}, {"-tower", "-tower-top"}, {"", "-highlights"}});
        // Eight pieces of wall, each with and without its highlights, make 16 names for a castle.
        pictures({{prefix + "-wall"}, numbers(1, 8), {"", "-highlights"}});
        pictures({{prefix + "-crossbow"}, numbers(1, 4), {"-bg"}});
        pictures({{prefix}, {"-archer-bg", "-floor"}});
        pictures({{"environments/background-", "environments/foreground-"},
                  {castle},
                  {"-left", "-right"},
                  {"-main", "-repeat"}});
    }
    // The skies are numbered from 1, with the last number included, and the name of each comes
    // from the catalogue.
    for (int sky = 1; sky <= Global::NO_OF_SKIES; ++sky)
        picture("environments/" + std::string(Global::getSkyBGFromNumber(sky)));
    pictures({{"environments/moon"}, numbers(1, 10), {"", "-glow"}});
    pictures({{"environments/bg-"}, {"blue", "purple", "wood", "brown", "grass"}});
    clips("environments/", {{"flag-anim", 6}, {"flag-damaged-anim", 6}});
}

void askForAwards() {
    const Words metals{"bronze", "silver", "gold"};
    // The ribbon is named after the id of its group, so a new group of medals needs a new ribbon.
    for (const MedalGroupRow& group : Global::getMedalGroups())
        picture("medals/ribbon-" + group.id);
    pictures({{"medals/"}, metals, {"-medal", "-medal-small"}});
    pictures({{"misc/small-shield-"}, {"bronze", "silver", "gold", "empty"}});
    pictures({{"game/reward-shield-"}, {"large-", "small-"}, metals});
    pictures({{"game/reward-shield-empty-"}, {"large", "small"}});
}

void askForMinigames() {
    // The pictures carry the symbol of a face and not its number, so the names are formed through
    // the same function that the catalogue offers.
    for (int face = 1; face <= 6; ++face)
        pictures({{"minigames/dice-" + std::string(Global::diceGetSymbolFromNumber(face))}, {"", "-small"}});
    clip("minigames/dice-anim", 3);
    pictures({{"minigames/blackjack-card-back-"}, {"red", "blue"}});
    clip("minigames/travelling-horsegallop", 12);
    clips("minigames/travelling-stagecoach-", {{"wheels", 2}, {"wheels-dark", 2}, {"lampflash", 3}});
    pictures({{"minigames/travelling-"}, {"droprock", "firearrow"}, {"-button-"}, {"bg", "fg", "hl"}});
}

// Cutscenes and tutorials name their pictures in the built-in documents and not in the source, so
// quotedInSource() cannot find them. The rows are read with the game's own readers, and only the
// actions that show a picture count. A cutscene gives the whole name, while a tutorial gives it
// without the "tutorial/" folder, and its action's name stands in when it has no image.
void askForStory() {
    for (const char* name : {"levelData1", "gameModes"}) {
        const std::string_view text = Documents::builtIn(name);
        pugi::xml_document document;
        // pugixml works on a copy of its own here, so the built-in text stays as it is.
        document.load_buffer(text.data(), text.size());
        for (const pugi::xml_node row : document.first_child().children("cutscene"))
            for (const CutsceneAction& action : Global::readCutscene(XmlRow(row)).actions)
                if (action.kind == CutsceneAction::Kind::Image)
                    picture(action.name);
        for (const pugi::xml_node row : document.first_child().children("tutorial"))
            for (const TutorialAction& action : Global::readTutorial(XmlRow(row)).actions)
                if (action.kind == TutorialAction::Kind::AddImage)
                    picture("tutorial/" + (action.image.empty() ? action.name : action.image));
    }
}

// All that stands between double quotes in the game's source.
std::set<std::string> quotedInSource() {
    std::set<std::string> texts;
    for (const auto& file : std::filesystem::recursive_directory_iterator(SOURCE_DIR "/src")) {
        // Folders turn up in the walk too; they are read as empty text and so give no lines.
        std::istringstream lines(file.is_regular_file() ? readFile(file.path()).value() : "");
        for (std::string line; std::getline(lines, line);) {
            // Drops includes, and cuts the line at a comment. Without a comment find() gives npos,
            // and substr() then keeps the whole line.
            std::istringstream pieces(line.starts_with("#include") ? "" : line.substr(0, line.find("// ")));
            // Reads in pairs: the first getline() throws away what stands before a quote, the
            // second keeps what stands up to the next. From f("a", "b"); it drops f( and keeps a,
            // drops the comma and keeps b, then finds no second piece and stops.
            for (std::string text; std::getline(pieces, text, '"') && std::getline(pieces, text, '"');)
                texts.insert(text);
        }
    }
    return texts;
}

// The names are in order, so those that share a beginning stand together, and lower_bound() lands
// on the first of them. Looking at that one name is enough.
bool beginsAName(const std::string& text) {
    const auto& textures = AssetStore::get().textures();
    const auto next = textures.lower_bound(text);
    return next != textures.end() && next->first.starts_with(text);
}

// Most quoted texts are no pictures at all, so each one must first look like a name. A short name
// counts only if its picture exists, and a button found by its "-0" must have its "-1" as well.
void askForWhatIsSpeltOut() {
    const AssetStore& assets = AssetStore::get();
    for (const std::string& text : quotedInSource()) {
        // What begins with a folder of pictures is a whole name, or the start of those that are asked for above.
        const std::size_t slash = text.find('/');
        // "weapons/rock-" is skipped, as it is no texture itself but names begin with it. A text
        // in a known folder with which no name begins is asked for all the same, so that a
        // misspelt name fails the test. The test for npos has to come first: without a slash the
        // folder would be empty, and every name begins with that.
        if (slash != text.npos && beginsAName(text.substr(0, slash + 1)) &&
            (assets.hasTexture(text) || !beginsAName(text)))
            picture(text);
        // Buttons, their icons and the pieces of a box go by short names.
        if (assets.hasTexture("buttons/" + text + "-0"))
            pictures({{"buttons/" + text}, {"-0", "-1"}});
        for (const std::string prefix : {"buttons/buttonicon-", "boxes/box-"})
            if (assets.hasTexture(prefix + text))
                picture(prefix + text);
    }
    pictures({{"buttons/button-specialweapon-disabled"}, {"-0", "-1"}});
}

// Checks both ways. A picture that the game wants and the atlases lack fails as it is asked for,
// and one that they hold in vain fails in the loop at the end. That loop must come after all the
// askFor functions, or it would report pictures that are still to be asked for.
TEST(Pictures, TheAtlasesHoldEveryNameThatTheGameCanFormAndNoOther) {
    Harness game;
    asked.clear();
    askForCharacters();
    askForDebris();
    askForWeapons();
    askForPlaces();
    askForAwards();
    askForMinigames();
    askForStory();
    askForWhatIsSpeltOut();
    // Pictures under "launch/" are let off, since no askFor function has to account for them.
    for (const auto& [name, texture] : AssetStore::get().textures())
        EXPECT_TRUE(asked.contains(name) || name.starts_with("launch/")) << "Nothing asks for " << name;
}

TEST(Pictures, EveryFontHasAllOfPrintableAscii) {
    using namespace Global;
    Harness game;
    for (const std::string_view name :
         {TINYFONT, SMALLFONT, SMALLOUTLINEDFONT, C64FONT, ALAGARDFONT, ALAGARDOUTLINEDFONT, EIGHTBITLIMITFONT,
          EIGHTBITLIMITSHADOWEDFONT, EDMUNDFONT, ISABELFONT, ROYALTYFONT, GOBLINFONT, VENICECLASSICFONT,
          MORRISROMANFONT, ARPEGIUSFONT}) {
        const BitmapFont& font = AssetStore::get().font(name);
        // A blank needs no picture, only a width to move on by, so it is checked apart from the
        // rest.
        EXPECT_GT(font.glyph(' ').advance, 0) << name;
        // From '!' to '~' there are 94 characters, and each must have an advance and a picture
        // that is not empty. '~' is 126, so the counter can still step past it within a char.
        for (char character = '!'; character <= '~'; ++character) {
            const BitmapFont::Glyph& glyph = font.glyph(character);
            EXPECT_TRUE(glyph.advance > 0 && glyph.texture.width > 0 && glyph.texture.height > 0)
                << name << " lacks " << character;
        }
    }
}

} // namespace
