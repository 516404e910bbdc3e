#pragma once

#include "widgets/Controls.h"
#include "widgets/Section.h"

class TextField;

// Where the player tries the game's text with and without smoothing. Each switch is applied and saved at once.
class TextAA : public Section {
public:
    TextAA();

private:
    void _build() override;
    void _toggle();
    void _leave();

    Controls _controls;
    TextField* _stateLine = nullptr;
};
