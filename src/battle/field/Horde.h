#pragma once

#include "battle/enemies/Enemy.h"
#include "battle/field/ActorList.h"

class Scene;

using EnemyActor = Actor<Enemy>;

inline Point centreOf(const Enemy& enemy) {
    return {enemy.centerPosX(), enemy.centerPosY()};
}

// Every goblin on the field, living or dead, and its body. A body is locked and follows its goblin's own course until
// the goblin falls or dies; then it is set free and the goblin follows it.
class Horde {
public:
    Horde(Scene& scene, physics::Space& space) : _scene(scene), _space(space), _list(space) {}

    // It stands far off the stage until its first update.
    EnemyActor add(std::string_view type, std::string_view side, bool triggeredByScript = true);
    void remove(EnemyActor enemy);
    // Calls `onBurning` for each goblin that is on fire.
    void update(const std::function<void(const Enemy&)>& onBurning);

    // Leaves a corpse, which falls without whatever held it up.
    static void kill(EnemyActor enemy);
    // Takes its body back from physics.
    static void lock(EnemyActor enemy);
    // Takes away the balloon, propeller or parachute, if it still has one.
    static void removeFloatationShape(EnemyActor enemy);

    const ActorList<Enemy>& list() const { return _list; }
    // Not present once it has gone.
    EnemyActor withID(int id) const;
    // As of the last update, and those added since.
    int livingCount() const { return _livingCount; }
    // A boss has come and has gone again, corpse and all.
    bool bossDead() const { return _bossDead; }

private:
    Scene& _scene;
    physics::Space& _space;
    ActorList<Enemy> _list;
    int _nextEnemyID = 0;
    int _livingCount = 0;
    bool _bossDead = false;
};
