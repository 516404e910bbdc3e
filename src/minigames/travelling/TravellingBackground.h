#pragma once

#include "engine/display/Sprite.h"

// The land that runs past the coach: mountains, trees and the road, each an endless strip of one picture.
class TravellingBackground : public Sprite {
public:
    // Hurries the land past for about half a second. Boosts do not add up.
    void boostSpeed();
    void updateBackground();

private:
    void _init() override;

    struct Strip {
        Sprite* images;
        int segmentWidth;
        double speed;
    };

    static void _scroll(const Strip& strip, int pixels);

    std::vector<Strip> _strips;
    double _speedMultiplier = 1;
};
