/*
 * Lays panels and questions over a host and takes them off when they send their exit event. A
 * panel rides in and out on tweens of the given scheduler, so its closing callback comes only once
 * the drop is complete; a question comes and goes at once.
 */
#include "widgets/PanelHost.h"

#include "data/EventNames.h"
#include "data/Tuning.h"
#include "services/Audio.h"
#include "widgets/Fade.h"
#include "widgets/Question.h"

void PanelHost::ask(std::string_view text, std::function<void(bool yes)> onAnswer, bool darken) {
    Quad* darkScreen = darken ? addDarkScreen(_host) : nullptr;
    auto* question = _host.add<Question>(text);
    question->addEventListener(Global::EVENT_EXIT_QUESTION, &_host, [=, this](Event& event) {
        event.stopPropagation();
        question->removeFromParent();
        _host.removeChild(darkScreen);
        onAnswer(question->yesPressed());
    });
}

void PanelHost::_open(std::unique_ptr<Sprite> owned, std::string_view exitEvent, PanelStyle style,
                      Tween::Callback close) {
    const Handle<Quad> darkScreen = style.darkScreen ? addDarkScreen(_host) : nullptr;
    Sprite* panel = owned.get();
    panel->setY(Global::STAGEH);
    _tweens.tween(panel, Global::SPEED_NORMAL).y(0).ease(Ease::OutElastic);

    panel->addEventListener(exitEvent, &_host, [=, this] {
        // A second exit event during the drop would start it over.
        panel->removeEventListener(exitEvent, &_host);
        panel->setTouchable(false);
        // The spring upward may still be running and would pull against the drop.
        _tweens.remove(panel);
        _tweens.tween(panel, Global::SPEED_EXTREMELYFAST).y(Global::STAGEH).onComplete([=, this] {
            _host.removeChild(darkScreen);
            close();
        });
        if (style.sounds)
            Audio::playSFX(Audio::SFX_SLIDEOUT);
    });

    // Added after the dark screen, to lie above it.
    _host.addChild(std::move(owned));
    if (style.sounds)
        Audio::playSFX(Audio::SFX_SLIDEIN);
}
