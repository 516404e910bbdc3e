#pragma once

#include "widgets/Section.h"

// The maker's logo, with the game's version beneath it: five silent seconds between the start-up screen and the menu.
class Logo : public Section {
public:
    Logo();

private:
    void _build() override;
    void _hold();
};
