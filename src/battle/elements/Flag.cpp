/*
 * Keeps a flag's life and shows either its whole or its torn loop to match. Both loops run all the
 * time, and each draws its own speed and starting frame.
 */
#include "battle/elements/Flag.h"

#include "battle/elements/UnevenLoop.h"
#include "data/Tuning.h"
#include "widgets/SparkleArea.h"

namespace {

constexpr int FLAG_LIFE = 2;
constexpr int WAVE_FRAMES = 6;
constexpr IntPair WAVE_FPS{10, 14};
constexpr int POLE_X = 3;
constexpr double SPARKLE_DENSITY = 1.5;

} // namespace

Flag::Flag() : _life(FLAG_LIFE) {
    setTouchable(false);
}

void Flag::strikeFlag(int strength) {
    if (_blessed)
        return;
    // Stopping at 0 lets the test below catch a strike stronger than the life left. A strength of
    // 1 tears a fresh flag, and a strength of 2 removes it at once.
    _life = std::max(_life - strength, 0);
    if (_life == 0)
        _readyForRemoval = true;
    else
        _setTorn(true);
}

void Flag::revive() {
    // Only the life and the look come back; a flag already marked for removal stays marked.
    _life = FLAG_LIFE;
    _setTorn(false);
}

void Flag::updateFlag(bool blessed) {
    _blessed = blessed;
    _sparkleArea->updateSparkle(blessed);
    for (Clip* clip : {_flagAnim, _flagDamagedAnim})
        clip->advanceTime(Global::TIMEDELTA);
}

void Flag::_init() {
    _flagAnim = _addClip("environments/flag-anim");
    _flagDamagedAnim = _addClip("environments/flag-damaged-anim");
    _setTorn(false);
    // Added after the clips, because it takes its size from one of them.
    _sparkleArea = add<SparkleArea>(_flagAnim->width(), _flagAnim->height(), SPARKLE_DENSITY);
}

Clip* Flag::_addClip(std::string_view prefix) {
    Clip* clip = addUnevenLoop(*this, prefix, WAVE_FRAMES, WAVE_FPS);
    clip->setX(POLE_X);
    return clip;
}

void Flag::_setTorn(bool torn) {
    _flagAnim->setVisible(!torn);
    _flagDamagedAnim->setVisible(torn);
}
