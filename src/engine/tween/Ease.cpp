#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace {

// A spring let go: it crosses its rest point every half period and is still by the end.
double spring(double ratio) {
    constexpr double PERIOD = 0.3;
    if (ratio <= 0 || ratio >= 1)
        return ratio;
    return 1 - std::exp2(-10 * ratio) * std::cos(2 * std::numbers::pi * ratio / PERIOD);
}

} // namespace

double eased(Ease ease, double ratio) {
    switch (ease) {
    case Ease::Linear: break;
    case Ease::In: return ratio * ratio * ratio;
    case Ease::Out: return 1 - eased(Ease::In, 1 - ratio);
    case Ease::OutElastic: return spring(ratio);
    case Ease::InOutElastic: return ratio < 0.5 ? (1 - spring(1 - 2 * ratio)) / 2 : (1 + spring(2 * ratio - 1)) / 2;
    }
    return ratio;
}
