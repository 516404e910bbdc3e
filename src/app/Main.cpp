/*
 * Runs the game as a chain of sections. A section that ends sends an exit event to the root, where
 * its name and the player's choice are turned into the name of the next one; the old section is
 * then destroyed and removed, and the next is built by name. Sections with one way out are looked
 * up in a table, while the others are asked for their choice, which has to happen while they are
 * still in the container. The settings, the replay flag and the game mode carry choices from one
 * section to the next.
 */
#include "app/Main.h"

#include "app/Achievement.h"
#include "app/Services.h"
#include "battle/Game.h"
#include "data/Events.h"
#include "data/Levels.h"
#include "data/RunState.h"
#include "data/ScreenWords.h"
#include "data/Tuning.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Trace.h"
#include "engine/display/Stage.h"
#include "minigames/MiniGame.h"
#include "screens/Cutscene.h"
#include "screens/EndGame.h"
#include "screens/Letter.h"
#include "screens/Logo.h"
#include "screens/Menu.h"
#include "screens/SelectChapter.h"
#include "screens/SelectLevel.h"
#include "screens/SelectWeapon.h"
#include "screens/StartUp.h"
#include "screens/TextAA.h"
#include "services/Audio.h"
#include "services/Medals.h"
#include "services/Settings.h"

namespace {

struct Step {
    std::string_view from;
    std::string_view to;
};

// The sections that always lead the same way.
constexpr Step FIXED_STEPS[] = {
    {Global::SECTION_STARTUP, Global::SECTION_LOGO},       {Global::SECTION_LOGO, Global::SECTION_MENU},
    {Global::SECTION_TEXTAA, Global::SECTION_MENU},        {Global::SECTION_SELECTCHAPTER, Global::SECTION_MINIGAME},
    {Global::SECTION_PRECUTSCENE, Global::SECTION_LETTER}, {Global::SECTION_LETTER, Global::SECTION_SELECTWEAPON},
    {Global::SECTION_SELECTWEAPON, Global::SECTION_GAME},  {Global::SECTION_POSTLETTER, Global::SECTION_MINIGAME},
    {Global::SECTION_ENDGAME, Global::SECTION_MENU},
};

// At file level because triggerAchievement is static and is handed to Medals as a plain function.
// It is tested before use, so a medal won while there is no pop-up goes unannounced.
Handle<Achievement> medalPopUp;

// In a chapter of 30 levels, level 30 is still to be played and 31 is past the end.
bool isPastLastLevel() {
    return Settings::levelID() > Global::getNoOfLevels(Settings::chapterID());
}

// A level past the end outranks whatever load point is saved, as there is no battle left to
// prepare. From the cutscene after the battle, _leavePostCutscene then leads on to the end of the
// game.
std::string_view resumePoint() {
    if (isPastLastLevel())
        return Global::SECTION_POSTCUTSCENE;
    // Hands back the constant and not the saved text, so the view does not depend on the settings
    // staying as they are.
    for (const std::string_view point : {Global::SECTION_PRECUTSCENE, Global::SECTION_POSTCUTSCENE})
        if (Settings::loadPoint() == point)
            return point;
    // Also for a save that has no load point yet, or a senseless one.
    return Global::SECTION_MINIGAME;
}

} // namespace

AssetStore& Main::assets() {
    return AssetStore::get();
}

void Main::triggerAchievement(std::string_view medalKey) {
    if (medalPopUp)
        medalPopUp->addAchievement(medalKey);
}

void Main::start(const Documents& documents) {
    // Comes first, because the sections and the pop-up use the settings, the sound and the medals
    // that this sets up.
    startServices(documents);

    _sectionContainer = add<Sprite>();
    // Added after the container, so that every later section, which goes inside the container,
    // still lies beneath it.
    medalPopUp = add<Achievement>();
    Medals::setAnnouncer(triggerAchievement);
    // Has to be in place before the first section is added, since a section may end while it is
    // being added.
    addEventListener(Global::EVENT_EXIT_SECTION, this, &Main::_onExitSection);
    stage()->setColour(Global::COL_BLACK);

    _gameMode = Global::MODE_CAMPAIGN;
    _triggerNextSection(Global::SECTION_STARTUP);
}

// The section is destroyed before the flush, because it may still hand something to the medals on
// its way out, as a battle does.
void Main::stop() {
    _removeSection();
    Medals::flush();
}

// Null while the container is empty. The cast relies on the container holding nothing but
// sections, and _triggerNextSection is the one place that adds to it.
Section* Main::section() const {
    const auto& sections = _sectionContainer->children();
    return sections.empty() ? nullptr : static_cast<Section*>(sections.front().get());
}

void Main::_onExitSection(Event& event) {
    event.stopPropagation();
    // The name refers to a constant, not to the event or the section, so it stays valid after the
    // section has gone.
    const std::string_view next = _leave(event.data<ExitSectionData>().sectionName);
    _removeSection();
    _triggerNextSection(next);
}

void Main::_removeSection() {
    if (Section* leaving = section()) {
        // Called while the section is still attached, for its last saves. The container owns the
        // section, so the pointer must not be used once it has been removed.
        leaving->destroy();
        leaving->removeFromParent();
    }
}

void Main::_triggerNextSection(std::string_view name) {
    Audio::stopMusic();
    // A section with nothing to show ends while it is being added, and the next is built inside this call.
    if (auto next = _makeSection(name))
        _sectionContainer->addChild(std::move(next));
    else
        trace("Main - NULL NEXT SECTION!");
}

// Gives null for a name that has no section, which includes the empty name that _leave returns for
// a choice it does not know. The caller then traces a message and the container stays empty.
std::unique_ptr<Section> Main::_makeSection(std::string_view name) const {
    if (name == Global::SECTION_STARTUP)
        return std::make_unique<StartUp>();
    if (name == Global::SECTION_LOGO)
        return std::make_unique<Logo>();
    if (name == Global::SECTION_MENU)
        return std::make_unique<Menu>();
    if (name == Global::SECTION_TEXTAA)
        return std::make_unique<TextAA>();
    if (name == Global::SECTION_SELECTCHAPTER)
        return std::make_unique<SelectChapter>();
    if (name == Global::SECTION_SELECTLEVEL)
        return std::make_unique<SelectLevel>();
    if (name == Global::SECTION_MINIGAME)
        return std::make_unique<MiniGame>();
    // One class serves both cutscenes, and the flag is true for the one after the battle. The
    // letters below work the same way.
    if (name == Global::SECTION_PRECUTSCENE || name == Global::SECTION_POSTCUTSCENE)
        return std::make_unique<Cutscene>(name == Global::SECTION_POSTCUTSCENE, _gameMode);
    if (name == Global::SECTION_LETTER || name == Global::SECTION_POSTLETTER)
        return std::make_unique<Letter>(name == Global::SECTION_POSTLETTER, _gameMode);
    if (name == Global::SECTION_SELECTWEAPON)
        return std::make_unique<SelectWeapon>(_gameMode);
    if (name == Global::SECTION_GAME)
        return std::make_unique<Game>(_gameMode);
    if (name == Global::SECTION_ENDGAME)
        return std::make_unique<EndGame>();
    return nullptr;
}

// The table is searched first, so a section listed there never reaches the branches below. One
// that gains a second way out has to be taken out of the table.
std::string_view Main::_leave(std::string_view sectionName) {
    for (const Step& step : FIXED_STEPS)
        if (step.from == sectionName)
            return step.to;
    if (sectionName == Global::SECTION_MENU)
        return _leaveMenu();
    if (sectionName == Global::SECTION_SELECTLEVEL)
        return _leaveSelectLevel();
    if (sectionName == Global::SECTION_MINIGAME)
        return _leaveMiniGame();
    if (sectionName == Global::SECTION_GAME)
        return _leaveGame();
    if (sectionName == Global::SECTION_POSTCUTSCENE)
        return _leavePostCutscene();
    return {};
}

std::string_view Main::_leaveMenu() {
    const auto& menu = static_cast<const Menu&>(*section());
    if (menu.nextAction() == Global::MODE_CAMPAIGN) {
        Global::setIsReplay(false);
        Settings::resetVars();
        Settings::resetCampaignStats(Settings::chapterID());
        Settings::saveGame();
        _gameMode = Global::MODE_CAMPAIGN;
        return Global::SECTION_SELECTCHAPTER;
    }
    if (menu.nextAction() == Global::MENUACTION_CONTINUE) {
        Global::setIsReplay(false);
        _gameMode = Global::MODE_CAMPAIGN;
        return resumePoint();
    }
    // The mode and the replay flag are left alone here, because the player can still turn back
    // from the list. _leaveSelectLevel settles them.
    if (menu.nextAction() == Global::MENUACTION_REPLAYLEVEL)
        return Global::SECTION_SELECTLEVEL;
    if (menu.nextAction() == Global::MENUACTION_SKIRMISH) {
        _gameMode = menu.skirmishMode();
        // A skirmish skips the mini-game and the first cutscene and joins the chain at the letter.
        return Global::SECTION_LETTER;
    }
    if (menu.nextAction() == Global::MENUACTION_TEXTAA)
        return Global::SECTION_TEXTAA;
    return {};
}

std::string_view Main::_leaveSelectLevel() {
    const auto& list = static_cast<const SelectLevel&>(*section());
    // Any action other than picking a level counts as turning back, and clears the flag too.
    Global::setIsReplay(list.nextAction() == Global::NEXTACTION_SELECTLEVEL);
    if (!Global::isReplay())
        return Global::SECTION_MENU;
    Settings::setLevelID(list.selectedLevel());
    _gameMode = Global::MODE_CAMPAIGN;
    return Global::SECTION_PRECUTSCENE;
}

std::string_view Main::_leaveMiniGame() const {
    const bool again = static_cast<const MiniGame&>(*section()).nextAction() == Global::NEXTACTION_RESTART;
    return again ? Global::SECTION_MINIGAME : Global::SECTION_PRECUTSCENE;
}

std::string_view Main::_leaveGame() const {
    const auto& battle = static_cast<const Game&>(*section());
    if (battle.nextAction() == Global::NEXTACTION_QUIT)
        return Global::SECTION_MENU;
    if (battle.nextAction() == Global::NEXTACTION_CONTINUE)
        return Global::SECTION_POSTCUTSCENE;
    const bool newWeapons = battle.nextAction() == Global::NEXTACTION_RESTARTNEWWEAPONS;
    if (!newWeapons && battle.nextAction() != Global::NEXTACTION_RESTART)
        return {};
    // A new battle reads this flag while it is being built, so the old one passes its own on. A
    // second try at a replayed level is then still a replay.
    Global::setIsReplay(battle.isReplay());
    return newWeapons ? Global::SECTION_SELECTWEAPON : Global::SECTION_GAME;
}

// The check for the last level comes before the battle's setup is looked up, so no setup is asked
// for beyond the end of the chapter.
std::string_view Main::_leavePostCutscene() const {
    // The results screen has already moved the level on.
    if (isPastLastLevel())
        return Global::SECTION_ENDGAME;
    // With an empty note the letter is skipped, and the game goes straight to the mini-game, where
    // the letter would have led as well.
    return Global::battleSetup(_gameMode).postNote.note.empty() ? Global::SECTION_MINIGAME : Global::SECTION_POSTLETTER;
}
