#pragma once

#include "engine/display/Sprite.h"
#include "engine/tween/Scheduler.h"

// How a panel comes and goes.
struct PanelStyle {
    // For a panel that brings no dark screen of its own.
    bool darkScreen = false;
    bool sounds = true;
};

// Shows panels and questions over a screen. The screen switches its own controls off before, and on again when it is
// called back; by then the panel has been removed, but can still be asked for its outcome.
class PanelHost {
public:
    PanelHost(Sprite& host, Scheduler& tweens) : _host(host), _tweens(tweens) {}

    // Springs the panel up from the bottom edge, and drops it again when it sends `exitEvent`. `onClosed` takes the
    // panel, or nothing.
    template <class Panel, class OnClosed>
    Panel* open(std::unique_ptr<Panel> panel, std::string_view exitEvent, PanelStyle style, OnClosed onClosed) {
        Panel* shown = panel.get();
        _open(std::move(panel), exitEvent, style, [shown, onClosed] {
            if constexpr (requires { shown->destroy(); })
                shown->destroy();
            shown->removeFromParent();
            if constexpr (std::is_invocable_v<const OnClosed&, Panel&>)
                onClosed(*shown);
            else
                onClosed();
        });
        return shown;
    }

    // A yes/no question, over a dark screen unless told otherwise.
    void ask(std::string_view question, std::function<void(bool yes)> onAnswer, bool darken = true);

private:
    void _open(std::unique_ptr<Sprite> panel, std::string_view exitEvent, PanelStyle style, Tween::Callback close);

    Sprite& _host;
    Scheduler& _tweens;
};
