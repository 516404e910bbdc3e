/*
 * Plants the flags on the towers, picks one at random for a goblin to take, and clears away those
 * that are done for. Losing a flag takes two steps: it is tagged first, and leaves the list at a
 * later update. The count of lost flags comes from the list's size, so it rises at that second
 * step.
 */
#include "battle/field/Flags.h"

#include "battle/elements/Flag.h"
#include "battle/field/BodyKinds.h"
#include "battle/field/Bursts.h"
#include "data/Draws.h"
#include "data/Layout.h"
#include "data/Tuning.h"
#include "services/Audio.h"

Flags::Flags(Sprite& layer, physics::Space& space, Bursts& bursts, int count)
    : _bursts(bursts), _list(space), _countAtStart(count) {
    // This puts a flag's foot one slot height below the castle's top.
    const double y = Global::castleY() - Global::FLAG_HEIGHT + Global::TOWER_SLOT_HEIGHT;
    for (int number = 1; number <= count; ++number) {
        // An odd flag goes to the right tower: of five, numbers 1 and 2 stand left and 3 to 5
        // right.
        const double towerX = number <= count / 2 ? Global::castleX() : Global::castleTower2xPos();
        physics::Body* body =
            space.addBody({.motion = physics::Motion::Locked,
                           .position = {towerX + Global::getFlagPosition(number, count), y},
                           .allowRotation = false,
                           .kind = BodyKind::FLAG},
                          {.outline = physics::Outline::rect(0, 0, Global::FLAG_WIDTH, Global::FLAG_HEIGHT),
                           .filter = Filters::FLAG});
        _list.add(body, layer);
    }
}

void Flags::update(bool blessed) {
    _list.forEachNewestFirst([&](Actor<Flag> flag) {
        flag->updateFlag(blessed);
        if (flag->readyForRemoval())
            _list.remove(flag);
    });
}

// Flags that are waiting for update() to clear them are passed over, so one that is already lost
// is not drawn again.
Actor<Flag> Flags::drawStanding() const {
    std::vector<Actor<Flag>> standing;
    for (const Actor<Flag> flag : _list)
        if (!flag->readyForRemoval())
            standing.push_back(flag);
    return standing.empty() ? Actor<Flag>{} : drawFrom(standing);
}

void Flags::removeRandomFlag() {
    if (const Actor<Flag> flag = drawStanding(); flag.isPresent()) {
        showBreaking(*flag);
        flag->tagForRemoval();
    }
}

void Flags::showBreaking(const Flag& flag) {
    Audio::playSFX(Audio::SFX_FLAGBREAK);
    _bursts.flag(flag.bounds());
}

// Flags that have left the list do not come back, so the number lost stays as it is.
void Flags::reviveRemaining() {
    for (const Actor<Flag> flag : _list)
        flag->revive();
}
