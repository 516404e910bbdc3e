#pragma once

#include "engine/display/Sprite.h"

struct Touch;

// The blue meter that shows how far the coach has come. A tap on it hurries the horses for a moment and sends
// EVENT_TRAVELSTATUS_TOUCH; at the end of the road it sends TRAVELLINGSTATUS_REACHED, once.
class TravelStatus : public Sprite {
public:
    // In frames of unhurried travel.
    explicit TravelStatus(int maxDistance) : _maxDistance(maxDistance) {}

    void main();
    void enableControls();
    void disableControls();

private:
    void _init() override;
    void _onTouch(const Touch& touch);

    int _maxDistance;
    int _distanceTravelled = 0;
    // The frames of hurry that are left.
    int _extraCharge = 0;
    bool _reached = false;
    DisplayObject* _fgBox = nullptr;
    DisplayObject* _marker = nullptr;
    DisplayObject* _touchQuad = nullptr;
};
