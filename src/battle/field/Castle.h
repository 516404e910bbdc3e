#pragma once

#include "engine/display/Sprite.h"

class Scene;
namespace physics {
class Space;
}

// The wall, its two towers and the floor that they stand on. Building it measures the pictures and tells Global where
// everything is, so it comes before any goblin, flag or defender.
class Castle {
public:
    Castle(Scene& scene, physics::Space& space, std::string_view castleType);

    // Between the wall and the towers, so that a flag's foot stands inside its tower.
    Sprite& flagLayer() const { return *_flagLayer; }
    // The stretch above the wall in which a rock may be let go.
    Rect dropArea() const;

    // Stains the wall for the rest of the battle. A point that is not well inside it leaves no mark.
    void addBloodSplat(Point at);

private:
    Sprite* _flagLayer = nullptr;
    Sprite* _bloodSplatLayer = nullptr;
    Rect _bloodArea;
};
