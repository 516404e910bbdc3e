#pragma once

#include "panels/Panel.h"

// The version, the player's gems and the credits. It brings its own dark screen and ends with EVENT_EXIT_INFOCREDITS.
class InfoCredits : public Panel {
public:
    InfoCredits();

private:
    void _init() override;
};
