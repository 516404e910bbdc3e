/*
 * Draws one medal's entry: a background, a name, a description and a square picture at the left.
 * The constructor works out the medal's state from the award record and the logged progress, and
 * _init then picks the colours, the wording and the picture by that state. The state isn't looked
 * at again, so an entry shows how things stood when it was made.
 */
#include "panels/medals/MedalInfo.h"

#include "data/MedalData.h"
#include "data/ScreenWords.h"
#include "data/Texts.h"
#include "data/Tuning.h"
#include "engine/core/Numbers.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "services/Log.h"
#include "services/Medals.h"
#include "widgets/Builders.h"
#include "widgets/Placing.h"

namespace {

struct Look {
    std::string_view background;
    Colour title;
    Colour description;
};

// In the order of MedalInfo::State.
constexpr Look LOOKS[] = {
    {"medals/bg-awarded", 0xFFFFFF, 0xB5D6FF},
    {"medals/bg-secret", 0x999999, 0x777777},
    {"medals/bg-inprogress", 0xB0FFAA, 0x8FCE89},
    {"medals/bg-notsecret", 0xFFC98C, 0xDBAD78},
};

constexpr int MEDAL_SIZE = 36;
constexpr int MEDAL_BORDER = 2;
constexpr Colour PROGRESS_COLOUR = 0x00AA00;
constexpr Colour PERCENTAGE_COLOUR = 0xDDDD00;

std::string describe(const MedalRow& medal) {
    // Takes what follows the last separator. Without one, rfind gives npos, and adding 1 wraps
    // round to 0, so the whole condition is used.
    const std::string lastField = medal.fullCondition.substr(medal.fullCondition.rfind(Log::SEP) + 1);
    // A field that isn't a number counts as 0. With "50", the text "Win #COUNT# battles" would
    // become "Win 50 battles".
    const int count = toInt(Global::readNumber(lastField).value_or(0));
    return Global::stringReplace(medal.info, "#COUNT#", std::to_string(count));
}

} // namespace

MedalInfo::MedalInfo(std::string_view groupID, const MedalRow& medal) : _groupID(groupID), _medal(medal) {
    // Leaves _state and the percentage at their initial values.
    if (Medals::hasMedalBeenAwarded(medal.key))
        return;
    const int progress = Log::readMedalValueFromDB(Log::getConditionEvent(medal.fullCondition));
    // A secret medal is hidden only while there is no progress; the first step towards it reveals
    // it as in progress.
    if (progress <= 0) {
        _state = medal.secret ? State::Secret : State::NotStarted;
        return;
    }
    const int target = Log::getConditionCount(medal.fullCondition);
    _state = State::InProgress;
    // Progress of 1 towards 4 gives 25. Reaching the target gives 100 at most, and as progress is
    // above 0 here, a target of 0 also ends in that branch and is never divided by.
    _percentageComplete = progress >= target ? 100 : toInt(100.0 * progress / target);
}

bool MedalInfo::wasOriginallySecret() const {
    // Answers from the medal's data, not from _state, so it stays true after the medal has been
    // revealed.
    return _medal.secret;
}

void MedalInfo::_init() {
    setTouchable(false);
    // The state is the index, so a new State needs a row at the same place in LOOKS.
    const Look& look = LOOKS[static_cast<int>(_state)];
    add<Image>(look.background);

    constexpr int textWidth = WIDTH - HEIGHT - MEDAL_BORDER;
    addLabel(*this, {HEIGHT, -2, textWidth, 22}, isSecret() ? "" : _medal.name, Global::ALAGARDOUTLINEDFONT,
             look.title);
    addLabel(*this, {HEIGHT, 16, textWidth, 24}, isSecret() ? "Secret Medal" : describe(_medal), Global::SMALLFONT,
             look.description);

    // Lets the picture's parts be placed from the square's own corner, whichever state is drawn.
    auto* square = add<Sprite>();
    square->setPosition(MEDAL_BORDER, MEDAL_BORDER);
    if (_state == State::Awarded)
        _addMedal(*square);
    else if (isSecret())
        square->add<Image>("medals/secret-medal");
    else
        _addProgress(*square);
}

void MedalInfo::_addMedal(Sprite& square) const {
    auto* medal = square.add<Image>("medals/" + Global::metalOf(_medal.value) + "-medal");
    // Stands the medal on the square's lower edge, whatever its height.
    medal->setPosition(centredIn(MEDAL_SIZE, medal->width()), MEDAL_SIZE - medal->height());
    // Added after the medal, so the ribbon lies over it, at the top of the square.
    auto* ribbon = square.add<Image>("medals/ribbon-" + Global::getMedalGameModeID(_groupID));
    ribbon->setX(centredIn(MEDAL_SIZE, ribbon->width()));
}

void MedalInfo::_addProgress(Sprite& square) const {
    square.add<Quad>(MEDAL_SIZE, MEDAL_SIZE, Global::COL_BLACK);
    // Scales the full square sideways over the black one: 50 percent leaves a bar 18 of the 36
    // pixels wide.
    square.add<Quad>(MEDAL_SIZE, MEDAL_SIZE, PROGRESS_COLOUR)->setScaleX(_percentageComplete / 100.0);
    const std::string percentage = std::to_string(_percentageComplete) + "%";
    addLabel(square, {0, 10, MEDAL_SIZE, 16}, percentage, Global::SMALLOUTLINEDFONT, PERCENTAGE_COLOUR);
}
