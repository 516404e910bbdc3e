/*
 * Throws out pieces and flashes where something breaks. Most breakages are described by a Burst,
 * from which scatter() draws the number of pieces and then a place and size for each; a rock takes
 * its figures from the weapon table instead. The pieces go to one Debris object working in the
 * given physics space, while lamp flashes are clips of this layer. update() has to be called
 * regularly to keep the pieces going and to take away finished flashes.
 */
#include "minigames/travelling/Wreckage.h"

#include "data/BattleWords.h"
#include "data/Draws.h"
#include "data/Weapons.h"
#include "engine/display/Clip.h"
#include "engine/tween/Scheduler.h"
#include "minigames/travelling/Journey.h"
#include "widgets/Debris.h"

namespace {

// The pairs are the bounds of draws, and impulses are in hundredths.
struct Burst {
    std::string_view type;
    IntPair count;
    IntPair size;
    IntPair xPower;
    IntPair yPower;
    // The width and height over which the pieces start.
    IntPair area{};
    // Whether each piece also gets a random turning speed.
    bool spins = false;
};

constexpr Burst BLOOD{Global::PARTICLE_BLOOD, {14, 20},    {2, 6},
                      {-1500, -1400},         {-800, 400}, {Journey::ENEMY_WIDTH, Journey::ENEMY_HEIGHT}};
constexpr Burst SPLINTERS{Global::PARTICLE_ARROW, {3, 3}, {5, 5}, {-1500, -1400}, {-500, 100}};
constexpr Burst SPARKS{Global::PARTICLE_EMBER, {10, 10}, {2, 2}, {-100, -80}, {-30, 30}};
constexpr Burst PLANKS{Global::PARTICLE_STAGECOACH, {40, 40}, {8, 15}, {-2400, -2200}, {-1000, -500}, {100, 60}, true};

// Number and size are ranges with equal ends, so the draw has one outcome: a single wheel of
// exactly this size.
constexpr Burst wheel(int size) {
    return {Global::PARTICLE_STAGECOACH_WHEEL, {1, 1}, {size, size}, {-20000, -18000}, {-14000, -12000}, {}, true};
}
constexpr Burst REAR_WHEEL = wheel(34);
constexpr Burst FRONT_WHEEL = wheel(27);
// From the coach's top left corner.
constexpr Point REAR_WHEEL_AT{6, 31};
constexpr Point FRONT_WHEEL_AT{64, 38};

constexpr IntPair ROCK_X_POWER{-2400, -2100};
// Comes to between -2 and 2 radians a second.
constexpr IntPair SPIN{-200, 200}; // Hundredths of a radian a second.

constexpr int FLASH_FRAMES = 3;
constexpr int FLASH_FPS = 30;

void scatter(Debris& debris, const Burst& burst, Point at) {
    for (int left = drawBetween(burst.count); left > 0; --left) {
        // A burst that names no area has one without width or height, so its pieces start at the
        // point itself.
        const Point offset = drawPointIn({0, 0, burst.area.first, burst.area.second});
        const int size = drawBetween(burst.size);
        physics::Body* piece = debris.addParticle(at + offset, burst.type, size, burst.xPower, burst.yPower);
        // The piece may be null, and then there is nothing to spin.
        if (piece && burst.spins)
            piece->setAngularVelocity(drawHundredths(SPIN));
    }
}

} // namespace

Wreckage::Wreckage(physics::Space& space, Scheduler& tweens)
    : _tweens(tweens), _debris(add<Debris>(space, Debris::Rules{.kind = Journey::PARTICLE,
                                                                .floorKind = Journey::FLOOR,
                                                                .filter = Journey::PARTICLE_FILTER,
                                                                .bounces = false,
                                                                .margin = Journey::FLOOR_OVERHANG})) {}

void Wreckage::update() {
    _debris->update();
    // The list does not own the clips. A flash removed by the loop below leaves a null handle
    // behind, which has to go before the next loop looks through the list. Removing a child there
    // leaves the list itself unchanged, so the loop can run on.
    std::erase(_lampFlashList, nullptr);
    for (Clip* flash : _lampFlashList)
        if (flash->isComplete())
            removeChild(flash);
}

void Wreckage::shatterRock(Point at) {
    const DebrisRow& row = Global::weapon(Global::ROCKTYPE_STANDARD).debris;
    // Number, kind, size and upward power come from the rock's own row. Only the sideways power is
    // replaced, so that the bits fly to the left.
    for (int i = 0; i < row.number; ++i)
        _debris->addParticle({std::trunc(at.x), at.y}, row.type, drawSize(row), ROCK_X_POWER, row.yPower);
}

void Wreckage::splinterArrow(Point at) {
    scatter(*_debris, SPLINTERS, at);
}

void Wreckage::spillBlood(Point goblin) {
    scatter(*_debris, BLOOD, goblin);
}

void Wreckage::burstLamp(Point at) {
    scatter(*_debris, SPARKS, at);
    auto* flash = add<Clip>("minigames/travelling-stagecoach-lampflash", 1, FLASH_FRAMES, FLASH_FPS);
    // A looping clip would not come to an end, and update() waits for isComplete() before it
    // removes the flash.
    flash->setLoop(false);
    flash->setSmoothing(true);
    flash->centrePivot();
    flash->setPosition(at);
    // The scheduler plays the clip: 3 frames at 30 a second last a tenth of a second.
    _tweens.add(flash);
    _lampFlashList.emplace_back(flash);
}

void Wreckage::breakCoach() {
    scatter(*_debris, PLANKS, Journey::onCoach());
    scatter(*_debris, REAR_WHEEL, Journey::onCoach(REAR_WHEEL_AT));
    scatter(*_debris, FRONT_WHEEL, Journey::onCoach(FRONT_WHEEL_AT));
}
