/*
 * Holds the event names as text constants, so that sender and listener can agree on an event
 * without knowing each other's type. The texts must stay distinct, because two constants with the
 * same text would be one event to whoever compares them. A name and its payload struct are tied by
 * a comment in Events.h and not by the compiler, so a change to one calls for a look at the other.
 */
#pragma once

#include <string_view>

// The names of the events by which actors, widgets and panels tell their owners what happened. The few that carry
// something have their payloads in Events.h.
namespace Global {

// The application.
inline constexpr std::string_view EVENT_EXIT_SECTION = "Event Exit Section";
// Comes with a MessageData that holds the message's text.
inline constexpr std::string_view EVENT_RECEIVE_MESSAGE = "Event Receive Message";

// Clicks and touches. The listener reads what it needs from the sender.
inline constexpr std::string_view EVENT_PIXELBUTTON_CLICK = "Event Pixel Button Click";
inline constexpr std::string_view EVENT_MENUBUTTON_CLICK = "Evnet Menu Button Click";
// Button kinds have separate names, so a panel that owns several kinds can tell them apart before
// it looks at the sender.
inline constexpr std::string_view EVENT_SPECIALBUTTON_CLICK = "Event Special Button Click";
inline constexpr std::string_view EVENT_SPECIALWEAPON_CLICK = "Event Special Weapon Click";
inline constexpr std::string_view EVENT_MEDALBUTTON_CLICK = "Event Medal Button Click";
inline constexpr std::string_view EVENT_SKIRMISHBUTTON_CLICK = "Event Skirmish Button Click";
inline constexpr std::string_view EVENT_LEVELICON_CLICK = "Event Level Icon Click";
inline constexpr std::string_view EVENT_ADGOBLIN_CLICK = "Event Ad Goblin Click";
inline constexpr std::string_view EVENT_TRAVELSTATUS_TOUCH = "Event Travel Status Touch";

// An overlay, panel or widget has finished.
inline constexpr std::string_view EVENT_EXIT_QUESTION = "Event Exit Question";
// The exit names differ from one overlay to the next, so an owner that listens to two can tell
// which has finished.
inline constexpr std::string_view EVENT_EXIT_TUTORIAL = "Event Exit Tutorial";
inline constexpr std::string_view EVENT_EXIT_MENU = "Event Exit Menu";
inline constexpr std::string_view EVENT_EXIT_MINIGAME = "Event Exit MiniGame";
inline constexpr std::string_view EVENT_EXIT_INGAMEMESSAGE = "Event Exit In Game Message";
inline constexpr std::string_view EVENT_EXIT_BOSSWARNING = "Event Exit Boss Warning";
inline constexpr std::string_view EVENT_EXIT_INSTRUCTIONS = "Event Exit Instructions";
// Not the same event as the medals screen's exit below; listening for one does not cover the
// other.
inline constexpr std::string_view EVENT_EXIT_MEDALSMENU = "Event Exit Medals Menu";
inline constexpr std::string_view EVENT_EXIT_MEDALSSCREEN = "Event Exit Medals Screen";
inline constexpr std::string_view EVENT_EXIT_WEAPONINFO = "Event Exit Weapon Info";
inline constexpr std::string_view EVENT_EXIT_SETTINGS = "Event Exit Settings";
inline constexpr std::string_view EVENT_EXIT_INFOCREDITS = "Event Exit Info Credits";
inline constexpr std::string_view EVENT_EXIT_SOCIALMEDIA = "Event Exit Social Media";
inline constexpr std::string_view EVENT_EXIT_SKIRMISH = "Event Exit Skirmish";
inline constexpr std::string_view EVENT_EXIT_FREEGEMSCREEN = "Event Exit Free Gem Screen";
inline constexpr std::string_view EVENT_WRITEON_COMPLETE = "Event Write On Complete";

// From the actors of a minigame; all bubble.
inline constexpr std::string_view EVENT_MINIGAME_TRAVELLING_FIRE_COACHARCHER =
    "Event Minigame Travelling Fire Coach Archer";
// Has no struct, while the coach archer's shot above brings its angle, pivot point and firing
// point in FireCoachArcherData.
inline constexpr std::string_view EVENT_MINIGAME_TRAVELLING_ENEMY_SUCCESSFUL =
    "Event Minigame Travelling Enemy Successful";
inline constexpr std::string_view EVENT_MINIGAME_TRAVELLING_COACH_DESTROYED =
    "Event Minigame Travelling Coach Destroyed";
inline constexpr std::string_view TRAVELLINGSTATUS_REACHED = "travelling status reached";
// HitBallData brings the strike angle in radians, the power as a percentage and the target point.
inline constexpr std::string_view EVENT_MINIGAME_MINIGOLF_HITBALL = "Event Minigame Minigolf Hit Ball";

// From the actors of a battle; all bubble.
inline constexpr std::string_view EVENT_ENEMY_SUCCEEDED = "Event Enemy Succeeded";
inline constexpr std::string_view EVENT_ENEMY_REQUEST_TARGET = "Event Enemy Request Target";
// EnemyArrowData brings the arrow's strength, so the listener need not look it up by the shooter's
// type.
inline constexpr std::string_view EVENT_ENEMY_FIRE_ARROW = "Event Enemy Fire Arrow";
inline constexpr std::string_view EVENT_ENEMY_WALKED_OFF_SCREEN = "Event Enemy Walked Off Screen";
inline constexpr std::string_view EVENT_ENEMY_LANDED = "Event Enemy Landed";
inline constexpr std::string_view EVENT_ENEMY_SNATCHFLAG = "Event Enemy Snatch Flag";
// ElectricBallData gives the count, which is 1 unless the sender sets it. The text has no "Enemy"
// in it, so follow this event by its constant.
inline constexpr std::string_view EVENT_ENEMY_FIREELECTRICBALLATFLAG = "Event Fire Electric Ball At Flag";
inline constexpr std::string_view EVENT_CHECKIFCANCASTZOMBIE = "Event Check If Can Cast Zombie";
inline constexpr std::string_view EVENT_ADD_ZOMBIE_SPELL = "Event Add Zombie Spell";
// The amount in GroundShakeData starts at 0, so the sender has to set it to ask for a shake.
inline constexpr std::string_view EVENT_GROUNDSHAKE = "Event Ground Shake";
inline constexpr std::string_view EVENT_GOBLINKING_GLASSSMASH = "Event Goblin King Glass Smash";
inline constexpr std::string_view EVENT_BOMB_EXPLODE = "Event Bomb Explode";
inline constexpr std::string_view EVENT_REPEATSPAWN_ROCK = "Event Repeat Spawn Rock";
inline constexpr std::string_view EVENT_REPEATSPAWN_ARROWS = "Event Repeat Spawn Arrows";
// Has no struct, unlike the archer's shot below: the listener takes what it needs from the sender.
inline constexpr std::string_view EVENT_FIRE_CROSSBOW = "Event Fire Crossbow";
// FireArcherData gives the angle in radians and the firing point in stage pixels.
inline constexpr std::string_view EVENT_FIRE_ARCHER = "Event Fire Archer";
inline constexpr std::string_view EVENT_ELECTRICBALL_FLYUP = "Event Electric Ball Fly Up";

} // namespace Global
