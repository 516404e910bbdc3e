#pragma once

#include "engine/display/Sprite.h"
#include "engine/physics/Space.h"

// The pachinko board in the middle of the stage: six rows of pegs, set a little differently each time, over seven
// slots. One rock at a time falls through it.
class PachinkoBoard : public Sprite {
public:
    static constexpr int SLOTS = 7;

    // Told when the rock has left the board: the slot that it reached, counted from 0, or nothing if it got stuck.
    using OnRockGone = std::function<void(std::optional<int> slot)>;

    explicit PachinkoBoard(OnRockGone onRockGone);

    // The plate on a slot's floor.
    Rect hitBox(int slot) const;

    bool hasRock() const { return _rock; }
    void dropRock(Point position);
    // One frame.
    void update();

private:
    void _buildPegs();
    void _buildSlots();
    void _buildBorders();
    void _onRockPegCollision();
    void _removeRock(std::optional<int> slot);

    OnRockGone _onRockGone;
    Rect _area;
    physics::Space _space;
    std::vector<const physics::Body*> _hitBoxes;
    Handle<physics::Body> _rock;
};
