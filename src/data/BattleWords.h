/*
 * Gives a name to each word that the battle code compares, looks up or logs, so that a spelling
 * stands in one place. The values are views of string literals, which last for the whole program,
 * so a view of one may be kept without owning it. Being `inline`, each has a single definition
 * however many sources include it. Comparison goes by content and not by name: words from
 * different groups that are spelt alike are equal, so a value has to be read with its group in
 * mind.
 */
#pragma once

#include <string_view>

// The words that tell things apart in a battle. Many are also ids in the documents, pieces of picture names or words
// in medal conditions.
namespace Global {

// Physics bodies and shapes.
inline constexpr std::string_view TYPE_ROCK = "Type Rock";
inline constexpr std::string_view TYPE_PARTICLE = "Type Particle";
inline constexpr std::string_view TYPE_ENEMY_HEAD = "Type Enemy Head";
// RockStrike compares the struck shape with this word to place the blood: a kill through the body
// stains the wall 15 lower than one through any other shape.
inline constexpr std::string_view TYPE_ENEMY_BODY = "Type Enemy Body";
// A rock that touches this shape harms the device and leaves the goblin's health alone.
inline constexpr std::string_view TYPE_ENEMY_FLOATATION_DEVICE = "Type Enemy Floatation Device";
// Differs from the attached device's word, so a test for one does not match the other.
inline constexpr std::string_view TYPE_ENEMY_FREE_FLOATATION_DEVICE = "Type Enemy Free Floatation Device";
inline constexpr std::string_view TYPE_COIN = "Type Coin";
inline constexpr std::string_view TYPE_GEM = "Type Gem";
inline constexpr std::string_view TYPE_ARROW = "Type Arrow";
inline constexpr std::string_view TYPE_FLAG = "Type Flag";
inline constexpr std::string_view TYPE_CROSSBOW = "Type Crossbow";
inline constexpr std::string_view TYPE_ARCHER = "Type Archer";
inline constexpr std::string_view TYPE_FAIRY = "Type Fairy";
inline constexpr std::string_view TYPE_ELECTRICBALL = "Type Electric Ball";

// Who shot an arrow.
inline constexpr std::string_view ARROWSOURCE_ENEMY = "_ARROWSOURCE_ENEMY";
// The three friendly sources share a beginning but no common word, so a test for any friendly
// arrow has to cover all three.
inline constexpr std::string_view ARROWSOURCE_FRIENDLYROCK = "_ARROWSOURCE_FRIENDLYROCK";
inline constexpr std::string_view ARROWSOURCE_FRIENDLYCROSSBOW = "_ARROWSOURCE_FRIENDLYCROSSBOW";
inline constexpr std::string_view ARROWSOURCE_FRIENDLYARCHER = "_ARROWSOURCE_FRIENDLYARCHER";

inline constexpr std::string_view COIN_COPPER = "copper";
inline constexpr std::string_view COIN_SILVER = "silver";
// Spelt like GOLD below, so the text alone does not tell a kind of coin from the pickup in the
// log.
inline constexpr std::string_view COIN_GOLD = "gold";

// The free rock, the spawn type that looses arrows in place of rocks, and the one special that drops nothing.
inline constexpr std::string_view ROCKTYPE_STANDARD = "standard";
// The plural matters: ARROW and PARTICLE_ARROW are both "arrow" and do not equal this.
inline constexpr std::string_view ARROWS = "arrows";
// Specials looks up this row for any special that has no rock type.
inline constexpr std::string_view BALLLIGHTNING = "balllightning";

// What a rock sounds like.
inline constexpr std::string_view MATERIAL_STONE = "stone";
// Spelt like PARTICLE_EMBER, though one names a sound and the other debris.
inline constexpr std::string_view MATERIAL_EMBER = "ember";
inline constexpr std::string_view MATERIAL_ICE = "ice";
inline constexpr std::string_view MATERIAL_HERB = "herb";
inline constexpr std::string_view MATERIAL_GLASS = "glass";
inline constexpr std::string_view MATERIAL_METAL1 = "metal1";
// The two metals are separate words, so code that means metal in general has to test for both.
inline constexpr std::string_view MATERIAL_METAL2 = "metal2";
inline constexpr std::string_view MATERIAL_CALTROP = "caltrop";
inline constexpr std::string_view MATERIAL_RUBBER = "rubber";

// Debris.
inline constexpr std::string_view PARTICLE_BLOOD = "blood";
// Begins with the whole of PARTICLE_BLOOD, so compare complete words: a test of the beginning
// alone would take one for the other.
inline constexpr std::string_view PARTICLE_BLOODGREEN = "blood-green";
inline constexpr std::string_view PARTICLE_FLAG = "flag";
inline constexpr std::string_view PARTICLE_ROCK = "rock";
inline constexpr std::string_view PARTICLE_EMBER = "ember";
inline constexpr std::string_view PARTICLE_POWDER = "powder";
inline constexpr std::string_view PARTICLE_STEEL = "steel";
inline constexpr std::string_view PARTICLE_RUBBER = "rubber";
inline constexpr std::string_view PARTICLE_ARROW = "arrow";
inline constexpr std::string_view PARTICLE_GLASS = "glass";
inline constexpr std::string_view PARTICLE_ICEPOWDER = "icepowder";
inline constexpr std::string_view PARTICLE_BALLOON = "balloon";
inline constexpr std::string_view PARTICLE_PROPELLER = "propeller";
inline constexpr std::string_view PARTICLE_PARACHUTE1 = "parachute1";
inline constexpr std::string_view PARTICLE_PARACHUTE2 = "parachute2";
inline constexpr std::string_view PARTICLE_FAIRY = "fairy";
inline constexpr std::string_view PARTICLE_SPIKE = "spike";
inline constexpr std::string_view PARTICLE_SPARK = "spark";
inline constexpr std::string_view PARTICLE_STAGECOACH = "stagecoach";
inline constexpr std::string_view PARTICLE_STAGECOACH_WHEEL = "stagecoach-wheel";

// "None", "yes" and "no" in the documents and the save file.
inline constexpr std::string_view NULL_TEXT = "NULL";
inline constexpr std::string_view SCRIPT_TRUE = "true";
// This is text, not a bool. It has to be compared, as a view that holds "false" is not itself
// false.
inline constexpr std::string_view SCRIPT_FALSE = "false";

// The actions of a level script.
inline constexpr std::string_view SCRIPT_TUTORIAL = "tutorial";
// The delay is given in seconds, and LevelScript turns it into frames.
inline constexpr std::string_view SCRIPT_DELAY = "delay";
inline constexpr std::string_view SCRIPT_WAITCLEAR = "waitclear";
inline constexpr std::string_view SCRIPT_ENEMY = "enemy";
// Equal to BONUS_FAIRY and PARTICLE_FAIRY. In a script the fairy does not hold up the next action.
inline constexpr std::string_view SCRIPT_FAIRY = "fairy";
inline constexpr std::string_view SCRIPT_MIXEDWAVE = "mixedwave";
// Draws at random from its types without an end of its own, whereas a mixed wave sends each listed
// entry once, in order.
inline constexpr std::string_view SCRIPT_REPEAT = "repeat";
inline constexpr std::string_view SCRIPT_BOSSWARNING = "bosswarning";
// Skipped with a trace in a campaign level, where a stream without end would keep the script from
// running out.
inline constexpr std::string_view SCRIPT_RANDOMINFINITE = "randominfinite";

// Visitors that come unscripted.
inline constexpr std::string_view BONUS_FAIRY = "fairy";
inline constexpr std::string_view BONUS_TREASURE = "treasure";
inline constexpr std::string_view BONUS_DYNAMITE = "dynamite";

// The fairy's gifts.
inline constexpr std::string_view BLESSING_ARMOURY = "blessingarmoury";
inline constexpr std::string_view BLESSING_MONEY = "blessingmoney";
inline constexpr std::string_view BLESSING_FLAGS = "blessingflags";
inline constexpr std::string_view BLESSING_CROSSBOWS = "blessingcrossbows";
inline constexpr std::string_view BLESSING_ARCHERS = "blessingarchers";

// Targets, causes and pickups in the event log.
inline constexpr std::string_view CORPSE = "corpse";
inline constexpr std::string_view ONFIRE = "onfire";
// Used once a corpse has burnt out, and ONFIRE while it still runs about in flames. CORPSE is for
// one that was never lit.
inline constexpr std::string_view ASHES = "ashes";
inline constexpr std::string_view FREE_BALLOON = "freeballoon";
inline constexpr std::string_view FREE_PROPELLER = "freepropeller";
inline constexpr std::string_view ATTACHED_BALLOON = "attachedballoon";
inline constexpr std::string_view ATTACHED_PROPELLER = "attachedpropeller";
// Has no free counterpart here, unlike the balloon and the propeller.
inline constexpr std::string_view ATTACHED_PARACHUTE = "attachedparachute";
inline constexpr std::string_view ARROW = "arrow";
inline constexpr std::string_view CAUGHTFIRE = "caughtfire";
inline constexpr std::string_view EXPLOSION = "explosion";
inline constexpr std::string_view FLOOR = "floor";
inline constexpr std::string_view GOLD = "gold";
inline constexpr std::string_view GEM = "gem";

} // namespace Global
