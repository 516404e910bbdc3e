/*
 * Shows a dark strip holding an icon and a number, and pays that number out in chunks whose size
 * is fixed at construction. _init() creates the text field that getChunk() rewrites, so no chunk
 * may be taken before it has run.
 */
#include "panels/results/LeftOvers.h"

#include "data/ScreenWords.h"
#include "data/Texts.h"
#include "data/Tuning.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/TextField.h"

namespace {
constexpr int COIN_CHUNKS = Global::STAGE_FPS / 2; // A purse of any size empties in about this many flights.
constexpr Colour COUNTER_COLOUR = 0xBBBB00;
} // namespace

std::string_view LeftOvers::textureOf(Kind kind) {
    return kind == Kind::Coins ? "game/coin-anim6" : "game/flag-small";
}

// Coins are divided rounding down, with a floor of one, so a count below twice COIN_CHUNKS still
// goes singly. A negative count becomes 0.
LeftOvers::LeftOvers(Kind kind, int count)
    : _kind(kind), _count(std::max(count, 0)), _chunk(kind == Kind::Coins ? std::max(count / COIN_CHUNKS, 1) : 1) {}

void LeftOvers::_init() {
    setTouchable(false);
    auto* backing = add<Quad>(HEIGHT, HEIGHT, Global::COL_BLACK);
    auto* image = add<Image>(textureOf(_kind));
    image->setScale(2);
    image->setPosition(2, 2);

    _counter = add<TextField>(0, 16, Global::formatDigits(_count), Global::ALAGARDFONT, COUNTER_COLOUR);
    _counter->setAlign(HAlign::Left, VAlign::Top);
    _counter->setAutoSize(AutoSize::Horizontal);
    _counter->setPosition(image->width() + 8, 3);
    backing->setWidth(image->width() + _counter->width() + 14);
}

int LeftOvers::getChunk() {
    const int chunk = std::min(_chunk, _count);
    _count -= chunk;
    _counter->setText(Global::formatDigits(_count));
    return chunk;
}
