#pragma once

#include "widgets/Section.h"

class PixelButton;
class SelectWeaponIcon;
class TextField;
struct Touch;

// Where the player fills the weapon slots before a battle: a tap moves a rock into the next free slot or back out, and
// a long touch shows its details. Continue leaves the picks in Global::selectedWeaponArray. A battle that offers no
// choice passes straight through.
class SelectWeapon : public Section {
public:
    explicit SelectWeapon(std::string_view gameMode);

private:
    // A finger resting on an icon, not yet known to be a tap or a long touch.
    struct Hold {
        SelectWeaponIcon* icon;
        int finger;
        int frames = 0;
    };

    void _build() override;
    void _main() override;
    void _addOrnamentsAndHeadings();
    void _addSlots(int count);
    void _addCandidates(const std::vector<std::string>& weaponIDs);
    void _addContinueButton();

    void _setControls(bool on);
    void _onIconTouch(SelectWeaponIcon* icon, const Touch& touch);
    void _toggle(SelectWeaponIcon* icon);
    Tween& _move(DisplayObject* object, Point place);
    int _missing() const;
    void _updatePrompt();

    void _openDetails(std::string_view weaponID);
    void _leave();

    std::string _gameMode;
    std::vector<Point> _slots;
    // One for each slot, unless there are too few rocks on offer.
    int _picksNeeded = 0;
    // In slot order.
    std::vector<SelectWeaponIcon*> _selectedIconList;
    bool _controlsOn = false;
    std::optional<Hold> _hold;

    PixelButton* _continueButton = nullptr;
    TextField* _continueText = nullptr;
};
