#pragma once

#include "engine/platform/Adverts.h"
#include "panels/Panel.h"

// The shady goblin's deal: watch one advert, get gems. The host darkens the screen and updates the panel every frame;
// it ends with EVENT_EXIT_FREEGEMSCREEN, and hears nothing of the advert after that.
class FreeGemScreen : public Panel {
public:
    FreeGemScreen();

    void update();
    bool rewardSuccessful() const { return _rewardSuccessful; }

private:
    void _init() override;
    void _setControls(bool on) override;
    void _requestAdvert();
    void _onLoaded();
    void _onOpened();
    void _onFailed();
    void _onClosed();
    void _onReward(const Adverts::Reward& reward);
    // The goblin's last word, after which the player may go.
    void _say(std::string_view line);

    TextField* _info = nullptr;

    Handle<PixelButton> _freeGemButton;
    PixelButton* _closeButton = nullptr;
    // Frames until the close button comes back; 0 when it is not being waited for.
    int _closeCountdown = 0;
    bool _rewardSuccessful = false;
};
