#pragma once

#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/tween/Scheduler.h"

// Black over the whole stage, on top of what the host holds so far: for fades, and to set a panel off from its screen.

// Half transparent. It takes every touch that misses what is added after it.
Quad* addDarkScreen(Sprite& host);

// Opaque until the tween's delay is over, and gone before `onShown`. It lets touches through.
Tween& fadeFromBlack(Sprite& host, Scheduler& tweens, double seconds, Tween::Callback onShown);

// A white screen that fades away, and is gone before `onGone`.
void flashWhite(Sprite& host, Scheduler& tweens, double seconds, Tween::Callback onGone = {});
// Nothing beneath it can be pressed, and it stays.
Tween& fadeToBlack(Sprite& host, Scheduler& tweens, double seconds, Tween::Callback onBlack);
