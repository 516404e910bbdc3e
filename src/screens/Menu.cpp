/*
 * Builds the main menu behind a fade, lets its parts fly in from outside the stage, and turns the
 * controls on once the fade is over. Clicks on the entries arrive as bubbling events in
 * _menuClickHandler(), while the round and small buttons call their commands through _controls. A
 * panel or question first switches the controls off, and its closing callback either restores them
 * or leaves the menu. Each way out runs through _leave(), which records the action that
 * nextAction() reports afterwards.
 */
#include "screens/Menu.h"

#include "data/BattleWords.h"
#include "data/Device.h"
#include "data/EventNames.h"
#include "data/Identifiers.h"
#include "data/RunState.h"
#include "engine/assets/AssetStore.h"
#include "panels/InfoCredits.h"
#include "panels/SettingsMenu.h"
#include "panels/SkirmishMenu.h"
#include "panels/SocialMedia.h"
#include "panels/medals/MedalsMenu.h"
#include "screens/MenuBackdrop.h"
#include "screens/MenuButton.h"
#include "services/Audio.h"
#include "services/Settings.h"
#include "widgets/Builders.h"
#include "widgets/Fade.h"
#include "widgets/Placing.h"

namespace {

constexpr int MARGIN = 20;
// How far outside the stage things wait for their entrance.
constexpr int WINGS = 50;

constexpr Point FIRST_ENTRY{Global::STAGEW / 10, 80};
constexpr int ENTRY_START_X = -300;
constexpr int ENTRY_GAP = 5;
constexpr Colour ENTRY_COLOUR = 0x53DE38;

constexpr int SMALL_BUTTON_Y = Global::STAGEH - 70;
constexpr int SMALL_BUTTON_GAP = 10;
constexpr Colour SMALL_BUTTON_COLOUR = 0xDDBC47;

constexpr int SHARE_Y = 240;
// Across from the logo's middle, and down from the top of the stage.
constexpr Point GEM_ICON{38, 270};
constexpr Rect GEM_COUNT{58, 270, 100, 22};
constexpr Colour GEM_COLOUR = 0x78B2F5;

constexpr Rect FOOTER{0, Global::STAGEH - 17, Global::STAGEW, 16};

// Seconds before each entrance. The gems count from the end of the fade-in.
constexpr double LOGO_DELAY = 0.25;
constexpr double BUTTONS_DELAY = 1;
constexpr double SHARE_DELAY = 1.2;
constexpr double GEMS_DELAY = 0.5;
constexpr double STAGGER = 0.1;

} // namespace

Menu::Menu() : Section(Global::SECTION_MENU) {}

void Menu::_build() {
    Audio::changeMusic(Audio::MUSIC_MAINTHEME);
    // Must be read before _addEntries(), which decides by it which entries to show.
    _lastLevelPlayed = Settings::getLastLevelCompleted(Settings::chapterID());
    _backdrop = add<MenuBackdrop>();
    // It darkens the backdrop alone, since the rest is added after it and so lies on top.
    addDarkScreen(*this)->setTouchable(false);
    // The logo goes first because it sets _logoMiddle, from which the share button and later the
    // gems take their places.
    _addLogo();
    _addEntries();
    _addShareButton();
    _addSmallButtons();
    _addFooter();
    addEventListener(Global::EVENT_MENUBUTTON_CLICK, this, &Menu::_menuClickHandler);
    // Until this callback runs _controls is off, and _menuClickHandler() ignores any click.
    _fadeIn([this] {
        _refreshGems();
        _addControls();
    });
}

void Menu::_main() {
    _backdrop->update();
    // The medals panel is there only part of the time, so the handle is tested in each frame.
    if (_medalsMenu)
        _medalsMenu->updateMedalsMenu();
    Section::_main();
}

void Menu::_addLogo() {
    auto* logo = add<Image>("misc/main-logo");
    logo->setPosition(Global::stageW() - logo->width() - MARGIN, -logo->height() - WINGS);
    // Cut to a whole number: a logo 301 wide has its middle 150 from its left edge.
    _logoMiddle = logo->x() + std::trunc(logo->width() / 2);
    _tweens.tween(logo, Global::SPEED_VERYSLOW).y(MARGIN).ease(Ease::InOutElastic).delay(LOGO_DELAY);
}

void Menu::_addEntries() {
    // With no level completed, neither this entry nor Replay Level appears, and New Campaign moves
    // up to the first place.
    if (_lastLevelPlayed > 0 && !Settings::hasJustCompletedChapter(Settings::chapterID()))
        _addEntry(Global::MENUACTION_CONTINUE, "Continue Campaign", "continue-small");
    _addEntry(Global::MODE_CAMPAIGN, "New Campaign", "campaign-small");
    if (_lastLevelPlayed > 0)
        _addEntry(Global::MENUACTION_REPLAYLEVEL, "Replay Level", "replay-small");
    _skirmishEntry = _addEntry(Global::MENUACTION_SKIRMISH, "Skirmish Mode", "skirmish-small");
    // Disabled already here so that it looks locked while it slides in. _addControls() has to
    // repeat this, as it enables all entries.
    if (!Settings::skirmishModeAvailable()) {
        _skirmishEntry->updateText("Skirmish Mode (LOCKED)");
        _skirmishEntry->disable();
    }
}

MenuButton* Menu::_addEntry(std::string_view action, std::string_view label, std::string_view icon) {
    auto* entry = add<MenuButton>(action, label, icon, ENTRY_COLOUR);
    // _slideIn() sets the final y at once, so the bounds of the entry before are right even while
    // it waits outside the stage. If that one ends at 120, this one starts at 125.
    const double y = _entries.empty() ? FIRST_ENTRY.y : _entries.back()->bounds().bottom() + ENTRY_GAP;
    // The list doesn't hold the new entry yet, so its size is the new entry's index: the third one
    // starts after 1 + 0.1 * 2 = 1.2 seconds.
    _slideIn(entry, ENTRY_START_X, {FIRST_ENTRY.x, y}, BUTTONS_DELAY + STAGGER * _entries.size());
    return _entries.emplace_back(entry);
}

void Menu::_addShareButton() {
    _shareButton = _addButton("button-round-blue", "facebook", &Menu::_openSharing);
    _springIn(_shareButton, {_logoMiddle - _shareButton->imgWidth() / 2, SHARE_Y}, SHARE_DELAY);
}

void Menu::_addSmallButtons() {
    const auto addSmall = [this](std::string_view icon, Command command, double fromX, double x, double delay) {
        PixelButton* button = _addButton("button-small", icon, command);
        button->tintColour(SMALL_BUTTON_COLOUR);
        _slideIn(button, fromX, {x, SMALL_BUTTON_Y}, delay);
    };
    const int width = AssetStore::get().texture("buttons/button-small-0").width;
    // From one small button's left edge to the next: with a picture 40 wide it is 50, which puts
    // the medals at 20 + 50 = 70.
    const int pitch = width + SMALL_BUTTON_GAP;
    const int rightWing = Global::stageW() + WINGS;
    const int lastX = Global::stageW() - MARGIN - width;
    // Measured with the larger button's picture, not with the pitch above, so a change to that
    // picture moves this button too.
    const int privacyX = Global::stageW() - MARGIN - 4 * AssetStore::get().texture("buttons/button-0").width;

    addSmall("gear", &Menu::_openSettings, -WINGS, MARGIN, BUTTONS_DELAY);
    addSmall("medals", &Menu::_openMedals, -WINGS, MARGIN + pitch, BUTTONS_DELAY + STAGGER);
    addSmall("info-small", &Menu::_openCredits, rightWing, lastX, BUTTONS_DELAY);
    addSmall("aa-small", &Menu::_leaveForTextAA, rightWing, lastX - pitch, BUTTONS_DELAY);
    addSmall("privacy", &Menu::_askPrivacy, rightWing, privacyX, BUTTONS_DELAY);
}

// Being in _controls, the button goes on and off with the others. The click sound comes before the
// command, so a command needn't play it.
PixelButton* Menu::_addButton(std::string_view face, std::string_view icon, Command command) {
    return _controls.add(addButton(*this, face, icon), [this, command] {
        Audio::playSFX(Audio::SFX_BUTTONCLICK);
        (this->*command)();
    });
}

void Menu::_addFooter() {
    const std::string title = "VELKARROW " + std::string(Global::GAMEVERSION);
    TextField* footer = addLabel(*this, FOOTER, title, Global::SMALLFONT, Global::COL_GREY);
    footer->setAlign(HAlign::Centre, VAlign::Bottom);
    // FOOTER has the fixed width STAGEW, but the stage's width at run time is stageW(), so the
    // label has to be centred anew.
    centreAcrossStage(*footer);
}

// Shows nothing when there are no gems. It adds new objects and takes none away, so it should run
// once for each menu.
void Menu::_refreshGems() {
    if (Settings::gems() <= 0)
        return;
    _springIn(add<Image>("misc/gem-menu-icon"), {_logoMiddle + GEM_ICON.x, GEM_ICON.y}, GEMS_DELAY);
    TextField* count =
        addLabel(*this, GEM_COUNT, std::to_string(Settings::gems()), Global::EIGHTBITLIMITFONT, GEM_COLOUR);
    count->setAlign(HAlign::Left, VAlign::Top);
    _springIn(count, {_logoMiddle + GEM_COUNT.x, GEM_COUNT.y}, GEMS_DELAY + STAGGER);
}

// Puts the object beyond the right edge, at its final height, so that only x needs a tween.
void Menu::_springIn(DisplayObject* object, Point place, double delay) {
    object->setPosition(Global::stageW() + WINGS, place.y);
    _tweens.tween(object, Global::SPEED_SLOW).x(place.x).ease(Ease::InOutElastic).delay(delay);
}

void Menu::_slideIn(DisplayObject* object, double fromX, Point place, double delay) {
    object->setPosition(fromX, place.y);
    _tweens.tween(object, Global::SPEED_FAST).x(place.x).ease(Ease::In).delay(delay);
}

// Runs after the fade-in and again whenever a panel or question closes and the player stays in the
// menu.
void Menu::_addControls() {
    for (MenuButton* entry : _entries)
        entry->enable();
    // The loop above has just enabled this entry with the rest, so a locked skirmish mode must be
    // disabled again.
    if (!Settings::skirmishModeAvailable())
        _skirmishEntry->disable();
    _shareButton->setActive(Global::fbSupported());
    _controls.on();
}

void Menu::_removeControls() {
    for (MenuButton* entry : _entries)
        entry->disable();
    _controls.off();
}

void Menu::_menuClickHandler(Event& event) {
    event.stopPropagation();
    // The entries aren't part of _controls. _askPrivacy() leaves them enabled, and this test is
    // what holds their clicks back while its question is open.
    if (!_controls.areOn())
        return;
    Audio::playSFX(Audio::SFX_BUTTONCLICK);
    _nextAction = event.target<MenuButton>().action();
    if (_nextAction == Global::MODE_CAMPAIGN)
        return _askNewCampaign();
    if (_nextAction == Global::MENUACTION_SKIRMISH)
        return _openSkirmishes();
    // With level 7 as the last one completed, the campaign goes on at level 8, and no longer as a
    // replay.
    if (_nextAction == Global::MENUACTION_CONTINUE) {
        // A replay may have left the level number behind.
        Settings::setLevelID(_lastLevelPlayed + 1);
        Global::setIsReplay(false);
    }
    _leave(_nextAction);
}

// The controls stay off until the answer. A yes leaves the menu with them still off, and a no
// turns them back on.
void Menu::_askNewCampaign() {
    _removeControls();
    Global::setIsReplay(false);
    std::string question = "Do you wish to start a new campaign?";
    // The warning is added only if there is something to lose: a completed level, or a current
    // level beyond the first.
    if (_lastLevelPlayed > 0 || Settings::levelID() > 1)
        question += " You will lose ALL your current progress!";
    _panels.ask(question, [this](bool yes) {
        if (yes)
            _leave(Global::MODE_CAMPAIGN);
        else
            _addControls();
    });
}

void Menu::_askPrivacy() {
    // The entries keep their look, but a finger that already rests on one must not get past the question.
    _controls.off();
    // Both answers end in the menu, so the controls come back either way.
    _panels.ask("Would you like to view our privacy policy?", [this](bool yes) {
        if (yes)
            Global::gotoSite(Global::PRIVACY_WEBSITE_URL);
        _addControls();
    });
}

// For panels whose closing needs no more than the controls back. The returned pointer lets
// _openMedals() keep hold of its panel for the updates in _main().
template <class Panel>
Panel* Menu::_open(std::unique_ptr<Panel> panel, std::string_view exitEvent, PanelStyle style) {
    _removeControls();
    return _panels.open(std::move(panel), exitEvent, style, [this] { _addControls(); });
}

void Menu::_openSettings() {
    _open(std::make_unique<SettingsMenu>(), Global::EVENT_EXIT_SETTINGS);
}

void Menu::_openMedals() {
    _medalsMenu = _open(std::make_unique<MedalsMenu>(), Global::EVENT_EXIT_MEDALSMENU, {.darkScreen = true});
}

void Menu::_openCredits() {
    _open(std::make_unique<InfoCredits>(), Global::EVENT_EXIT_INFOCREDITS);
}

void Menu::_openSharing() {
    _open(std::make_unique<SocialMedia>(Global::SHARE, Global::POSTTYPE_GENERAL), Global::EVENT_EXIT_SOCIALMEDIA,
          {.darkScreen = true});
}

// Doesn't go through _open(), because the closing callback must read the player's choice from the
// panel.
void Menu::_openSkirmishes() {
    _removeControls();
    const auto onClosed = [this](const SkirmishMenu& panel) {
        if (panel.nextAction() != Global::NEXTACTION_SKIRMISH) {
            // _menuClickHandler() had already stored the skirmish action, so it is cleared when
            // the player backs out.
            _nextAction = Global::NULL_TEXT;
            return _addControls();
        }
        // Kept in the menu's own string, since it is asked for after the panel has closed.
        _skirmishMode = panel.skirmishMode();
        _leave(Global::MENUACTION_SKIRMISH);
    };
    _panels.open(std::make_unique<SkirmishMenu>(), Global::EVENT_EXIT_SKIRMISH, {.darkScreen = true}, onClosed);
}

void Menu::_leaveForTextAA() {
    _leave(Global::MENUACTION_TEXTAA);
}

// The controls go off first, so that a second tap during the fade can't choose something else.
// Only a view of the action is stored, so its text must outlive the menu: pass a constant.
void Menu::_leave(std::string_view action) {
    _removeControls();
    _nextAction = action;
    Audio::fadeMusic();
    _fadeOutAndExit();
}
