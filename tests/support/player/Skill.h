#pragma once

// How good a person the test player stands for. Times are in frames, and errors are standard deviations.
struct Skill {
    // It acts on what the screen showed this long ago.
    int reaction = 15;
    // From one touch's beginning to the next one's, at the least.
    int touchInterval = 20;
    // Of where a finger lands, in pixels.
    double fingerError = 0;
    // Of how far it expects a moving target to travel, as a share of that distance.
    double leadError = 0;
    // How long it lines up an archer.
    int drawTime = 0;
    // Of a finger that sweeps up coins, in pixels a frame.
    double sweepSpeed = 0;
    // One who does not still closes the tutorials.
    bool fights = true;

    static Skill ordinary() {
        return {.touchInterval = 30, .fingerError = 5, .leadError = 0.2, .drawTime = 40, .sweepSpeed = 7};
    }
    static Skill sharp() { return {.fingerError = 2, .leadError = 0.08, .drawTime = 25, .sweepSpeed = 12}; }
    static Skill idle() { return {.fights = false}; }
};
