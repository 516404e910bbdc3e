#include "app/Visitor.h"
#include "battle/hud/SpecialMenuButton.h"
#include "engine/assets/AssetStore.h"
#include "panels/SkirmishButton.h"
#include "panels/SpecialWeaponSlot.h"
#include "panels/medals/MedalButton.h"
#include "screens/LevelIcon.h"
#include "services/TextCodec.h"

// Nobody checks a save's values as they are loaded, so every screen has to live with them. These tests take each way
// out of the menu and back; under the sanitizers they also catch the sums that overflow on the way.

using namespace Global;

namespace {

struct WildSave {
    const char* name;
    std::string main;
    std::string rest;
};

void PrintTo(const WildSave& save, std::ostream* out) {
    *out << save.name;
}

std::string wonLevels(int chapter, int count, const std::string& results) {
    std::string rows = "<chapter id='" + std::to_string(chapter) + "'>";
    for (int level = 1; level <= count; ++level)
        rows += "<level id='" + std::to_string(level) + "' passed='true' " + results + "/>";
    return rows + "</chapter>";
}

// The campaign among the skirmishes is the one way into a battle that does not set the level first.
const std::string MODES = "<unlockedmodes>MODE_CAMPAIGN,MODE_HOLDICH,MODE_NONSENSE</unlockedmodes>";

const WildSave WILD_SAVES[] = {
    {"Highest", "chapter='1' level='9e99' gems='9e99' precoins='9e99' sfx='900' music='9e99'",
     "<stats>" + wonLevels(1, 1, "score='9e99' flagslost='9e99' time='9e99'") +
         "<gamemode id='holdich' score='9e99' time='9e99'/></stats>" + MODES},
    {"Lowest", "chapter='1' level='-9e99' gems='-9e99' precoins='-9e99' sfx='-9e99' music='-9e99'",
     "<stats>" + wonLevels(1, 5, "score='-9e99' flagslost='-9e99' time='-9e99'") +
         "<gamemode id='holdich' score='-9e99' time='-9e99'/></stats>" + MODES},
    {"UnknownChapter", "chapter='7' level='2'", "<stats>" + wonLevels(7, 2, "") + "</stats>" + MODES},
    {"NoStatistics", "chapter='1' level='-3'", MODES},
    {"Empty", "", ""},
};

constexpr std::string_view WILD_MEDALS = R"(<medals><awarded>UM_NONSENSE,,UM_BURN,UM_BURN</awarded>
    <stat dbkey="um#kill" dbval="9e99"/><stat dbkey="um#use" dbval="9e99"/><stat dbkey="um#slow" dbval="-9e99"/>
    <stat dbkey="um#cmbo#2" dbval="9e99"/><stat dbkey="nonsense" dbval="3"/><stat/></medals>)";

struct WildSaves : testing::TestWithParam<WildSave>, Visitor {
    WildSaves() {
        // A level or mode that does not exist has no castle to draw.
        AssetStore::get().setMissingReport({});
    }

    void launchOnTheSave() {
        const WildSave& save = GetParam();
        open(); // The run before writes its files as it closes.
        auto& files = platform.storage.files;
        files["file1.dat"] = TextCodec::compress("<save><main " + save.main + "/>" + save.rest + "</save>");
        files["file2.dat"] = TextCodec::compress(WILD_MEDALS);
        launchToTheMenu();
        ASSERT_FALSE(platform.traced("Cannot read"));
    }

    // Drops rocks, looks into the pause menu, buys a special if it can, and presses whatever leads on.
    void playBackToTheMenu() {
        next();
        for (int turn = 0, battles = 0; turn < 100 && sectionName() != SECTION_MENU; ++turn) {
            if (sectionName() == SECTION_GAME)
                _fight(/*goOn=*/++battles < 3);
            else if (sectionName() == SECTION_ENDGAME)
                press("button-x");
            else
                _pressAnyOf({"heavy", "buttonicon-continue"});
            seconds(1);
        }
        ASSERT_EQ(sectionName(), SECTION_MENU);
    }

private:
    void _pressAnyOf(std::initializer_list<std::string_view> pictures) {
        for (const std::string_view picture : pictures) {
            if (shows(picture))
                press(picture);
            seconds(0.5);
        }
    }

    void _closePanel() {
        seconds(1);
        press("button-x");
        seconds(0.5);
    }

    void _fight(bool goOn) {
        seconds(0.6);
        tap({340, 165});
        pause();
        _closePanel();
        if (const SpecialMenuButton* specials = battle().hud().specialButton()) {
            tap(*specials);
            seconds(1);
            tap(*find<SpecialWeaponSlot>());
            if (buttonWith("yes"))
                pressIcon("yes");
            else
                _closePanel();
        }
        seconds(1);
        // In an unknown skirmish nobody ever comes.
        if (!runUntil([&] { return buttonWith("menu"); }))
            pause();
        seconds(5);
        if (goOn && buttonWith("continue"))
            pressIcon("continue");
        else
            confirm("menu");
        next();
    }
};

TEST_P(WildSaves, ThePanelsShowIt) {
    launchOnTheSave();
    pressIcon("gear");
    pressIcon("minus-small");
    pressIcon("plus-small");
    EXPECT_TRUE(platform.sound.musicVolume >= 0 && platform.sound.musicVolume <= 1);
    EXPECT_TRUE(platform.sound.effectVolume >= 0 && platform.sound.effectVolume <= 1);
    press("button-x");

    pressIcon("medals");
    seconds(1);
    tap(*all<MedalButton>().front());
    seconds(1);
    EXPECT_TRUE(shows("Pest Control"));
}

TEST_P(WildSaves, EveryWayOutOfTheMenuLeadsBackToIt) {
    for (const std::string_view entry : {"campaign-small", "continue-small", "replay-small"}) {
        SCOPED_TRACE(entry);
        launchOnTheSave();
        if (!buttonWith(entry))
            continue;
        pressIcon(entry);
        if (entry == "replay-small") {
            next();
            tap(*all<LevelIcon>().back());
        }
        if (entry != "continue-small")
            pressIcon("yes");
        playBackToTheMenu();
    }

    for (std::size_t mode = 0; launchOnTheSave(), mode < Settings::unlockedModes().size(); ++mode) {
        SCOPED_TRACE(Settings::unlockedModes()[mode]);
        pressIcon("skirmish-small");
        seconds(1);
        tap(*all<SkirmishButton>().at(mode));
        pressIcon("yes");
        playBackToTheMenu();
    }
}

INSTANTIATE_TEST_SUITE_P(, WildSaves, testing::ValuesIn(WILD_SAVES), testing::PrintToStringParamName());

} // namespace
