/*
 * Runs the life, charge and looks of a weapon for the classes built on it. A subclass has to call
 * _addPost, _addChargeBar and _addSparkleArea before the rest, because striking, wrecking and
 * updating use the clips, the bar and the sparkles made there. The charge governs the bar, the
 * grey tint and the return to the waiting pose, and _life governs which clip shows. Wherever _life
 * changes, _showDamage follows, so the two stay in step.
 */
#include "battle/elements/Defender.h"

#include "data/InitData.h"
#include "engine/display/Clip.h"
#include "engine/display/Quad.h"
#include "engine/display/Touch.h"
#include "widgets/SparkleArea.h"

namespace {

constexpr int CLIP_FPS = 30;
constexpr int DESTROYED_FRAMES = 6;
constexpr int BROKEN_LIFE = 1;
constexpr Colour BAR_BACKGROUND = 0x005500;

Clip* addStillClip(Sprite& figure, const std::string& prefix, int frames) {
    auto* clip = figure.add<Clip>(prefix, 1, frames, CLIP_FPS);
    clip->setLoop(false);
    clip->stop();
    return clip;
}

} // namespace

Defender::Defender(const DefenderRow& row, bool rightSide)
    : _row(row), _rightSide(rightSide), _life(row.life), _charge(row.recharge) {}

int Defender::arrowStrength() const {
    return _row.strength;
}

void Defender::enableControls() {
    if (!destroyed())
        addEventListener(Event::TOUCH, this, &Defender::_onTouch);
}

void Defender::disableControls() {
    removeEventListener(Event::TOUCH, this);
    _letGo();
}

void Defender::disable() {
    _charge.empty();
    _wreck();
    // Comes after _wreck, which rewinds the clip to its start: the defender is to open as a
    // finished ruin, not collapse in view.
    _destroyedClip->setCurrentFrame(DESTROYED_FRAMES - 1);
}

void Defender::strike(int strength) {
    if (_blessed || destroyed())
        return;
    _life -= strength;
    if (destroyed())
        _wreck();
    else
        _showDamage();
}

void Defender::revive() {
    // Has to be read before the life is restored. enableControls in turn needs the restored life,
    // since it does nothing for a destroyed defender.
    const bool wasDestroyed = destroyed();
    _life = _row.life;
    if (wasDestroyed)
        enableControls();
    // A charged defender keeps its pose, which may be a bow that the player is drawing.
    if (!_isCharged())
        _pose(_readyFrame);
    // Filled only after the test above, which would otherwise find every defender charged and
    // never reset the pose.
    _charge.fill();
    _showDamage();
    _showRecharging(false);
}

void Defender::_addPost(const std::string& backgroundName, const std::string& clipPrefix, int readyFrame) {
    _post = add<Image>(backgroundName)->bounds();
    _figureContainer = add<Sprite>();
    _wholeClip = addStillClip(_figure(), clipPrefix + "-fire", FIRE_FRAMES);
    _brokenClip = addStillClip(_figure(), clipPrefix + "-broken-fire", FIRE_FRAMES);
    _destroyedClip = addStillClip(_figure(), clipPrefix + "-destroyed", DESTROYED_FRAMES);
    _readyFrame = readyFrame;
    _pose(readyFrame);
    _showDamage();
}

void Defender::_addChargeBar(const Rect& area) {
    _bar = add<Sprite>();
    _bar->setPosition(area.corner());
    _bar->setTouchable(false);
    _bar->add<Quad>(area.width, area.height, BAR_BACKGROUND);
    _barFill = _bar->add<Quad>(area.width, area.height, Global::COL_GREEN);
}

void Defender::_addSparkleArea(const Rect& area) {
    _sparkleArea = add<SparkleArea>(area.width, area.height);
}

void Defender::_update(double multiplier, bool blessed) {
    if (!destroyed()) {
        // Taken before the charge grows, so the pose is reset only in the frame that fills it, and
        // later poses are left alone. The bar and the tint go one frame later.
        const bool recharging = !_isCharged();
        _showRecharging(recharging);
        _charge.add(multiplier);
        if (recharging && _isCharged())
            _pose(_readyFrame);
        _barFill->setScaleX(_charge.share());
    }
    _blessed = blessed;
    _sparkleArea->updateSparkle(blessed);
    for (Clip* clip : {_wholeClip, _brokenClip, _destroyedClip})
        clip->advanceTime(Global::TIMEDELTA);
}

// Sets both figures, shown or hidden, so that a change from whole to broken does not jump to
// another frame.
void Defender::_pose(int frame) {
    for (Clip* clip : {_wholeClip, _brokenClip}) {
        clip->pause();
        clip->setCurrentFrame(frame);
    }
}

void Defender::_fire(std::string_view eventName, std::any payload) {
    _pose(0);
    for (Clip* clip : {_wholeClip, _brokenClip})
        clip->play();
    // Emptied before the event goes out, so isReady() is already false for its listeners.
    _charge.empty();
    dispatchEventWith(eventName, BUBBLES, std::move(payload));
}

void Defender::_wreck() {
    // Zeroed first, so that destroyed() holds when _letGo and _showDamage run.
    _life = 0;
    disableControls();
    _bar->setVisible(false);
    _destroyedClip->setCurrentFrame(0);
    _destroyedClip->play();
    _showDamage();
}

void Defender::_showDamage() {
    // A row with 3 lives, struck by 1 each time, shows whole at 2, broken at 1 and destroyed at 0.
    // A row with a single life never looks broken, as it has lost nothing yet.
    const bool broken = _life == BROKEN_LIFE && _life < _row.life;
    _wholeClip->setVisible(!destroyed() && !broken);
    _brokenClip->setVisible(broken);
    _destroyedClip->setVisible(destroyed());
}

void Defender::_showRecharging(bool recharging) {
    _bar->setVisible(recharging);
    for (Clip* clip : {_wholeClip, _brokenClip})
        clip->setColour(recharging ? Global::COL_GREY : Global::COL_WHITE);
}
