#pragma once

#include "data/EventNames.h"
#include "data/RunState.h"
#include "data/ScreenWords.h"
#include "services/Settings.h"
#include "support/Harness.h"
#include "widgets/PixelButton.h"

#include <gtest/gtest.h>

// The game with one panel fully up, hosted as a screen would host it, and a small campaign that tests can rely on:
// level 1 has fixed weapons and no gems, level 2 has gems and a choice of weapons, and level 3 opens a skirmish.
struct PanelBench : Harness {
    static constexpr std::string_view LEVELS = R"(<levelData chapter="1"><gems level="2"/>
        <level id="1"><weaponslots><slot id="1" weapons="standard"/></weaponslots></level>
        <level id="2"><weaponslots number="2"/></level>
        <level id="3"><unlockskirmish id="MODE_ARCHERS"/></level></levelData>)";

    static constexpr std::string_view YES = "buttonicon-yes";
    static constexpr std::string_view NO = "buttonicon-cross";
    static constexpr std::string_view CLOSE = "button-x";

    explicit PanelBench(Documents documents = {.levelData1 = LEVELS}, int width = 683)
        : Harness({.width = width, .documents = documents}) {}

    template <class T, class... Arguments>
    T* raise(std::string_view exitEvent, Arguments&&... arguments) {
        T* panel = show<T>(std::forward<Arguments>(arguments)...);
        panel->setY(0);
        panel->addEventListener(exitEvent, &stage(), [this] { ++panelExits; });
        return panel;
    }

    template <class T>
    T* everyFrame(T* panel, void (T::*update)()) {
        stage().addEventListener(Event::ENTER_FRAME, panel, update);
        return panel;
    }

    // The middle of the topmost button with exactly this icon.
    Point icon(std::string_view name) const {
        const PixelButton* button = buttonWith(name);
        EXPECT_TRUE(button) << name;
        return button ? button->stageBounds().centre() : Point{};
    }

    Point middleOf(std::string_view textureOrText) const {
        const DisplayObject* object = find(textureOrText);
        EXPECT_TRUE(object) << textureOrText;
        return object ? object->stageBounds().centre() : Point{};
    }

    // Both fingers are down before either lifts.
    void tapTogether(Point first, Point second) {
        touch(TouchPhase::Began, first, 0);
        touch(TouchPhase::Began, second, 1);
        touch(TouchPhase::Ended, first, 0);
        touch(TouchPhase::Ended, second, 1);
    }

    // Two fingers at once, and one of them again.
    void hammer(Point spot) {
        tapTogether(spot, spot);
        tap(spot);
    }

    // Forgets whatever has not been saved.
    static void reloadSave() {
        Settings::init();
        Settings::loadLocalGame();
    }

    int saves() { return platform.storage.writes[std::string(Settings::SAVE_FILE)]; }

    int panelExits = 0;
};
