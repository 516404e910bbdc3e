/*
 * Each cover is a quad the size of the stage, added to the host last and changed in alpha by a
 * tween of the caller's scheduler. The fades from and to black answer that tween, so a caller can
 * still adjust it.
 */
#include "widgets/Fade.h"

#include "data/Layout.h"
#include "data/Tuning.h"

namespace {

Quad* addBlack(Sprite& host, double alpha) {
    auto* black = host.add<Quad>(Global::stageW(), Global::STAGEH, Global::COL_BLACK);
    black->setAlpha(alpha);
    return black;
}

Tween& fadeAway(Quad* cover, Scheduler& tweens, double seconds, Tween::Callback onGone) {
    // The cover leaves the host before the callback runs, so the callback finds the host without
    // it. An empty callback is allowed, as flashWhite's default is one.
    return tweens.tween(cover, seconds).alpha(0).onComplete([cover, onGone = std::move(onGone)] {
        cover->removeFromParent();
        if (onGone)
            onGone();
    });
}
} // namespace

Quad* addDarkScreen(Sprite& host) {
    // A little taller than the stage, so that a host which shakes never uncovers an edge.
    constexpr int OVERHANG = 3;
    Quad* dark = addBlack(host, 0.5);
    dark->setY(-OVERHANG);
    // The top has moved up by 3, so the height grows by 6 to reach 3 below the stage as well.
    dark->setHeight(Global::STAGEH + 2 * OVERHANG);
    return dark;
}

Tween& fadeFromBlack(Sprite& host, Scheduler& tweens, double seconds, Tween::Callback onShown) {
    Quad* black = addBlack(host, 1);
    black->setTouchable(false);
    return fadeAway(black, tweens, seconds, std::move(onShown));
}

void flashWhite(Sprite& host, Scheduler& tweens, double seconds, Tween::Callback onGone) {
    fadeAway(host.add<Quad>(Global::stageW(), Global::STAGEH, Global::COL_WHITE), tweens, seconds, std::move(onGone));
}

Tween& fadeToBlack(Sprite& host, Scheduler& tweens, double seconds, Tween::Callback onBlack) {
    return tweens.tween(addBlack(host, 0), seconds).alpha(1).onComplete(std::move(onBlack));
}
