/*
 * Keeps a countdown of frames for each blessing. Starting one sets its countdown and, for flags
 * and defenders, revives them at once; afterwards others ask isActive or rechargeMultiplier, and
 * update must run once a frame to wear it down.
 */
#include "battle/field/Blessings.h"

#include "battle/field/Defenders.h"
#include "battle/field/Flags.h"
#include "data/BattleWords.h"
#include "data/Draws.h"
#include "data/InitData.h"
#include "data/Tuning.h"
#include "services/Audio.h"

namespace {

const BlessingRow& rowOf(Blessing blessing) {
    // Indexed by the enum's value, so the order must match Blessing. A sixth blessing needs an id
    // here and a larger _framesLeft.
    constexpr std::string_view ids[] = {Global::BLESSING_ARMOURY, Global::BLESSING_MONEY, Global::BLESSING_FLAGS,
                                        Global::BLESSING_CROSSBOWS, Global::BLESSING_ARCHERS};
    return Global::blessing(ids[static_cast<int>(blessing)]);
}

} // namespace

const std::string& Blessings::triggerFairyBonus() {
    Audio::playSFX(Audio::SFX_FAIRYBLESSING);
    // These three are unconditional, so the draw never faces an empty list.
    std::vector candidates{Blessing::Armoury, Blessing::Money, Blessing::Flags};
    if (!_defenders.crossbows().empty())
        candidates.push_back(Blessing::Crossbows);
    if (!_defenders.archers().empty())
        candidates.push_back(Blessing::Archers);
    const Blessing blessing = drawFrom(candidates);
    bless(blessing);
    return rowOf(blessing).text;
}

void Blessings::bless(Blessing blessing) {
    // Assigned, not added: with a timer of 10 and 30 frames a second, a second blessing restores
    // 300 frames rather than stacking.
    _framesLeft[static_cast<int>(blessing)] = rowOf(blessing).timer * Global::STAGE_FPS;
    if (blessing == Blessing::Flags)
        _flags.reviveRemaining();
    else if (blessing == Blessing::Crossbows)
        _defenders.reviveAllCrossbows();
    else if (blessing == Blessing::Archers)
        _defenders.reviveAllArchers();
}

void Blessings::update() {
    for (int& frames : _framesLeft)
        frames = std::max(frames - 1, 0);
}

double Blessings::rechargeMultiplier(Blessing blessing) const {
    return isActive(blessing) ? rowOf(blessing).newMultiplier : 1;
}
