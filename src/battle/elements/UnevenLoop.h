#pragma once

#include "data/Draws.h"
#include "data/Maths.h"
#include "engine/display/Clip.h"
#include "engine/display/Sprite.h"

// Adds a loop that draws its own speed and starting frame, so that things of one kind do not move in step.
inline Clip* addUnevenLoop(Sprite& owner, std::string_view prefix, int frames, IntPair fps) {
    auto* clip = owner.add<Clip>(prefix, 1, frames, drawBetween(fps));
    clip->setCurrentFrame(Global::randomNumber(0, frames - 1));
    return clip;
}
