#pragma once

#include "engine/display/Sprite.h"

class TextField;

// The "x3" that rises and fades over a goblin struck in a combo.
class ScoreMultiplier : public Sprite {
public:
    // At the goblin's position.
    ScoreMultiplier(double x, double y, int multiplier);

    bool isActive() const;
    void updateSM();

private:
    void _init() override;
    void _pickColour();

    int _multiplier;
    int _startY;
    int _age = 0;
    TextField* _text = nullptr;
};
