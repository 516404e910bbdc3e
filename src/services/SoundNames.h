/*
 * Gives each recording a compile-time name and sorts the names into lists. Every constant is a
 * view of a string literal, so nothing is allocated and the characters live as long as the
 * program. A constant that is misspelled where it is used fails to compile, but a wrong character
 * inside a literal does not. The three arrays at the end repeat the constants by hand: each music
 * name stands in exactly one of the first two, each effect stands in the third, and the silent
 * name is in none.
 */
#pragma once

#include <string_view>

// The names of the recordings that are built into the game.
namespace Audio {

// Stands apart from the recordings: it has neither the MUSIC nor the SFX prefix and is in none of
// the three arrays. Code that walks the arrays never meets it and has to deal with it separately.
inline constexpr std::string_view SILENCE = "_SILENCE";

// Here and below, the value is the constant's name without its underscores and with a capital at
// the start of each word, so MUSIC_ATTHECASTLEGATES holds "MUSICAtTheCastleGates". Views compare
// character by character, so the capitals matter as much as the letters.
inline constexpr std::string_view MUSIC_ATTHECASTLEGATES = "MUSICAtTheCastleGates";
inline constexpr std::string_view MUSIC_BATTLESTATIONS = "MUSICBattleStations";
inline constexpr std::string_view MUSIC_DECISIONSDECISIONS = "MUSICDecisionsDecisions";
// Belongs to ONE_SHOT_TRACKS, although its neighbours are in LOOPING_TRACKS. The declarations mix
// the two groups, so the place of a name here says nothing about which list holds it.
inline constexpr std::string_view MUSIC_FAILLEVEL = "MUSICFailLevel";
inline constexpr std::string_view MUSIC_LITTLEGREENCREATURES = "MUSICLittleGreenCreatures";
inline constexpr std::string_view MUSIC_NOTGIVINGUP = "MUSICNotGivingUp";
inline constexpr std::string_view MUSIC_THOSEPESKYGOBLINS = "MUSICThosePeskyGoblins";
inline constexpr std::string_view MUSIC_TIMETOENDTHIS = "MUSICTimeToEndThis";
// The alphabetical order starts afresh here, with eight names before this line and ten from it on.
// Look through both runs before adding a piece, or the same one may be declared twice under
// different constants.
inline constexpr std::string_view MUSIC_HAPPILYEVERAFTER = "MUSICHappilyEverAfter";
inline constexpr std::string_view MUSIC_ISABELSSONG = "MUSICIsabelsSong";
// "LookOut" counts as two words in the value, so "MUSICLookout" would not compare equal to it.
inline constexpr std::string_view MUSIC_LOOKOUT = "MUSICLookOut";
inline constexpr std::string_view MUSIC_MAINTHEME = "MUSICMainTheme";
inline constexpr std::string_view MUSIC_OFFICIALORDERS = "MUSICOfficialOrders";
inline constexpr std::string_view MUSIC_PASSLEVEL = "MUSICPassLevel";
inline constexpr std::string_view MUSIC_ROYALTHREAT = "MUSICRoyalThreat";
inline constexpr std::string_view MUSIC_STAGECOACHSABOTAGE = "MUSICStagecoachSabotage";
inline constexpr std::string_view MUSIC_TAVERNGAMES = "MUSICTavernGames";
inline constexpr std::string_view MUSIC_THEGOBLINKING = "MUSICTheGoblinKing";

// The effects are declared in the same order as they appear in EFFECTS, so the two can be compared
// side by side. The first click has no digit and the next ones have 2 and 3. Code that builds such
// a name from a number must leave the digit out for the first, as there is no "SFXButtonClick1".
inline constexpr std::string_view SFX_BUTTONCLICK = "SFXButtonClick";
inline constexpr std::string_view SFX_BUTTONCLICK2 = "SFXButtonClick2";
inline constexpr std::string_view SFX_BUTTONCLICK3 = "SFXButtonClick3";
inline constexpr std::string_view SFX_BUTTONCLICKEXIT = "SFXButtonClickExit";
inline constexpr std::string_view SFX_BLIP = "SFXBlip";
inline constexpr std::string_view SFX_POP = "SFXPop";
inline constexpr std::string_view SFX_ACHIEVEMENT = "SFXAchievement";
inline constexpr std::string_view SFX_ROCKDROP = "SFXRockDrop";
inline constexpr std::string_view SFX_SLIDEIN = "SFXSlideIn";
inline constexpr std::string_view SFX_SLIDEOUT = "SFXSlideOut";
inline constexpr std::string_view SFX_ROCKBOUNCE = "SFXRockBounce";
inline constexpr std::string_view SFX_SPLAT = "SFXSplat";
// The nine names from here to SFX_ROCKRUBBERBREAK differ only in the material between "SFXRock"
// and "Break". The same nine materials return in the same order with "HitGoblin" at the end, so a
// new material needs a line in both groups and two more in EFFECTS.
inline constexpr std::string_view SFX_ROCKSTONEBREAK = "SFXRockStoneBreak";
inline constexpr std::string_view SFX_ROCKEMBERBREAK = "SFXRockEmberBreak";
inline constexpr std::string_view SFX_ROCKHERBBREAK = "SFXRockHerbBreak";
inline constexpr std::string_view SFX_ROCKICEBREAK = "SFXRockIceBreak";
inline constexpr std::string_view SFX_ROCKGLASSBREAK = "SFXRockGlassBreak";
// Metal is the one material with two variants. The digit belongs to the material and comes before
// the ending, as in "SFXRockMetal1Break", and there is no plain "SFXRockMetalBreak" to fall back
// on.
inline constexpr std::string_view SFX_ROCKMETAL1BREAK = "SFXRockMetal1Break";
inline constexpr std::string_view SFX_ROCKMETAL2BREAK = "SFXRockMetal2Break";
inline constexpr std::string_view SFX_ROCKCALTROPBREAK = "SFXRockCaltropBreak";
inline constexpr std::string_view SFX_ROCKRUBBERBREAK = "SFXRockRubberBreak";
// Each name in this group lies nine places after its "Break" partner. In EFFECTS, counted from 0,
// stone breaks at 12 and hits a goblin at 21. Inserting a name between the partners changes that
// distance.
inline constexpr std::string_view SFX_ROCKSTONEHITGOBLIN = "SFXRockStoneHitGoblin";
inline constexpr std::string_view SFX_ROCKEMBERHITGOBLIN = "SFXRockEmberHitGoblin";
inline constexpr std::string_view SFX_ROCKHERBHITGOBLIN = "SFXRockHerbHitGoblin";
inline constexpr std::string_view SFX_ROCKICEHITGOBLIN = "SFXRockIceHitGoblin";
inline constexpr std::string_view SFX_ROCKGLASSHITGOBLIN = "SFXRockGlassHitGoblin";
inline constexpr std::string_view SFX_ROCKMETAL1HITGOBLIN = "SFXRockMetal1HitGoblin";
inline constexpr std::string_view SFX_ROCKMETAL2HITGOBLIN = "SFXRockMetal2HitGoblin";
inline constexpr std::string_view SFX_ROCKCALTROPHITGOBLIN = "SFXRockCaltropHitGoblin";
inline constexpr std::string_view SFX_ROCKRUBBERHITGOBLIN = "SFXRockRubberHitGoblin";
inline constexpr std::string_view SFX_SLAMBIG = "SFXSlamBig";
inline constexpr std::string_view SFX_SLAMSMALL = "SFXSlamSmall";
inline constexpr std::string_view SFX_FART = "SFXFart";
inline constexpr std::string_view SFX_BURP = "SFXBurp";
inline constexpr std::string_view SFX_RASPBERRY = "SFXRaspberry";
// From here to SFX_ROCKKILLGOBLINHARD the rock names carry no material, so one recording serves
// for whatever kind of rock is involved.
inline constexpr std::string_view SFX_ROCKHITASHES = "SFXRockHitAshes";
inline constexpr std::string_view SFX_ROCKHITDOME = "SFXRockHitDome";
// This whole value is also the beginning of the next one, "SFXRockKillGoblinHard". A search has to
// compare complete names, since a test of the beginning alone would accept both.
inline constexpr std::string_view SFX_ROCKKILLGOBLIN = "SFXRockKillGoblin";
inline constexpr std::string_view SFX_ROCKKILLGOBLINHARD = "SFXRockKillGoblinHard";
inline constexpr std::string_view SFX_FLAGBREAK = "SFXFlagBreak";
inline constexpr std::string_view SFX_COINADD = "SFXCoinAdd";
// "PickUp" is written as two words, here and for the gem, so the U is a capital in both values.
inline constexpr std::string_view SFX_COINPICKUP = "SFXCoinPickUp";
inline constexpr std::string_view SFX_COINSPILL = "SFXCoinSpill";
inline constexpr std::string_view SFX_COINIMPACT = "SFXCoinImpact";
inline constexpr std::string_view SFX_GEMIMPACT = "SFXGemImpact";
inline constexpr std::string_view SFX_GEMPICKUP = "SFXGemPickUp";
// Unlike the button clicks, this pair numbers its first variant too. The electric arcs further
// down do the same, so a digit of 1 or 2 can be appended directly for either pair.
inline constexpr std::string_view SFX_ARROWLAUNCH1 = "SFXArrowLaunch1";
inline constexpr std::string_view SFX_ARROWLAUNCH2 = "SFXArrowLaunch2";
inline constexpr std::string_view SFX_ARROWCROSSBOW = "SFXArrowCrossbow";
inline constexpr std::string_view SFX_ARCHERPULLBACK = "SFXArcherPullBack";
inline constexpr std::string_view SFX_ARROWHITFLAG = "SFXArrowHitFlag";
inline constexpr std::string_view SFX_ARROWHITENEMY = "SFXArrowHitEnemy";
inline constexpr std::string_view SFX_BALLOONPOP = "SFXBalloonPop";
inline constexpr std::string_view SFX_PROPELLER = "SFXPropeller";
inline constexpr std::string_view SFX_PROPELLERHIT = "SFXPropellerHit";
inline constexpr std::string_view SFX_PROPELLERBREAK = "SFXPropellerBreak";
inline constexpr std::string_view SFX_EXPLOSION = "SFXExplosion";
// The second underscore is only in the constant. The value follows the same pattern as
// "SFXArrowHitGlass" below, but a search of the source for SFX_ARROWHIT does not find this one.
inline constexpr std::string_view SFX_ARROW_HITROCK = "SFXArrowHitRock";
inline constexpr std::string_view SFX_ARROWHITGLASS = "SFXArrowHitGlass";
// Here too the inner underscore is missing from the value, which runs on as
// "SFXNecromancerCastMagic".
inline constexpr std::string_view SFX_NECROMANCER_CASTMAGIC = "SFXNecromancerCastMagic";
inline constexpr std::string_view SFX_TURNINTOZOMBIE = "SFXTurnIntoZombie";
inline constexpr std::string_view SFX_GOBLINSETONFIRE = "SFXGoblinSetOnFire";
inline constexpr std::string_view SFX_POGOBOUNCE = "SFXPogoBounce";
inline constexpr std::string_view SFX_FIREWORKROCKET = "SFXFireworkRocket";
inline constexpr std::string_view SFX_FAIRYBLESSING = "SFXFairyBlessing";
inline constexpr std::string_view SFX_ELECTRICARC1 = "SFXElectricArc1";
inline constexpr std::string_view SFX_ELECTRICARC2 = "SFXElectricArc2";
inline constexpr std::string_view SFX_ELECTRICBALLWHOOSH = "SFXElectricBallWhoosh";
inline constexpr std::string_view SFX_ELECTRICBALLHITFLAG = "SFXElectricBallHitFlag";
inline constexpr std::string_view SFX_GLASSDOMESMASH = "SFXGlassDomeSmash";
inline constexpr std::string_view SFX_WEAPONSELECT = "SFXWeaponSelect";
inline constexpr std::string_view SFX_WEAPONSELECTNOTREADY = "SFXWeaponSelectNotReady";
inline constexpr std::string_view SFX_PAPERTURN = "SFXPaperTurn";
inline constexpr std::string_view SFX_ROLLDICE = "SFXRollDice";
// "Golfball" is a single word in this value and the next, so the b stays small.
inline constexpr std::string_view SFX_GOLFBALLHIT = "SFXGolfballHit";
inline constexpr std::string_view SFX_GOLFBALLDROP = "SFXGolfballDrop";
inline constexpr std::string_view SFX_DEALCARD = "SFXDealCard";
inline constexpr std::string_view SFX_LAMPBUST = "SFXLampBust";
inline constexpr std::string_view SFX_STAGECOACHBREAK = "SFXStagecoachBreak";

// Holds 14 of the 18 pieces of music. An entry is a copy of the view, meaning a pointer and a
// length, so the text itself is not stored twice. The constants must be declared above the array
// because it is built from them at compile time. Nothing checks that a newly declared piece has
// been put in this list or the next, so that has to be done by hand.
inline constexpr std::string_view LOOPING_TRACKS[] = {
    MUSIC_ATTHECASTLEGATES, MUSIC_BATTLESTATIONS,    MUSIC_DECISIONSDECISIONS, MUSIC_LITTLEGREENCREATURES,
    MUSIC_NOTGIVINGUP,      MUSIC_THOSEPESKYGOBLINS, MUSIC_TIMETOENDTHIS,      MUSIC_HAPPILYEVERAFTER,
    MUSIC_ISABELSSONG,      MUSIC_MAINTHEME,         MUSIC_OFFICIALORDERS,     MUSIC_STAGECOACHSABOTAGE,
    MUSIC_TAVERNGAMES,      MUSIC_THEGOBLINKING};

// Holds the other four pieces, which makes 14 + 4 = 18. No name is in both lists, so code that
// walks one after the other meets each piece once. Moving a piece across takes two edits, and
// doing only the first would list it twice or not at all.
inline constexpr std::string_view ONE_SHOT_TRACKS[] = {MUSIC_FAILLEVEL, MUSIC_LOOKOUT, MUSIC_PASSLEVEL,
                                                       MUSIC_ROYALTHREAT};

// Holds all 79 effects in the order of their declarations, from SFX_BUTTONCLICK at index 0 to
// SFX_STAGECOACHBREAK at 78. The length comes from the initialiser, so no count needs changing
// when one is added. An effect that is declared above but left out here still compiles, and
// whatever walks this list will not see it.
inline constexpr std::string_view EFFECTS[] = {SFX_BUTTONCLICK,
                                               SFX_BUTTONCLICK2,
                                               SFX_BUTTONCLICK3,
                                               SFX_BUTTONCLICKEXIT,
                                               SFX_BLIP,
                                               SFX_POP,
                                               SFX_ACHIEVEMENT,
                                               SFX_ROCKDROP,
                                               SFX_SLIDEIN,
                                               SFX_SLIDEOUT,
                                               SFX_ROCKBOUNCE,
                                               SFX_SPLAT,
                                               SFX_ROCKSTONEBREAK,
                                               SFX_ROCKEMBERBREAK,
                                               SFX_ROCKHERBBREAK,
                                               SFX_ROCKICEBREAK,
                                               SFX_ROCKGLASSBREAK,
                                               SFX_ROCKMETAL1BREAK,
                                               SFX_ROCKMETAL2BREAK,
                                               SFX_ROCKCALTROPBREAK,
                                               SFX_ROCKRUBBERBREAK,
                                               SFX_ROCKSTONEHITGOBLIN,
                                               SFX_ROCKEMBERHITGOBLIN,
                                               SFX_ROCKHERBHITGOBLIN,
                                               SFX_ROCKICEHITGOBLIN,
                                               SFX_ROCKGLASSHITGOBLIN,
                                               SFX_ROCKMETAL1HITGOBLIN,
                                               SFX_ROCKMETAL2HITGOBLIN,
                                               SFX_ROCKCALTROPHITGOBLIN,
                                               SFX_ROCKRUBBERHITGOBLIN,
                                               SFX_SLAMBIG,
                                               SFX_SLAMSMALL,
                                               SFX_FART,
                                               SFX_BURP,
                                               SFX_RASPBERRY,
                                               SFX_ROCKHITASHES,
                                               SFX_ROCKHITDOME,
                                               SFX_ROCKKILLGOBLIN,
                                               SFX_ROCKKILLGOBLINHARD,
                                               SFX_FLAGBREAK,
                                               SFX_COINADD,
                                               SFX_COINPICKUP,
                                               SFX_COINSPILL,
                                               SFX_COINIMPACT,
                                               SFX_GEMIMPACT,
                                               SFX_GEMPICKUP,
                                               SFX_ARROWLAUNCH1,
                                               SFX_ARROWLAUNCH2,
                                               SFX_ARROWCROSSBOW,
                                               SFX_ARCHERPULLBACK,
                                               SFX_ARROWHITFLAG,
                                               SFX_ARROWHITENEMY,
                                               SFX_BALLOONPOP,
                                               SFX_PROPELLER,
                                               SFX_PROPELLERHIT,
                                               SFX_PROPELLERBREAK,
                                               SFX_EXPLOSION,
                                               SFX_ARROW_HITROCK,
                                               SFX_ARROWHITGLASS,
                                               SFX_NECROMANCER_CASTMAGIC,
                                               SFX_TURNINTOZOMBIE,
                                               SFX_GOBLINSETONFIRE,
                                               SFX_POGOBOUNCE,
                                               SFX_FIREWORKROCKET,
                                               SFX_FAIRYBLESSING,
                                               SFX_ELECTRICARC1,
                                               SFX_ELECTRICARC2,
                                               SFX_ELECTRICBALLWHOOSH,
                                               SFX_ELECTRICBALLHITFLAG,
                                               SFX_GLASSDOMESMASH,
                                               SFX_WEAPONSELECT,
                                               SFX_WEAPONSELECTNOTREADY,
                                               SFX_PAPERTURN,
                                               SFX_ROLLDICE,
                                               SFX_GOLFBALLHIT,
                                               SFX_GOLFBALLDROP,
                                               SFX_DEALCARD,
                                               SFX_LAMPBUST,
                                               SFX_STAGECOACHBREAK};

} // namespace Audio
