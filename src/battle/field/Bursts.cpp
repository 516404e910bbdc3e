/*
 * Describes each shower as a recipe, or takes a debris row from the game data, and throws its
 * pieces one by one into a shared Debris widget. The public methods choose the starting point and
 * the numbers; the two _throw overloads draw the sizes, and both end in _addParticle, which adds
 * the spin.
 */
#include "battle/field/Bursts.h"

#include "battle/elements/Rock.h"
#include "battle/enemies/Enemy.h"
#include "battle/field/BodyKinds.h"
#include "battle/field/Horde.h"
#include "data/BattleWords.h"
#include "data/Draws.h"
#include "data/Enemies.h"
#include "widgets/Debris.h"

// Powers are in hundredths of an impulse unit.
struct Bursts::Recipe {
    std::string_view type;
    int count = 0;
    IntPair sizes;
    RealPair xPower;
    // Negative y throws a piece upward. Left out, both powers stay zero and the pieces get no
    // push.
    RealPair yPower;
    // The powers are for each pixel of a piece's size.
    bool powerBySize = false;
    // All the pieces share one draw of the sizes.
    bool oneSize = false;
};

namespace {

constexpr IntPair SPIN{-500, 500}; // In hundredths of a radian a second.
constexpr RealPair SPRAY_X{-43, 43};
constexpr RealPair SPRAY_Y{-72, 14};
// Half as strong again as the ordinary spray: 43 becomes 64.5 sideways, and 72 becomes 108 upward.
constexpr RealPair HARD_SPRAY_X{SPRAY_X.first * 1.5, SPRAY_X.second * 1.5};
constexpr RealPair HARD_SPRAY_Y{SPRAY_Y.first * 1.5, SPRAY_Y.second * 1.5};

constexpr Point WOUND{6, 0};
constexpr Point DEEP_WOUND{6, 10};
// Shifts a burst up and to the left by the ball's size on both axes.
constexpr Point SPARK_OFFSET{-Global::ELECTRICBALL_SIZE, -Global::ELECTRICBALL_SIZE};
constexpr int FLAG_SHREDS = 8;
constexpr double TRAIL_GAP_CHANCE = 0.25;

} // namespace

// The widget is added to the layer as a child, and only a reference is kept here. Particles get
// the PARTICLE filter, whose mask holds nothing but the floor.
Bursts::Bursts(Sprite& layer, physics::Space& space)
    : _debris(*layer.add<Debris>(space, Debris::Rules{.kind = BodyKind::PARTICLE,
                                                      .floorKind = BodyKind::FLOOR,
                                                      .filter = Filters::PARTICLE,
                                                      .floorY = Global::FLOOR_Y})) {}

void Bursts::rock(const Rock& rock) {
    _throw(wholePixels(rock.position()), rock.weapon().debris);
}

void Bursts::rockOnFloor(const Rock& rock) {
    // Halving by 2.0 keeps the fraction, so a halfHeight of 15 gives an offset of 7.5. That is why
    // the sum is brought to whole pixels again.
    _throw(wholePixels(wholePixels(rock.position()) + Point{0, rock.halfHeight() / 2.0}), rock.weapon().debris);
}

void Bursts::flag(const Rect& bounds) {
    // Each shred is a burst of one, so that each starts from its own random point in the bounds; a
    // single recipe with a count of eight would start them all from the same point.
    for (int i = 0; i < FLAG_SHREDS; ++i)
        _throw(drawPointIn(bounds), Recipe{Global::PARTICLE_FLAG, 1, {6, 10}, SPRAY_X, SPRAY_Y, true});
}

void Bursts::blood(const Enemy& enemy) {
    _throw(enemy.position() + WOUND, Recipe{Global::PARTICLE_BLOOD, 15, {2, 6}, SPRAY_X, SPRAY_Y, true});
}

void Bursts::hardBlood(const Enemy& enemy) {
    _throw(enemy.position() + DEEP_WOUND, Recipe{Global::PARTICLE_BLOOD, 37, {2, 7}, HARD_SPRAY_X, HARD_SPRAY_Y, true});
}

void Bursts::stillBlood(const Enemy& enemy) {
    _throw(enemy.position() + DEEP_WOUND, Recipe{Global::PARTICLE_BLOOD, 37, {2, 7}});
}

void Bursts::embers(const Enemy& enemy) {
    _throw(centreOf(enemy), Recipe{Global::PARTICLE_EMBER, 20, {1, 4}, {-100, 100}, {-100, 0}});
}

void Bursts::enemyBlast(const Enemy& enemy) {
    // Two showers in one: the fixed embers from the centre, then the debris listed for this
    // enemy's type, which must therefore have a row in the enemy data.
    embers(enemy);
    _throw(wholePixels(enemy.position()), Global::enemy(enemy.enemyType()).debris);
}

void Bursts::device(Point at, int count, std::string_view type) {
    if (type == Global::PARTICLE_PROPELLER)
        _throw(at, Recipe{type, count, {3, 5}, {-250, 250}, {-550, 25}});
    else if (type == Global::PARTICLE_BALLOON)
        _throw(at, Recipe{type, count, {3, 5}, {-150, 150}, {-150, 25}});
    else
        _throw(at, Recipe{type, 2 * count, {5, 8}, {-150, 150}, {-150, 25}});
}

void Bursts::splinters(Point at) {
    _throw(at, Recipe{Global::PARTICLE_ARROW, 3, {4, 5}, {-200, 200}, {-200, 25}});
}

void Bursts::highSplinters(Point at) {
    _throw(at, Recipe{Global::PARTICLE_ARROW, 3, {4, 5}, {-200, 200}, {-500, 0}});
}

void Bursts::fairyDustFromRock(Point at) {
    _throw(at, Recipe{Global::PARTICLE_FAIRY, 20, {3, 5}, {-200, 200}, {-500, 0}});
}

void Bursts::fairyDustFromArrow(Point at) {
    _throw(at, Recipe{Global::PARTICLE_FAIRY, 20, {3, 5}, {-200, 200}, {-200, 200}});
}

void Bursts::sparks(Point at) {
    // The two flags at the end are powerBySize and oneSize: the power ignores the size, and all
    // twelve sparks share one size.
    _throw(at + SPARK_OFFSET, Recipe{Global::PARTICLE_SPARK, 12, {3, 5}, {-500, 500}, {-500, 500}, false, true});
}

void Bursts::sparkTrail(Point at) {
    // A quarter of the calls leave nothing, which makes the trail uneven.
    if (!chance(TRAIL_GAP_CHANCE))
        _throw(at + SPARK_OFFSET, Recipe{Global::PARTICLE_SPARK, 1, {1, 2}, {-3, 3}, {-3, 3}});
}

void Bursts::glass(Point at) {
    _throw(at, Recipe{Global::PARTICLE_GLASS, 40, {3, 7}, {-100, 100}, {-150, 20}, false, true});
}

void Bursts::lightGlass(Point at) {
    _throw(at, Recipe{Global::PARTICLE_GLASS, 5, {1, 2}, {-10, 10}, {-10, 10}, false, true});
}

void Bursts::_throw(Point at, const Recipe& recipe) {
    int size = 0;
    for (int i = 0; i < recipe.count; ++i) {
        // The first pass always draws, so size is set before its first use. With oneSize the later
        // passes keep that value.
        if (i == 0 || !recipe.oneSize)
            size = drawBetween(recipe.sizes);
        // For a flag shred of size 6 the sideways range of -43 to 43 becomes -258 to 258, so
        // bigger pieces get a stronger push.
        const double factor = recipe.powerBySize ? size : 1;
        const auto scaled = [factor](RealPair power) { return RealPair{power.first * factor, power.second * factor}; };
        _addParticle(at, recipe.type, size, scaled(recipe.xPower), scaled(recipe.yPower));
    }
}

// Rows from the data have neither option of a recipe: every piece draws its own size, and the
// powers are used as they stand.
void Bursts::_throw(Point at, const DebrisRow& row) {
    for (int i = 0; i < row.number; ++i)
        _addParticle(at, row.type, drawSize(row), row.xPower, row.yPower);
}

void Bursts::_addParticle(Point at, std::string_view type, int size, RealPair xPower, RealPair yPower) {
    // addParticle can return null, and then there is no body to spin.
    if (physics::Body* body = _debris.addParticle(at, type, size, xPower, yPower))
        body->setAngularVelocity(drawHundredths(SPIN));
}
