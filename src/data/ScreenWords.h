/*
 * Gathers the fixed texts by which screens, data and save files recognise one another, so that
 * both sides of a comparison use one constant. They are compared by content, which makes spelling,
 * case and spaces part of the meaning. Some must also agree with text outside the code, such as
 * mode ids in the mode document and tags in the save file. All are compile-time constants, so
 * tables such as MODE_NAMES can be built from them. To join one to other text, make a std::string
 * of it first, as medalGroupOf does.
 */
#pragma once

#include <string_view>

// The words that screens pass to one another: what each is called, what the player chose, and the fonts they use.
namespace Global {

// The leading "v" is part of the text, so it has to come off before the numbers can be compared.
inline constexpr std::string_view GAMEVERSION = "v1.0.5";

// Font names follow no single style of capitals: "tinyfont" is all lower case, "smallFont" is not.
// Use the constants instead of typing the names.
inline constexpr std::string_view TINYFONT = "tinyfont";
inline constexpr std::string_view SMALLFONT = "smallFont";
inline constexpr std::string_view SMALLOUTLINEDFONT = "smallFontOutlined";
inline constexpr std::string_view C64FONT = "c64Font";
inline constexpr std::string_view ALAGARDFONT = "alagard";
inline constexpr std::string_view ALAGARDOUTLINEDFONT = "alagardOutlined";
inline constexpr std::string_view EIGHTBITLIMITFONT = "eightbitlimit";
inline constexpr std::string_view EIGHTBITLIMITSHADOWEDFONT = "eightbitlimitshadowed";
inline constexpr std::string_view EDMUNDFONT = "edmundfont";
inline constexpr std::string_view ISABELFONT = "isabelfont";
inline constexpr std::string_view ROYALTYFONT = "royaltyfont";
inline constexpr std::string_view GOBLINFONT = "goblinfont";
inline constexpr std::string_view VENICECLASSICFONT = "veniceclassic";
inline constexpr std::string_view MORRISROMANFONT = "morrisroman";
inline constexpr std::string_view ARPEGIUSFONT = "arpegius";

// A save file names the section at which Continue resumes, so these texts must not change.
inline constexpr std::string_view SECTION_STARTUP = "Section StartUp";
// Compare the whole text, since "Section Select" and "Section Post" each begin more than one name.
inline constexpr std::string_view SECTION_LOGO = "Section Logo";
inline constexpr std::string_view SECTION_MENU = "Section Menu";
inline constexpr std::string_view SECTION_TEXTAA = "Section TextAA";
inline constexpr std::string_view SECTION_SELECTCHAPTER = "Section Select Chapter";
inline constexpr std::string_view SECTION_SELECTLEVEL = "Section Select Level";
inline constexpr std::string_view SECTION_MINIGAME = "Section Minigame";
inline constexpr std::string_view SECTION_PRECUTSCENE = "Section Pre Cutscene";
inline constexpr std::string_view SECTION_LETTER = "Section Letter";
inline constexpr std::string_view SECTION_SELECTWEAPON = "Section Select Weapon";
inline constexpr std::string_view SECTION_GAME = "Section Game";
inline constexpr std::string_view SECTION_POSTCUTSCENE = "Section Post Cutscene";
inline constexpr std::string_view SECTION_POSTLETTER = "Section Post Letter";
inline constexpr std::string_view SECTION_ENDGAME = "Section End Game";

// A game mode has an id and a display name; a skirmish also has the tag of its record in the save file.
inline constexpr std::string_view MODE_CAMPAIGN = "MODE_CAMPAIGN";
// Also what getModeName answers for any mode that its table does not hold.
inline constexpr std::string_view MODE_CAMPAIGN_NAME = "Main Campaign";
// The id does several jobs: it finds the mode's row, whose id must be the same text, and it names
// the mode's medal group. Renaming it here alone would break both lookups.
inline constexpr std::string_view MODE_HOLDICH = "MODE_HOLDICH";
inline constexpr std::string_view MODE_HOLDICH_NAME = "Battle Of Holdich";
// Unlike the display name, which can be reworded freely, the tag is tied to existing saves: a
// changed tag would no longer match the records already written.
inline constexpr std::string_view MODE_HOLDICH_XMLTAG = "holdich";
inline constexpr std::string_view MODE_UNDEAD = "MODE_UNDEAD";
inline constexpr std::string_view MODE_UNDEAD_NAME = "Undead Curse";
inline constexpr std::string_view MODE_UNDEAD_XMLTAG = "undead";
inline constexpr std::string_view MODE_ARCHERS = "MODE_ARCHERS";
inline constexpr std::string_view MODE_ARCHERS_NAME = "Crossbows & Archers";
inline constexpr std::string_view MODE_ARCHERS_XMLTAG = "archers";
// Id, name and tag are brought together in MODE_NAMES in Levels.cpp, so a further skirmish needs
// its three constants here and a row there.
inline constexpr std::string_view MODE_ASSAULT = "MODE_ASSAULT";
inline constexpr std::string_view MODE_ASSAULT_NAME = "Assault On Holbrook";
inline constexpr std::string_view MODE_ASSAULT_XMLTAG = "assault";

// Stands beside the modes as the name of a medal group, so it must match the group name in the
// medals document.
inline constexpr std::string_view UNIVERSAL_MEDALS = "UNIVERSAL_MEDALS";
inline constexpr std::string_view ACHIEVEMENT_COMPLETIONIST = "COMPLETIONIST";

// The main menu's choices. It reports a new campaign as MODE_CAMPAIGN.
inline constexpr std::string_view MENUACTION_CONTINUE = "MENU CONTINUE";
// These texts differ from the NEXTACTION ones even where the names agree: MENUACTION_SKIRMISH is
// "MENU SKIRMISH" and NEXTACTION_SKIRMISH is "Next Action Skirmish". A value from one set never
// equals one from the other.
inline constexpr std::string_view MENUACTION_REPLAYLEVEL = "MENU REPLAY LEVEL";
inline constexpr std::string_view MENUACTION_SKIRMISH = "MENU SKIRMISH";
inline constexpr std::string_view MENUACTION_TEXTAA = "MENU TEXT AA";

// How a menu, list or section was left.
inline constexpr std::string_view NEXTACTION_RESUME = "Next Action Resume";
// This text is also the beginning of the next one, so a test by prefix would confuse a plain
// restart with one that picks new weapons.
inline constexpr std::string_view NEXTACTION_RESTART = "Next Action Restart";
inline constexpr std::string_view NEXTACTION_RESTARTNEWWEAPONS = "Next Action Restart New Weapons";
// Saving is part of the choice itself: the variants with and without it are separate values, and
// code that handles one has to consider the other.
inline constexpr std::string_view NEXTACTION_SAVEANDRESTART = "Next Action Save And Restart";
inline constexpr std::string_view NEXTACTION_SAVEANDRESTARTNEWWEAPONS = "Next Action Save And Restart New Weapons";
inline constexpr std::string_view NEXTACTION_SAVEANDQUIT = "Next Action Save And Quit";
inline constexpr std::string_view NEXTACTION_QUIT = "Next Action Quit";
inline constexpr std::string_view NEXTACTION_CONTINUE = "Next Action Continue";
inline constexpr std::string_view NEXTACTION_SELECTLEVEL = "Next Action Select Level";
inline constexpr std::string_view NEXTACTION_SKIRMISH = "Next Action Skirmish";
inline constexpr std::string_view NEXTACTION_USESPECIALWEAPON = "Next Action Use Special Weapon";

// Sharing: the kind of post, and the kind of button that asked for it.
inline constexpr std::string_view POSTTYPE_GENERAL = "Posttype General";
// Campaign and game mode posts have texts of their own, not the MODE ids, so a mode cannot be
// passed where a post type is expected.
inline constexpr std::string_view POSTTYPE_CAMPAIGN = "Posttype Campaign";
inline constexpr std::string_view POSTTYPE_GAMEMODE = "Posttype GameMode";
inline constexpr std::string_view FACEBOOK = "Facebook";
inline constexpr std::string_view SHARE = "Share";

// getMiniGame returns the id written in a chapter document, so an entry there has to be spelled
// exactly like one of these to compare equal.
inline constexpr std::string_view MINIGAME_TRAVELLING = "travelling";
inline constexpr std::string_view MINIGAME_DICE = "dice";
inline constexpr std::string_view MINIGAME_PACHINKO = "pachinko";
inline constexpr std::string_view MINIGAME_MINIGOLF = "minigolf";
inline constexpr std::string_view MINIGAME_BLACKJACK = "blackjack";

// The faces of a die.
inline constexpr std::string_view SYM_LEAF = "leaf";
// The order of these lines carries no meaning. The number of each face is set by the table in
// diceGetSymbolFromNumber, where heart is 3, shield 4 and chalice 5.
inline constexpr std::string_view SYM_FLOWER = "flower";
inline constexpr std::string_view SYM_SHIELD = "shield";
inline constexpr std::string_view SYM_CHALICE = "chalice";
inline constexpr std::string_view SYM_HEART = "heart";
inline constexpr std::string_view SYM_STAR = "star";

// Who attacks the stagecoach.
inline constexpr std::string_view TRAVELLINGENEMYTYPE_RUNNER = "travelling enemy runner";
// The three texts share a long beginning and differ only in the last word, so they too must be
// compared whole.
inline constexpr std::string_view TRAVELLINGENEMYTYPE_RIDER = "travelling enemy rider";
inline constexpr std::string_view TRAVELLINGENEMYTYPE_GLIDER = "travelling enemy glider";

} // namespace Global
