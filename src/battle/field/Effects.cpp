/*
 * Shows explosions, smoke and score multipliers, and drops each from its list once it has
 * finished. The scheduler plays the clips; the update methods only clear up.
 */
#include "battle/field/Effects.h"

#include "battle/elements/ScoreMultiplier.h"
#include "battle/field/Scene.h"
#include "engine/tween/Scheduler.h"
#include "services/Audio.h"

namespace {

// Six frames at 20 a second last 0.3 seconds.
constexpr int CLIP_FRAMES = 6;
constexpr int CLIP_FPS = 20;
// The smoke rises from this far down its picture.
constexpr int SMOKE_FOOT = 43;

} // namespace

void Effects::addExplosion(Point at) {
    Audio::playSFX(Audio::SFX_EXPLOSION);
    _addClip("game/explosion", at);
}

void Effects::addZombieSmoke(Point at) {
    Clip& smoke = _addClip("game/zombie-smoke", at);
    // The pivot stays centred across the picture but moves down to the smoke's foot, so that the
    // foot lands on the given point.
    smoke.setPivot(smoke.pivot().x, SMOKE_FOOT);
}

void Effects::addScoreMultiplier(Point at, int multiplier) {
    _multipliers.push_back(_scene.scoreMultiplierLayer.add<ScoreMultiplier>(at.x, at.y, multiplier));
}

void Effects::updateScoreMultipliers() {
    for (ScoreMultiplier* multiplier : _multipliers) {
        multiplier->updateSM();
        if (!multiplier->isActive())
            multiplier->removeFromParent();
    }
    // Once off its parent a multiplier is no longer alive, which is what the list goes by.
    std::erase_if(_multipliers, [](const ScoreMultiplier* multiplier) { return !multiplier->isAlive(); });
}

void Effects::updateClips() {
    for (Clip* clip : _clips)
        if (clip->isComplete())
            clip->removeFromParent();
    std::erase_if(_clips, [](const Clip* clip) { return !clip->isAlive(); });
}

Clip& Effects::_addClip(std::string_view prefix, Point at) {
    auto* clip = _scene.mainLayer.add<Clip>(prefix, 1, CLIP_FRAMES, CLIP_FPS);
    // A looping clip would not complete, and updateClips would not clear it.
    clip->setLoop(false);
    clip->setTouchable(false);
    clip->centrePivot();
    clip->setPosition(at);
    _tweens.add(clip);
    return *_clips.emplace_back(clip);
}
