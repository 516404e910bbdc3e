/*
 * Fixes the words by which goblins are named in data and in code. The type words are keys: the one
 * given to enemy() must equal a row's id letter for letter, or the blank row is found. States,
 * devices, sides and shapes are plain text as well, so the words within a group must stay distinct
 * to be told apart.
 */
#pragma once

#include <string_view>

// The kinds of goblin and what they can be doing. A type is also the id of its row in the enemy document, the middle
// of its pictures' names and its word in medal conditions.
namespace Global {

// A new type needs a row in the enemy document under the same id; without one its health and speed
// are 0.
inline constexpr std::string_view ENEMYTYPE_NORMAL = "normal";
inline constexpr std::string_view ENEMYTYPE_HELMET = "helmet";
inline constexpr std::string_view ENEMYTYPE_METALHELMET = "metalhelmet";
inline constexpr std::string_view ENEMYTYPE_TOUGH = "tough";
inline constexpr std::string_view ENEMYTYPE_CRAWLER = "crawler";
inline constexpr std::string_view ENEMYTYPE_RUNNER = "runner";
inline constexpr std::string_view ENEMYTYPE_HELMETCRAWLER = "helmetcrawler";
inline constexpr std::string_view ENEMYTYPE_RANDOMCRAWLER = "randomcrawler";
inline constexpr std::string_view ENEMYTYPE_BEZERKER = "bezerker";
inline constexpr std::string_view ENEMYTYPE_ARCHER = "archer";
inline constexpr std::string_view ENEMYTYPE_HELMETARCHER = "helmetarcher";
inline constexpr std::string_view ENEMYTYPE_LAUNCHER = "launcher";
inline constexpr std::string_view ENEMYTYPE_CLIMBINGARCHER = "climbingarcher";
// This type, the propeller and the two paratroopers are the keys by which
// getFloatationDeviceParticleType finds debris; other types get an empty word.
inline constexpr std::string_view ENEMYTYPE_BALLOON = "balloon";
inline constexpr std::string_view ENEMYTYPE_PROPELLER = "propeller";
inline constexpr std::string_view ENEMYTYPE_PARATROOPER = "paratrooper";
inline constexpr std::string_view ENEMYTYPE_NECROMANCER = "necromancer";
inline constexpr std::string_view ENEMYTYPE_ZOMBIE = "zombie";
inline constexpr std::string_view ENEMYTYPE_FIREPROOF = "fireproof";
inline constexpr std::string_view ENEMYTYPE_POGO = "pogo";
inline constexpr std::string_view ENEMYTYPE_INVISIBLE = "invisible";
inline constexpr std::string_view ENEMYTYPE_PARATROOPERARCHER = "paratrooperarcher";
inline constexpr std::string_view ENEMYTYPE_ANGRYDWARF = "angrydwarf";
inline constexpr std::string_view ENEMYTYPE_TREASURE = "treasure";
inline constexpr std::string_view ENEMYTYPE_DYNAMITE = "dynamite";
// The prefix and hyphen belong to the id. They do not make the goblin a boss: isEnemyBoss reads
// the flag in its row.
inline constexpr std::string_view ENEMY_BOSSTYPE_GOLIATH = "boss-goliath";
inline constexpr std::string_view ENEMY_BOSSTYPE_PRINCE = "boss-prince";
inline constexpr std::string_view ENEMY_BOSSTYPE_KING = "boss-king";

// States are worded so that a type never equals a state: "archer" is a kind of goblin, "State
// Archer" is what one is doing. Several types have no state of their own name, such as helmet,
// runner and zombie, so a state cannot be built from a type.
inline constexpr std::string_view STATE_START = "State Start";
inline constexpr std::string_view STATE_NORMAL = "State Normal";
inline constexpr std::string_view STATE_CRAWLER = "State Crawler";
inline constexpr std::string_view STATE_RANDOMCRAWLER = "State Random Crawler";
inline constexpr std::string_view STATE_BEZERKER = "State Bezerker";
inline constexpr std::string_view STATE_ARCHER = "State Archer";
inline constexpr std::string_view STATE_CLIMBINGARCHER = "State Climbing Archer";
inline constexpr std::string_view STATE_BALLOON = "State Balloon";
inline constexpr std::string_view STATE_PROPELLER = "State Propeller";
inline constexpr std::string_view STATE_PARATROOPER = "State Paratrooper";
inline constexpr std::string_view STATE_NECROMANCER = "State Necromancer";
inline constexpr std::string_view STATE_TREASURE = "State Treasure";
inline constexpr std::string_view STATE_DYNAMITE = "State Dynamite";
inline constexpr std::string_view STATE_POGO = "State Pogo";
inline constexpr std::string_view STATE_PARATROOPERARCHER = "State Paratrooper Archer";
inline constexpr std::string_view STATE_ANGRYDWARF = "State Angry Dwarf";
// This and the dead state match no type, unlike most of the states above.
inline constexpr std::string_view STATE_FALLINGLIVE = "State Falling Live";
inline constexpr std::string_view STATE_DEAD = "State Dead";
inline constexpr std::string_view STATE_BOSS_GOLIATH = "State Boss Goliath";
inline constexpr std::string_view STATE_BOSS_PRINCE = "State Boss Prince";
inline constexpr std::string_view STATE_BOSS_KING = "State Boss King";

// What holds a flying goblin up.
inline constexpr std::string_view FLOATATIONDEVICETYPE_BALLOON = "Floatation Device Type Balloon";
inline constexpr std::string_view FLOATATIONDEVICETYPE_PROPELLER = "Floatation Device Type Propeller";
// Serves two types, the paratrooper and the paratrooper archer; no type is itself called
// parachute.
inline constexpr std::string_view FLOATATIONDEVICETYPE_PARACHUTE = "Floatation Device Type Parachute";

// The edge that a goblin enters from.
inline constexpr std::string_view SIDE_L = "left";
inline constexpr std::string_view SIDE_R = "right";

// A boss's extra collision shapes.
inline constexpr std::string_view SHAPE_CIRCLE = "circle";
// The document must use the word in just this form, since readShape takes the type over without
// comparing it.
inline constexpr std::string_view SHAPE_BOX = "box";

} // namespace Global
