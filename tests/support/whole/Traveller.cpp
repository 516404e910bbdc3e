#include "support/whole/Traveller.h"

#include "data/ScreenWords.h"
#include "panels/SkirmishButton.h"
#include "screens/LevelIcon.h"
#include "widgets/PixelButton.h"
#include "widgets/Section.h"

#include <gtest/gtest.h>

namespace {

// The words in which the game says that something is amiss with its content or its saves.
constexpr std::string_view COMPLAINTS[] = {"recognised", "not found", "no such", "no image", "missing", "unknown",
                                           "empty text", "Cannot",    "damaged", "Error",    "NULL"};

// In seconds: longer than any cutscene, than any button's flight, and than a section's fade.
constexpr double PATIENCE = 120;
constexpr double SETTLING = 2.5;
constexpr double FADE = 0.6;

bool isCalled(const PixelButton& button, const std::string& name) {
    if (button.icon())
        return button.icon()->texture().name == "buttons/buttonicon-" + name;
    return button.upFace().name == "buttons/button-" + name + "-0";
}

} // namespace

void Traveller::launchAsOnADesktop() {
    launch();
    Platform::install({&platform.storage, &platform.clock, &platform.sound, &platform.shell, &platform.gameServices,
                       &houseAdverts, &sharing, &platform.playServices});
    houseAdverts.showOn(stage());
}

void Traveller::launchToTheMenu() {
    launchAsOnADesktop();
    ASSERT_TRUE(runUntilSection(Global::SECTION_MENU));
    seconds(SETTLING);
}

void Traveller::checkTrace() {
    for (const std::string& line : std::exchange(platform.traces, {}))
        for (const std::string_view complaint : COMPLAINTS)
            EXPECT_EQ(line.find(complaint), std::string::npos) << line;
}

const PixelButton* Traveller::button(std::string_view name) const {
    const PixelButton* topmost = nullptr;
    for (const PixelButton* candidate : all<PixelButton>())
        if (isCalled(*candidate, std::string(name)) && candidate->takesTouches() && canReach(*candidate))
            topmost = candidate;
    return topmost;
}

void Traveller::pressButton(std::string_view name) {
    runUntil([&] { return button(name); }, PATIENCE);
    seconds(SETTLING);
    ASSERT_TRUE(button(name)) << "No button '" << name << "' in " << sectionName();
    tap(*button(name));
}

void Traveller::confirm(std::string_view name) {
    pressButton(name);
    pressButton("yes");
}

void Traveller::awaitNextSection() {
    const Handle<Section> leaving = section();
    ASSERT_TRUE(runUntil([&] { return !leaving; }, 5)) << "Stuck in " << sectionName();
    seconds(FADE);
}

void Traveller::goOn() {
    pressButton("continue");
    awaitNextSection();
}

void Traveller::chooseReplay(int level) {
    pressButton("replay-small");
    awaitNextSection();
    const std::vector<LevelIcon*> icons = all<LevelIcon>();
    ASSERT_GE(std::ssize(icons), level);
    const LevelIcon& icon = *icons[level - 1];
    for (int swipes = 0; swipes < 20 && !canReach(icon); ++swipes) {
        drag(stage().area().centre(), stage().area().centre() - Point{0, 100}, 60);
        seconds(1);
    }
    tap(icon);
    pressButton("yes");
    awaitNextSection();
}

void Traveller::chooseSkirmish(int index) {
    pressButton("skirmish-small");
    seconds(SETTLING);
    const std::vector<SkirmishButton*> modes = all<SkirmishButton>();
    ASSERT_GT(std::ssize(modes), index);
    tap(*modes[index]);
    pressButton("yes");
    awaitNextSection();
}

bool Traveller::canReach(const DisplayObject& object) const {
    const Point middle = object.stageBounds().centre();
    const DisplayObject* hit = stage().area().contains(middle) ? stage().hitTest(middle) : nullptr;
    while (hit && hit != &object)
        hit = hit->parent();
    return hit;
}
