#include "battle/elements/Arrow.h"

#include "data/BattleWords.h"
#include "data/Maths.h"
#include "data/Tuning.h"
#include "engine/display/Image.h"

namespace {

constexpr int ARROW_LENGTH = 20;

} // namespace

void Arrow::rotateArrow() {
    _arrowImage->setRotation(Global::getAngle(x(), y(), _lastPoint.x, _lastPoint.y));
    // The first turn has no movement to follow, and would show the shaft pointing anywhere.
    _arrowImage->setVisible(_hasTurned);
    _hasTurned = true;
}

void Arrow::_init() {
    setTouchable(false);
    storeCurrPos();
    const bool bolt = _source == Global::ARROWSOURCE_FRIENDLYCROSSBOW;
    _arrowImage = add<Image>("weapons/arrow");
    _arrowImage->setWidth(bolt ? Global::ARROWSIZE_FRIENDLYCROSSBOW : ARROW_LENGTH);
    _arrowImage->setVisible(false);
}
