/*
 * Lays out the banner for one kind of result and drops honours onto it. _init() records the
 * banner's bounds in _area, and the shields, gem and record bubble are placed from it, so the
 * sprite must be initialised before they are asked for. Filled shields, gem and bubble go through
 * _popIn(), which shrinks them into place on the shared scheduler and then sets off sound and
 * stars. update() has to run every frame to turn the gem's flare.
 */
#include "panels/results/ResultsBanner.h"

#include "data/Layout.h"
#include "data/MedalData.h"
#include "data/ScreenWords.h"
#include "data/Tuning.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Numbers.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "engine/tween/Scheduler.h"
#include "panels/StarBursts.h"
#include "services/Audio.h"
#include "widgets/Builders.h"
#include "widgets/Placing.h"

namespace {

struct Look {
    int top;
    std::string_view goblin;
    std::string_view words;
};

// In the order of BattleResult::Kind.
constexpr Look LOOKS[] = {
    {60, "game/gameover-goblin-shocked", "CAMPAIGN MODE"},
    {120, "game/gameover-goblin-happy", "LEVEL FAILED!"},
    {100, "game/gameover-goblin-happy", "Skirmish Mode"},
};

constexpr Rect WORDS{40, -2, 184, 35}; // From the banner's corner.
constexpr Colour WORDS_COLOUR = 0xFFBBBB;
constexpr Colour RECORD_COLOUR = 0xFFFF00;

constexpr double SHIELD_DELAYS[] = {1, 1.3, 1.6}; // Seconds, from left to right.
constexpr int SHIELD_GAP = 8;
constexpr int SMALL_SHIELD_DROP = 3;

constexpr double POP_IN_SCALE = 5;
constexpr int STARS_IN_A_BURST = 20;
constexpr double FLARE_SPIN = 0.01; // Radians a frame.

} // namespace

ResultsBanner::ResultsBanner(BattleResult::Kind kind, Scheduler& tweens, StarBursts& stars)
    : _kind(kind), _tweens(tweens), _stars(stars) {}

void ResultsBanner::_init() {
    setTouchable(false);
    // The kind is used as a plain index, so a new kind needs its own row in LOOKS at the same
    // position.
    const Look& look = LOOKS[static_cast<int>(_kind)];
    auto* banner = add<Image>("game/gameover-banner");
    banner->setPosition(centredIn(Global::stageW(), banner->width()), look.top);
    banner->setSmoothing(_kind != BattleResult::Kind::Pass);
    _area = banner->bounds();

    auto* goblin = add<Image>(look.goblin);
    goblin->setScale(2);
    goblin->setPosition(_area.x + toInt(_area.width / 2) - toInt(goblin->width() / 2), _area.y + 2 - goblin->height());

    addLabel(*this, WORDS.movedBy(_area.corner()), look.words, Global::ALAGARDFONT, WORDS_COLOUR);
}

// A rating of 2 passes the metal to the left and large shields and an empty string to the right
// one, which stays hollow. The large shield's top is aimed 8 pixels under the words: for a banner
// at 60 that is 60 + 33 + 8 = 101.
Rect ResultsBanner::addShields(int rating) {
    const Texture& large = AssetStore::get().texture("game/reward-shield-empty-large");
    const Point middle{Global::stageCentre(), _area.y + WORDS.bottom() + large.height / 2 + SHIELD_GAP};
    const double sideY = middle.y + SMALL_SHIELD_DROP;
    const std::string metal = Global::metalOf(rating);

    const Rect left = _addShield("small", {middle.x - large.width, sideY}, metal, SHIELD_DELAYS[0]);
    _addShield("large", middle, rating > 1 ? metal : "", SHIELD_DELAYS[1]);
    const Rect right = _addShield("small", {middle.x + large.width, sideY}, rating > 2 ? metal : "", SHIELD_DELAYS[2]);
    return left.united(right);
}

Rect ResultsBanner::_addShield(std::string_view size, Point centre, std::string_view metal, double delay) {
    const std::string prefix = "game/reward-shield-";
    // Child 0 is the banner picture, so index 1 keeps a hollow shield above the banner but under
    // the rest.
    Image* empty = addCentred(*this, prefix + "empty-" + std::string(size), centre);
    // Beneath its neighbours' fills, which are far larger than it as they come down.
    setChildIndex(empty, 1);
    if (!metal.empty()) {
        Image* fill = addCentred(*this, prefix + std::string(size) + "-" + std::string(metal), centre);
        _popIn(fill, fill->bounds(), SimpleParticle::STAR_TWO, delay);
    }
    return empty->bounds();
}

void ResultsBanner::awardGem() {
    auto* group = add<Sprite>();
    group->setPosition(_area.right(), _area.y);
    _flare = addCentred(*group, "game/flare");
    // The gem's box is relative to the group, while the stars need it in this sprite's
    // coordinates, hence the shift by the group's position.
    const Rect gem = addCentred(*group, "game/gem-large-plusone")->bounds();
    _popIn(group, gem.movedBy(group->position()), SimpleParticle::STAR);
}

void ResultsBanner::announceRecord() {
    auto* group = add<Sprite>();
    group->setPosition(_area.corner());
    const Rect bubble = addCentred(*group, "game/gameover-bubble")->bounds();
    addLabel(*group, {bubble.x, bubble.y, bubble.width, bubble.height - 8}, "New\nPersonal\nBest!", Global::ALAGARDFONT,
             RECORD_COLOUR);
    _popIn(group, group->bounds(), SimpleParticle::STAR);
}

void ResultsBanner::update() {
    // _flare stays null until awardGem() is called.
    if (_flare)
        _flare->setRotation(_flare->rotation() + FLARE_SPIN);
}

// Callers measure burstArea before this runs, while the honour is still at scale 1; taken
// afterwards it would be five times too large. The callback copies the area because it fires after
// this call has returned.
void ResultsBanner::_popIn(DisplayObject* honour, const Rect& burstArea, std::string_view starType, double delay) {
    honour->setScale(POP_IN_SCALE);
    honour->setAlpha(0);
    _tweens.tween(honour, Global::SPEED_FAST).delay(delay).ease(Ease::In).scale(1).alpha(1).onComplete([=, this] {
        Audio::playSFX(Audio::SFX_FIREWORKROCKET);
        _stars.burst(starType, STARS_IN_A_BURST, burstArea);
    });
}
