/*
 * Puts up announcements on one layer, updates them each frame and takes them down when they
 * dispatch their exit events. Adding one first removes its predecessor of the same kind.
 */
#include "battle/field/Banners.h"

#include "battle/hud/BossWarning.h"
#include "battle/hud/InGameMessage.h"
#include "data/EventNames.h"

Banners::Banners(Sprite& layer) : _layer(layer) {
    layer.addEventListener(Global::EVENT_EXIT_INGAMEMESSAGE, this, &Banners::_onExit);
    layer.addEventListener(Global::EVENT_EXIT_BOSSWARNING, this, &Banners::_onExit);
}

void Banners::addInGameMessage(std::string_view text) {
    _layer.removeChild(_message);
    _message = _layer.add<InGameMessage>(text);
}

void Banners::addBossWarning() {
    _layer.removeChild(_bossWarning);
    _bossWarning = _layer.add<BossWarning>();
}

void Banners::update() {
    if (_message)
        _message->updateMessage();
    if (_bossWarning)
        _bossWarning->updateBossWarning();
}

// Serves both events, since it removes whichever object sent the one received.
void Banners::_onExit(Event& event) {
    event.stopPropagation();
    event.target<DisplayObject>().removeFromParent();
}
