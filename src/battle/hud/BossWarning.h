#pragma once

#include "battle/elements/Blink.h"
#include "battle/hud/BannerFade.h"
#include "engine/display/Sprite.h"

class TextField;

// The flashing warning that slides down to the castle top as a boss approaches. Once it has faded away again it sends
// EVENT_EXIT_BOSSWARNING.
class BossWarning : public Sprite {
public:
    BossWarning();

    void updateBossWarning();

private:
    void _init() override;
    TextField* _addText(Colour colour);

    BannerFade _fade;
    Blink _flash;
    // Out of sight above the stage, and at rest.
    int _yStart = 0;
    int _yEnd = 0;
    TextField* _infoText = nullptr;
};
