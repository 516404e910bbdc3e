#pragma once

#include "data/Documents.h"
#include "engine/display/Sprite.h"

#include <string>

class AssetStore;
class Section;

// The root of the game. It holds one section at a time, under the medal pop-up, and when that section ends it decides
// which comes next.
class Main : public Sprite {
public:
    static AssetStore& assets();
    // Queues the pop-up for a medal that has just been won.
    static void triggerAchievement(std::string_view medalKey);

    // Once the root is on the stage and the assets are loaded.
    void start(const Documents& documents);
    // Lets the section save what it must, as the game closes.
    void stop();

    Section* section() const;

private:
    void _onExitSection(Event& event);
    void _removeSection();
    void _triggerNextSection(std::string_view name);
    std::unique_ptr<Section> _makeSection(std::string_view name) const;

    // Each applies what the player chose in the section that has just ended, and names the next.
    std::string_view _leave(std::string_view sectionName);
    std::string_view _leaveMenu();
    std::string_view _leaveSelectLevel();
    std::string_view _leaveMiniGame() const;
    std::string_view _leaveGame() const;
    std::string_view _leavePostCutscene() const;

    Sprite* _sectionContainer = nullptr;
    // The campaign, or the skirmish chosen in the menu.
    std::string _gameMode;
};
