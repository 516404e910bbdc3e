#pragma once

#include "engine/display/Sprite.h"
#include "engine/platform/Adverts.h"

// The desktop's only advert: a card of the goblins' own, over the game for five seconds. Watched to the end it pays
// ten gems, and closed early nothing.
class HouseAdverts final : public Adverts {
public:
    void showOn(Sprite& stage) { _stage = &stage; }

    bool isSupported() const override { return true; }
    std::string_view implementation() const override { return "Desktop"; }
    void initialise(std::string_view) override {}

    bool supportsRewardedVideo() const override { return true; }
    void load(std::string_view unitId) override;
    bool isLoaded() const override { return _loaded; }
    void show() override;

private:
    void _post(std::string_view event, std::any data = {});

    Handle<Sprite> _stage;
    bool _loaded = false;
};
