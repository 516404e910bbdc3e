#pragma once

#include "widgets/Controls.h"
#include "widgets/PanelHost.h"
#include "widgets/Section.h"

class MedalsMenu;
class MenuBackdrop;
class MenuButton;

// The main menu: the ways into the campaign and the skirmishes, and the small buttons for settings, medals, credits,
// text smoothing, privacy and sharing. Its panels and questions come back to it; only a choice of what to play ends it.
class Menu : public Section {
public:
    Menu();

    // MODE_CAMPAIGN for a new campaign, or one of Global::MENUACTION_*.
    std::string_view nextAction() const { return _nextAction; }
    // Goes with MENUACTION_SKIRMISH.
    const std::string& skirmishMode() const { return _skirmishMode; }

private:
    using Command = void (Menu::*)();

    void _build() override;
    void _main() override;
    void _addLogo();
    void _addEntries();
    MenuButton* _addEntry(std::string_view action, std::string_view label, std::string_view icon);
    void _addShareButton();
    void _addSmallButtons();
    PixelButton* _addButton(std::string_view face, std::string_view icon, Command command);
    void _addFooter();
    void _refreshGems();
    void _springIn(DisplayObject* object, Point place, double delay);
    void _slideIn(DisplayObject* object, double fromX, Point place, double delay);

    void _addControls();
    void _removeControls();
    void _menuClickHandler(Event& event);

    void _askNewCampaign();
    void _askPrivacy();
    void _openSettings();
    void _openMedals();
    void _openCredits();
    void _openSharing();
    void _openSkirmishes();
    template <class Panel>
    Panel* _open(std::unique_ptr<Panel> panel, std::string_view exitEvent, PanelStyle style = {});
    void _leaveForTextAA();
    void _leave(std::string_view action);

    std::string_view _nextAction;
    std::string _skirmishMode;
    int _lastLevelPlayed = 0;

    Controls _controls;
    PanelHost _panels{*this, _tweens};
    MenuBackdrop* _backdrop = nullptr;
    // The share button and the gems hang beneath the logo's middle.
    double _logoMiddle = 0;
    std::vector<MenuButton*> _entries;
    MenuButton* _skirmishEntry = nullptr;
    PixelButton* _shareButton = nullptr;
    Handle<MedalsMenu> _medalsMenu;
};
