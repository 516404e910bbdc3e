#pragma once

#include "engine/display/Sprite.h"

// One of the lamps along the coach's roof, centred on its position. It starts out lit.
class CoachLamp : public Sprite {
public:
    void switchOn(bool on = true) { _glow->setVisible(on); }

private:
    void _init() override;

    DisplayObject* _glow = nullptr;
};
