#pragma once

#include "battle/hud/BannerFade.h"
#include "engine/display/Sprite.h"

// The box in the middle of the stage that tells of a fairy's blessing. Once it has faded away again it sends
// EVENT_EXIT_INGAMEMESSAGE.
class InGameMessage : public Sprite {
public:
    explicit InGameMessage(std::string_view text);

    void updateMessage();

private:
    void _init() override;

    std::string _message;
    BannerFade _fade;
};
