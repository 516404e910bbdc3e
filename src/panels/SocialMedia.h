#pragma once

#include "panels/Panel.h"

// Offers to share the game's web address on the social network. The host darkens the screen; the panel ends with
// EVENT_EXIT_SOCIALMEDIA.
class SocialMedia : public Panel {
public:
    // The host says what is being celebrated, but the network takes a bare link, so every share is the same.
    SocialMedia(std::string_view mediaType, std::string_view postType, int postValue = 0,
                std::string_view gameMode = {});

private:
    void _init() override;
    void _setControls(bool on) override;
    void _share();
    void _onOutcome(Event& event);

    TextField* _info = nullptr;
    PixelButton* _shareButton = nullptr;
    PixelButton* _closeButton = nullptr;
};
