#include "battle/enemies/states/Falling.h"

Falling::Falling(Enemy& enemy, std::string_view name, bool dead) : State(enemy, name) {
    enemy.resetStun();
    enemy.setIsPhysicsControlled(true);
    enemy.setIsDead(dead);
    enemy.setIsWalking(false);
    enemy.setIsClimbing(false);
    enemy.look().setAnimation(enemy.costume(), dead ? "fallingdead" : "fallingalive", 4, 13);
}

void Falling::Update() {
    // Whatever steers it next goes on from where it came down, however far a blow has carried it.
    if (_enemy.isPhysicsControlled())
        _enemy.currPoint().x = _enemy.x();
}
