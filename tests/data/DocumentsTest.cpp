/*
 * Feeds small XML documents to init and then asks the Global getters what became of them. Each
 * test writes only the elements and attributes it is about, so the expected values show both what
 * was read and what a missing, misspelt or unknown entry turns into. Most getters take a chapter
 * and a level, others the id of a mode, rock or enemy. A few answers also depend on state set
 * beforehand, such as the current level in Settings or the player's chosen weapons, and those
 * calls have to come first.
 */
#include "data/Global.h"
#include "services/RockSounds.h"
#include "support/PlayerRig.h"

#include <gmock/gmock.h>

// How the documents are read. What the built-in ones say is the matter of ContentTest.

using namespace Global;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The rig is a base class, so the test bodies can use its members bare. Googletest builds a new
// fixture for each test, which keeps one test's documents out of the next.
struct DocumentsTest : testing::Test, PlayerRig {};

} // namespace

TEST_F(DocumentsTest, ALevelIsReadWithItsDefaults) {
    init({.initData = R"(<initData><letterto id="a" info="Dear A"/><letterfrom id="b" info="Yours, B"/></initData>)",
          .levelData1 = R"(<levelData>
            <level id="1"/>
            <level id="2" flags="4.9" coins="false" bg="bg-night">
              <intro to="a" from="b" music="Tune" note="One line,
                                                        wrapped"/>
              <postnote to="nobody" note="After"/><precutscene id="before"/><unlockskirmish id="MODE_UNDEAD"/>
              <extras crossbows="2" archers="some" arrowsdisabled="y" rocksdisabled="yes" bonuses="fairy, treasure"/>
              <availablespecial>x,,y</availablespecial>
            </level>
            <level id="3" coins="False"/>
          </levelData>)"});
    EXPECT_EQ(getNoOfLevels(1), 3);
    EXPECT_EQ(getNoOfFlags(1, 1), 0);
    // A level without flags reads as 0 through the plain getter, yet its setup answers 6. The
    // fallback belongs to the setup, so code that needs it has to ask there.
    EXPECT_EQ(levelSetup(1, 1).flagCount(), 6);
    // Level 3 writes False with a capital and keeps its coins, while false on level 2 takes them
    // away: the spelling has to match exactly.
    EXPECT_TRUE(coinsAvailable(1, 1) && gemsAvailable(1, 1) && coinsAvailable(1, 3));
    EXPECT_EQ(getLetterMusic(1, 1), NULL_TEXT);
    EXPECT_THAT(getAvailableSpecial(1, 1), IsEmpty());

    // The fraction is cut off, not rounded: 4.9 gives 4.
    EXPECT_EQ(getNoOfFlags(1, 2), 4);
    EXPECT_FALSE(coinsAvailable(1, 2));
    EXPECT_EQ(getBackground(1, 2), "bg-night");
    // The level holds ids, and the text comes from the letterto and letterfrom rows of initData: a
    // leads to "Dear A". Only the ID getter below returns the id itself.
    EXPECT_EQ(getLetterTo(1, 2), "Dear A");
    EXPECT_EQ(getLetterFrom(1, 2), "Yours, B");
    EXPECT_EQ(getLetterFromID(1, 2), "b");
    EXPECT_EQ(getLetterMusic(1, 2), "Tune");
    // The line break and the indent after it must shrink to one space, so that notes can be
    // wrapped freely in the document.
    EXPECT_EQ(getLevelNote(1, 2), "One line, wrapped");
    EXPECT_EQ(getPostLevelNote(1, 2), "After");
    // An id without a letterto row gives empty text, whereas an element that is not there at all
    // is expected as NULL_TEXT, as with the cutscene below.
    EXPECT_EQ(getPostLetterTo(1, 2), "");
    EXPECT_EQ(getPreCutscene(1, 2), "before");
    EXPECT_EQ(getPostCutscene(1, 2), NULL_TEXT);
    EXPECT_EQ(getUnlockedSkirmish(1, 2), MODE_UNDEAD);
    EXPECT_EQ(getNoOfCrossbows(1, 2), 2);
    // Text that is no number counts as 0. In the next two checks y switches a thing on and yes
    // does not.
    EXPECT_EQ(getNoOfArchers(1, 2), 0);
    EXPECT_TRUE(arrowsDisabled(1, 2));
    EXPECT_FALSE(areRocksDisabled(1, 2));
    // Splitting at the comma leaves "fairy" and " treasure"; the second keeps its leading space
    // and so matches no bonus.
    EXPECT_TRUE(bonusEnemiesAvailable(1, 2, BONUS_FAIRY));
    EXPECT_FALSE(bonusEnemiesAvailable(1, 2, BONUS_TREASURE)) << "lists are not trimmed";
    // An empty place between two commas stays in the list as an empty entry, while level 1,
    // without the element, has no entries.
    EXPECT_THAT(getAvailableSpecial(1, 2), ElementsAre("x", "", "y"));
}

TEST_F(DocumentsTest, ChapterRowsApplyByLevelEvenPastTheLast) {
    init({.levelData1 = R"(<levelData><level id="1"/><level id="2"/><gems level="2"/>
            <castleType type="low" level="1" music="Slow"/><castleType type="high" level="2" music="Fast"/>
            <miniGame id="dice" level="1"/><miniGame id="travelling" level="2" vars="3"/><miniGame id="dice" level="2"/>
          </levelData>)"});
    EXPECT_EQ(getCastleType(1, 1), "low");
    EXPECT_FALSE(gemsAvailable(1, 1));
    // Castle, music and gems rows name the level from which they hold. The rows for level 2
    // therefore also answer for level 3, which has no level element.
    for (const int level : {2, 3}) {
        EXPECT_EQ(getCastleType(1, level), "high");
        EXPECT_EQ(getLevelMusic(1, level), "Fast");
        EXPECT_TRUE(gemsAvailable(1, level));
    }
    EXPECT_EQ(getNoOfLevels(1), 2);

    EXPECT_EQ(getMiniGameVar(1, 1), "");
    // Mini games do not carry on like the rows above: those of level 2 say nothing about level 3.
    EXPECT_EQ(getMiniGame(1, 3), NULL_TEXT);
    EXPECT_EQ(getMiniGameVar(1, 3), NULL_TEXT);
    // Level 0 stands for the current level in Settings, so this must be set before the checks
    // below. Level 2 has two mini games, and the first in the document, travelling, wins.
    Settings::setLevelID(2);
    EXPECT_EQ(getMiniGame(1, 0), MINIGAME_TRAVELLING);
    EXPECT_EQ(getMiniGameVar(1, 0), "3");
    EXPECT_EQ(battleSetup(MODE_CAMPAIGN).castleType, "high");
}

TEST_F(DocumentsTest, SlotsAreFixedByTheLevelOrFilledByThePlayer) {
    init({.levelData1 = R"(<levelData>
            <level id="1"><weaponslots number="5"><slot id="2" weapons="a,b"/><slot id="1" weapons="c"/></weaponslots></level>
            <level id="2"><weaponslots number="3"/></level>
            <level id="3"><weaponslots number="-1"/><extras rocksdisabled="Y"/></level>
          </levelData>)"});
    // The choice fills the slots from the second on: on level 2 slot 1 holds the standard rock,
    // slot 2 the bomb, and slot 3 the standard rock again because nothing is left to choose from.
    setSelectedWeaponArray({"bomb"});
    // Where slot elements exist they are counted and the number attribute is ignored, hence 2 and
    // not 5. They are found by id, not by their order.
    EXPECT_EQ(getNoOfWeaponSlots(1, 1), 2);
    EXPECT_THAT(getSlotWeapons(1, 1, 2), ElementsAre("a", "b"));
    EXPECT_EQ(getNoOfWeaponSlots(1, 2), 3);
    EXPECT_THAT(getSlotWeapons(1, 2, 1), ElementsAre(ROCKTYPE_STANDARD));
    EXPECT_THAT(getSlotWeapons(1, 2, 2), ElementsAre("bomb"));
    EXPECT_THAT(getSlotWeapons(1, 2, 3), ElementsAre(ROCKTYPE_STANDARD));
    EXPECT_EQ(getNoOfWeaponSlots(1, 3), 0);
    for (const int level : {1, 2, 3})
        EXPECT_EQ(levelSetup(1, level).offersWeaponSelection(), level == 2);
}

TEST_F(DocumentsTest, ASkirmishHasItsOwnCastleSwitchesAndScenes) {
    init({.levelData1 = R"(<levelData><tutorial id="t" title="Campaign"/></levelData>)", .gameModes = R"(<gameModes>
            <gameMode id="MODE_UNDEAD" gems="false" castletype="castle2" music="Dirge"><modeinfo name="Row"/></gameMode>
            <tutorial id="t" title="Skirmish" repeat="y"><actionlist><action type="wait" time="1.5"/></actionlist></tutorial>
            <cutscene id="c" music="Tune"/>
          </gameModes>)"});
    EXPECT_FALSE(gameMode_gemsAvailable(MODE_UNDEAD));
    EXPECT_TRUE(gameMode_coinsAvailable(MODE_UNDEAD));
    EXPECT_EQ(gameMode_getCastleType(MODE_UNDEAD), "castle2");
    EXPECT_EQ(battleSetup(MODE_UNDEAD).music, "Dirge");
    // Both documents have a tutorial t; the mode decides which one is searched.
    EXPECT_EQ(tutorial(MODE_CAMPAIGN, "t").title, "Campaign");
    EXPECT_TRUE(gameMode_getTutorialRepeat(MODE_UNDEAD, "t"));
    EXPECT_EQ(gameMode_getTutorialActionList(MODE_UNDEAD, "t").at(0).time, 1.5);
    EXPECT_EQ(gameMode_getCutsceneMusic(MODE_UNDEAD, "c"), "Tune");

    EXPECT_EQ(getSkirmishTitle(MODE_UNDEAD), "Row");
    // This name is not taken from the document, whose title for the mode is Row. An unknown mode
    // gets the campaign's name.
    EXPECT_EQ(getModeName(MODE_UNDEAD), "Undead Curse");
    EXPECT_EQ(getModeName("MODE_X"), "Main Campaign");
    EXPECT_EQ(getGameModeXMLTag(MODE_CAMPAIGN), "");
    EXPECT_TRUE(traced("XML Tag not found!"));
}

TEST_F(DocumentsTest, ARockIsReadWithItsRangesAndRecharge) {
    init({.weaponData = R"(<weaponData><rock id="plain" recharge="9"/><rock id="dud"><particles number="12"/></rock>
            <rock id="box" recharge="2" boxsize="8.5,4" disablerotation="y" lifespan="1.5,2">
              <particles xpower="-40.9,40.9" sizes="2,3"/><onexplode spawntype="plain" ypower="-1.5,-3"/>
              <blast power="2.5"/>
            </rock><recharge id="2" value="5"/>
          </weaponData>)"});
    // The recharge attribute is an id, not a time: 2 leads to the recharge row with the value 5.
    // The 9 of the plain rock leads to no row and so gives 0 below.
    EXPECT_EQ(getRockRecharge("box"), 5);
    EXPECT_EQ(getRockBoxSize("box"), RealPair(8.5, 4));
    EXPECT_EQ(getRockLifeSpan("box"), RealPair(1.5, 2));
    // Whole-number pairs lose their fractions towards zero on both sides, while the real pairs
    // above keep them.
    EXPECT_EQ(getParticleXPower("box"), IntPair(-40, 40));
    EXPECT_EQ(getParticleYPower("box"), IntPair(0, 0));
    EXPECT_THAT(getParticleSizes("box"), ElementsAre(2, 3));
    EXPECT_FALSE(doesSpawnedRockXForceExist("box"));
    EXPECT_EQ(getSpawnedRockYForce("box"), RealPair(-1.5, -3));
    EXPECT_EQ(getBlastPower("box"), 2.5);
    EXPECT_FALSE(disableRotation("box"));
    // Three ways to have no values: no child elements, particles without sizes, and an id that
    // differs only in its capital letter. The sizes still hold one entry, a 0.
    for (const char* id : {"plain", "dud", "Box"}) {
        EXPECT_THAT(getParticleSizes(id), ElementsAre(0)) << id;
        EXPECT_EQ(getRockRecharge(id), 0);
        EXPECT_TRUE(disableRotation(id));
        EXPECT_FALSE(isRockBox(id) || doesRockHaveLifeSpan(id) || spawnsNewRocks(id) || isRepeatSpawn(id));
    }
}

TEST_F(DocumentsTest, AnEnemyIsReadWithItsDefaultsAndOnlyABossHasBossNumbers) {
    init({.enemyData = R"(<enemyData>
            <enemy id="grunt" speed="0.5" defaultframes="-1" flipgfx="no" stuntime="2"><head radius="9"/></enemy>
            <enemy id="chief" boss="y" speed="1" climbspeed="3" flipgfx="n" stuntime="2" physbodyheight="44">
              <head radius="9"/><blast power="12.7"/><particles number="3"/>
              <polygons><polygon type="box" width="4"/></polygons>
            </enemy>
          </enemyData>)"});
    EXPECT_EQ(getEnemyClimbSpeed("grunt"), 0.5);
    // A common enemy answers like one that does not exist: the grunt's head radius and stun time
    // are ignored without boss="y", its -1 frames become 8, and "no" is not the n that stops
    // flipping.
    for (const char* type : {"grunt", "stranger"}) {
        EXPECT_EQ(getEnemyDefaultFrames(type), 8);
        EXPECT_EQ(getEnemyPhysBodyHeight(type), 26);
        EXPECT_TRUE(enemyFlipGFX(type));
        EXPECT_EQ(enemyStunnedTime(type), 0);
        EXPECT_EQ(headRadius(type), 0);
    }
    EXPECT_EQ(getEnemyClimbSpeed("chief"), 3);
    EXPECT_EQ(getEnemyPhysBodyHeight("chief"), 44);
    EXPECT_FALSE(enemyFlipGFX("chief"));
    EXPECT_EQ(enemyStunnedTime("chief"), 2);
    EXPECT_EQ(headRadius("chief"), 9);
    EXPECT_EQ(getEnemyBlastPower("chief"), 12);
    EXPECT_THAT(getEnemyBlastParticleSizes("chief"), IsEmpty());
    EXPECT_EQ(getExtraPolyXMLList("chief").at(0).width, 4);
}

TEST_F(DocumentsTest, AnUnknownMaterialSoundsLikeStone) {
    clock.elapsed = 1000; // No effect is let through in the first moments of a run.
    Audio::runTimers();
    triggerRockBreakSFX("Ember");
    triggerEnemyHitSFX(MATERIAL_EMBER);
    EXPECT_EQ(sound.timesPlayed("SFXRockStoneBreak"), 1);
    EXPECT_EQ(sound.timesPlayed("SFXRockEmberHitGoblin"), 1);
}

TEST_F(DocumentsTest, ABrokenDocumentIsTracedAndTheBuiltInOnesAreNot) {
    EXPECT_FALSE(traced("Cannot read"));
    init({.enemyData = "<enemyData><enemy></enemyData>"});
    EXPECT_TRUE(traced("<enemyData>"));
}
