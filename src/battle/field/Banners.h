#pragma once

#include "engine/display/Sprite.h"

class BossWarning;
class InGameMessage;

// The announcements over the battlefield: a blessing's message and the boss warning. There is at most one of each, and
// a new one replaces the old.
class Banners : public Tracked {
public:
    explicit Banners(Sprite& layer);

    void addInGameMessage(std::string_view text);
    void addBossWarning();
    void update();

    // None while it is not up.
    const BossWarning* bossWarning() const { return _bossWarning; }

private:
    void _onExit(Event& event);

    Sprite& _layer;
    Handle<InGameMessage> _message;
    Handle<BossWarning> _bossWarning;
};
