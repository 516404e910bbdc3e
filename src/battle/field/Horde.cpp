/*
 * Builds each goblin's body from its row of data and keeps body and goblin in step until the
 * corpse is cleared away. In every update the goblin moves first, then either its body is put
 * where it says or physics has the lead. Flesh and floatation device are separate shapes on one
 * body, so the device can be taken off alone. The update also refreshes the count of the living
 * and removes whoever is finished.
 */
#include "battle/field/Horde.h"

#include "battle/field/BodyKinds.h"
#include "battle/field/Scene.h"
#include "data/BattleWords.h"
#include "data/Enemies.h"
#include "data/EnemyWords.h"

namespace {

using physics::Outline;

constexpr Point OFF_STAGE{-1000, -1000};
// Whoever falls past this has missed the floor.
constexpr int ABYSS_Y = 2 * Global::STAGEH;

Outline circleOf(const EnemyShapeRow& row) {
    return Outline::circle(row.radius, {row.posX, row.posY});
}

Outline boxOf(const EnemyShapeRow& row) {
    return Outline::rect(row.posX, row.posY, row.width, row.height);
}

std::optional<Outline> floatationOutline(std::string_view type) {
    if (type == Global::ENEMYTYPE_BALLOON)
        return Outline::circle(10, {10, -20});
    if (type == Global::ENEMYTYPE_PROPELLER)
        return Outline::rect(0, -20, 21, 15);
    if (type == Global::ENEMYTYPE_PARATROOPER || type == Global::ENEMYTYPE_PARATROOPERARCHER)
        return Outline::rect(-8, -30, 36, 20);
    return {};
}

// An ordinary goblin has a head of radius 10 around (10, 10) and a body box from (3, 6) to (17,
// 26), or to (17, 20) for a dwarf. A boss takes its shapes from its row; its extra shapes bear
// neither the head type nor the body type, and one that is neither circle nor box is left out.
void addFleshShapes(physics::Body& body, const EnemyRow& row) {
    const auto addShape = [&body](const Outline& outline, std::string_view type) {
        body.addShape({.outline = outline, .filter = Filters::ENEMY, .type = type});
    };
    if (!row.isBoss) {
        addShape(Outline::circle(10, {10, 10}), Global::TYPE_ENEMY_HEAD);
        addShape(Outline::rect(3, 6, 14, row.isDwarf ? 14 : 20), Global::TYPE_ENEMY_BODY);
        return;
    }
    addShape(circleOf(row.boss.head), Global::TYPE_ENEMY_HEAD);
    for (const EnemyShapeRow& extra : row.extraShapes) {
        if (extra.type == Global::SHAPE_CIRCLE)
            addShape(circleOf(extra), {});
        else if (extra.type == Global::SHAPE_BOX)
            addShape(boxOf(extra), {});
    }
    addShape(boxOf(row.boss.body), Global::TYPE_ENEMY_BODY);
}

} // namespace

EnemyActor Horde::add(std::string_view type, std::string_view side, bool triggeredByScript) {
    const EnemyRow& row = Global::enemy(type);
    physics::Body* body = _space.addBody(
        {.motion = physics::Motion::Locked, .position = OFF_STAGE, .allowRotation = false, .kind = BodyKind::ENEMY});
    addFleshShapes(*body, row);
    const std::optional<Outline> device = floatationOutline(type);
    if (device)
        body->addShape({.outline = *device, .filter = Filters::DEVICE, .type = Global::TYPE_ENEMY_FLOATATION_DEVICE});

    // Counted at once, so that a newcomer shows in livingCount() before the next update.
    ++_livingCount;
    Sprite& layer = device || row.isBoss ? _scene.flyerLayer : _scene.mainLayer;
    // IDs start at 1 and go up with each goblin, so an ID is not passed on to a later one.
    return _list.add(body, layer, type, side, ++_nextEnemyID, triggeredByScript);
}

void Horde::remove(EnemyActor enemy) {
    // Read before the goblin goes. Once set it stays set, whoever is removed afterwards.
    _bossDead = _bossDead || enemy->isBoss();
    _list.remove(enemy);
}

void Horde::update(const std::function<void(const Enemy&)>& onBurning) {
    int living = 0;
    _list.forEachNewestFirst([&](EnemyActor enemy) {
        enemy->updateEnemy();
        living += enemy->isDead() ? 0 : 1;
        // The rest is not for a goblin that its own update has taken off the field.
        if (!enemy.isPresent())
            return;
        if (!enemy->isPhysicsControlled())
            enemy.body->setPosition(enemy->currPoint());
        // A burning corpse is not settled until its fire is out. The countdown check keeps a
        // sleeping corpse from being settled again at every update.
        if (enemy->onFire())
            onBurning(*enemy);
        else if (enemy->isDead() && enemy.body->isSleeping() && !enemy->disappearCountDownTriggered())
            enemy->onCorpseSleep();
        if (enemy->removeCorpse() || enemy->y() > ABYSS_Y)
            remove(enemy);
    });
    _livingCount = living;
}

void Horde::kill(EnemyActor enemy) {
    enemy.body->setAllowMovement(true);
    enemy->kill();
    removeFloatationShape(enemy);
}

void Horde::lock(EnemyActor enemy) {
    enemy.body->setAllowMovement(false);
    // A locked body keeps its speed, and would slide away while its goblin lies stunned.
    enemy.body->setVelocity({});
}

// The goblin is told only if a shape was really removed, so killing one whose balloon has already
// been shot off does no harm.
void Horde::removeFloatationShape(EnemyActor enemy) {
    if (enemy.body->removeShapes(Global::TYPE_ENEMY_FLOATATION_DEVICE))
        enemy->removeFloatationDevice();
}

EnemyActor Horde::withID(int id) const {
    return _list.find([id](const Enemy& enemy) { return enemy.enemyID() == id; });
}
