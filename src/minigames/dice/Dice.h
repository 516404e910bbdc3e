#pragma once

#include "engine/display/Image.h"

// One die in the tray. It flickers through tumbling pictures for a moment and then shows its face.
class Dice : public Image {
public:
    explicit Dice(int face);

    // Once a frame.
    void updateDice();

private:
    static constexpr int TUMBLE_FRAMES = 16;

    int _id;
    int _life = TUMBLE_FRAMES;
};
