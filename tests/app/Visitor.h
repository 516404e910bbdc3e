#pragma once

#include "battle/Game.h"
#include "battle/Hud.h"
#include "data/ScreenWords.h"
#include "engine/display/Image.h"
#include "services/Settings.h"
#include "support/Harness.h"
#include "widgets/PixelButton.h"

#include <gtest/gtest.h>

// Three short levels without a goblin, which win themselves, and a skirmish that loses itself. The first level has
// everything that can come before and after a battle.
inline constexpr std::string_view SHORT_CAMPAIGN = R"(<levelData>
    <castleType type="castle1" level="1" music="MUSICNotGivingUp"/>
    <level id="1">
        <precutscene id="scene"/><postcutscene id="scene"/><intro note="First orders"/>
        <weaponslots number="2"/><availableweapons>heavy</availableweapons><unlockskirmish id="MODE_HOLDICH"/>
        <actionlist><action type="delay" value="3"/></actionlist>
    </level>
    <level id="2">
        <precutscene id="scene"/><intro note="Second orders"/><postnote note="Well done"/>
        <weaponslots><slot id="1" weapons="standard"/></weaponslots><availablespecial>balllightning</availablespecial>
        <actionlist><action type="delay" value="3"/></actionlist>
    </level>
    <level id="3"><intro note="Last orders"/><extras rocksdisabled="y"/></level>
    <cutscene id="scene"/>
</levelData>)";

inline constexpr std::string_view SHORT_SKIRMISH = R"(<gameModes>
    <gameMode id="MODE_HOLDICH" flags="2" bg="bg-night" castletype="castle1" music="MUSICTimeToEndThis">
        <modeinfo name="Short Siege"/><intro note="Hold out"/>
        <weaponslots><slot id="1" weapons="standard"/></weaponslots>
        <actionlist><action type="randominfinite" predelay="1,1" types="bezerker"/></actionlist>
    </gameMode>
</gameModes>)";

// Finds its way round the launched game by touch alone.
struct Visitor : Harness {
    explicit Visitor(std::string_view campaign = SHORT_CAMPAIGN)
        : Harness({.documents = {.levelData1 = campaign, .gameModes = SHORT_SKIRMISH}}) {
        platform.gameServices.supported = false;
    }

    void launchToTheMenu() {
        launch();
        ASSERT_TRUE(runUntilSection(Global::SECTION_MENU));
        seconds(2);
    }

    // Leaves a save with so many levels won, and starts the game on it.
    void launchAfterWinning(int levels, std::string_view loadPoint = Global::SECTION_MINIGAME) {
        for (int level = 1; level <= levels; ++level)
            Settings::setStats(1, level, 500, 1, 60);
        Settings::setLevelID(levels + 1);
        Settings::setLoadPoint(loadPoint);
        Settings::unlockMode(Global::MODE_HOLDICH);
        Settings::saveGame();
        launchToTheMenu();
    }

    // Waits for the button to come, and to come to rest.
    void pressIcon(std::string_view name) {
        ASSERT_TRUE(runUntil([&] { return buttonWith(name); })) << name << " in " << sectionName();
        seconds(3);
        tap(*buttonWith(name));
    }

    void confirm(std::string_view name) {
        pressIcon(name);
        pressIcon("yes");
    }

    // Waits for the section to end. Names the next that has something to show, once that has faded in.
    std::string_view next() {
        const Handle<Section> leaving = section();
        EXPECT_TRUE(runUntil([&] { return !leaving; }, 5)) << "Stuck in " << sectionName();
        seconds(0.6);
        return sectionName();
    }

    std::string_view goOn() {
        pressIcon("continue");
        return next();
    }

    Game& battle() const { return dynamic_cast<Game&>(*section()); }
    void pause() { tap(battle().hud().pauseButton()); }

    std::string_view leaveBattleBy(std::string_view wayOut) {
        pause();
        confirm(wayOut);
        return next();
    }
};
