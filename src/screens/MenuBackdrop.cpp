/*
 * Stacks the sky, landscape, shade, castle and floor from back to front, then adds goblins in
 * front of them as a countdown runs out. update() moves the goblins already there before it counts
 * down, so a new one first moves in the following frame.
 */
#include "screens/MenuBackdrop.h"

#include "data/Draws.h"
#include "data/EnemyWords.h"
#include "engine/display/Image.h"
#include "screens/MenuGoblin.h"
#include "widgets/Builders.h"
#include "widgets/Placing.h"
#include "widgets/RepeatingBackground.h"

namespace {

constexpr int LANDSCAPE_Y = 279;
constexpr int SHADE_Y = 312;
constexpr int SHADE_HEIGHT = 82;
constexpr int CASTLE_Y = 129;

// Between two goblins, in hundredths of a second. The draw is cut to whole seconds, so some come in pairs.
constexpr IntPair GOBLIN_GAP{50, 500};

} // namespace

MenuBackdrop::MenuBackdrop() {
    _resetGoblinTimer();
    add<RepeatingBackground>("bg-daybreak-dark");

    auto* landscape = add<Image>("misc/menu-landscape");
    landscape->setY(LANDSCAPE_Y);
    landscape->setWidth(Global::stageW());
    addQuad(*this, {0, SHADE_Y, Global::stageW(), SHADE_HEIGHT}, Global::COL_BLACK);

    auto* castle = add<Image>("misc/menu-castle");
    castle->setSmoothing(true);
    castle->setY(CASTLE_Y);
    centreAcrossStage(*castle);

    add<RepeatingBackground>("castle1-floor")->setY(Global::FLOOR_Y);
}

void MenuBackdrop::update() {
    _updateGoblins();
    if (--_goblinTimer > 0)
        return;
    // A draw of 0.5 to 0.99 seconds is cut to 0. The next update() then counts to -1 and sends
    // another goblin at once.
    _resetGoblinTimer();
    _goblinList.emplace_back(add<MenuGoblin>(Global::ENEMYTYPE_NORMAL));
}

void MenuBackdrop::_updateGoblins() {
    for (MenuGoblin* goblin : _goblinList) {
        goblin->updateGoblin();
        if (goblin->readyForRemoval())
            removeChild(goblin);
    }
    // A removed goblin leaves a null handle behind. These are swept out after the loop, because
    // erasing inside it would upset the iteration.
    std::erase(_goblinList, nullptr);
}

void MenuBackdrop::_resetGoblinTimer() {
    _goblinTimer = drawWholeSeconds(GOBLIN_GAP);
}
