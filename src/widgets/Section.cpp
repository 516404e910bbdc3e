/*
 * Ties a screen's tweens to the stage's frames and ends the screen by clearing it and announcing
 * its exit.
 */
#include "widgets/Section.h"

#include "data/Events.h"
#include "data/Tuning.h"
#include "engine/display/Stage.h"
#include "widgets/Fade.h"

void Section::_init() {
    // This comes before _build, since _build may already call _exit, which has to find the
    // listener to take it off.
    stage()->addEventListener(Event::ENTER_FRAME, this, &Section::_main);
    _build();
}

void Section::_main() {
    _tweens.advanceTime(Global::TIMEDELTA);
}

void Section::_fadeIn(Tween::Callback onShown) {
    fadeFromBlack(*this, _tweens, Global::SPEED_NORMAL, std::move(onShown));
}

void Section::_fadeOutAndExit() {
    fadeToBlack(*this, _tweens, Global::SPEED_NORMAL, [this] { _exit(); });
}

void Section::_exit() {
    _tweens.purge();
    if (stage())
        stage()->removeEventListeners(this);
    removeChildren();
    dispatchEventWith(Global::EVENT_EXIT_SECTION, BUBBLES, ExitSectionData{_sectionName});
}
