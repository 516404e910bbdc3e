#pragma once

// How good a person the test player stands for. Times are in frames, and errors are standard deviations.
struct Skill {
    // It acts on what the screen showed this long ago.
    int reaction = 15;
    // From one touch's beginning to the next one's, at the least.
    int touchInterval = 20;
    // Added to that for each living goblin in sight.
    int fluster = 0;
    // Of how much later than it meant to a tap comes.
    double lateness = 0;
    // Of where a finger lands, in pixels.
    double fingerError = 0;
    // Of how far it expects a moving target to travel, as a share of that distance.
    double leadError = 0;
    // How long it lines up an archer.
    int drawTime = 0;
    // Of a finger that sweeps up coins, in pixels a frame.
    double sweepSpeed = 0;
    // One who does not notices an invisible goblin only on the wall, or once he has been hit.
    bool spotsInvisible = false;
    // One who does not still closes the tutorials.
    bool fights = true;

    static Skill ordinary() {
        return {.touchInterval = 36,
                .fluster = 3,
                .lateness = 6,
                .fingerError = 6,
                .leadError = 0.3,
                .drawTime = 50,
                .sweepSpeed = 6};
    }
    static Skill sharp() {
        return {.lateness = 2,
                .fingerError = 3,
                .leadError = 0.1,
                .drawTime = 30,
                .sweepSpeed = 12,
                .spotsInvisible = true};
    }
    static Skill idle() { return {.fights = false}; }
};
