/*
 * Assembles a sheet of paper from three edge pictures, a plain fill and the letter's text, then
 * slides it up from below the stage. _build() picks the row from the battle's setup and prepares
 * the sheet out of sight; the end of the fade starts _slideIn(), and the end of the slide attaches
 * the click that leads to _leave(). Until then the continue button is there but leads nowhere.
 */
#include "screens/Letter.h"

#include "data/EventNames.h"
#include "data/Levels.h"
#include "data/ScreenWords.h"
#include "data/Texts.h"
#include "screens/ContinueButton.h"
#include "services/Audio.h"
#include "widgets/Builders.h"
#include "widgets/Fade.h"
#include "widgets/Placing.h"

namespace {

struct Handwriting {
    std::string_view writer;
    std::string_view font;
    Colour ink;
};

constexpr Handwriting HANDS[] = {
    {"loveedmund", Global::EDMUNDFONT, 0x0020BF}, {"edmund", Global::EDMUNDFONT, 0x0020BF},
    {"loveisabel", Global::ISABELFONT, 0x483924}, {"goblinking", Global::GOBLINFONT, 0x294D17},
    {"pembry", Global::ARPEGIUSFONT, 0x221F2B},
};
constexpr Handwriting ANY_OTHER_HAND{"", Global::VENICECLASSICFONT, 0x2A3C68};

constexpr Colour PAPER_COLOUR = 0xD6B78B;
constexpr int TORN_EDGE = 10;
constexpr int TEXT_MARGIN = 35;
// The paper has no bottom edge, so it stays this far below the stage's.
constexpr int OVERHANG = 5;

// Writers are matched by exact id, and an unknown one gets ANY_OTHER_HAND rather than failing.
const Handwriting& handOf(std::string_view writer) {
    for (const Handwriting& hand : HANDS)
        if (hand.writer == writer)
            return hand;
    return ANY_OTHER_HAND;
}

std::string wordsOf(const LetterRow& letter) {
    return Global::processText(letter.to + ",\n\n" + letter.note + "\n\n\t" + letter.from);
}

} // namespace

Letter::Letter(bool post, std::string_view gameMode)
    : Section(post ? Global::SECTION_POSTLETTER : Global::SECTION_LETTER), _post(post), _gameMode(gameMode) {}

void Letter::_build() {
    const BattleSetup& battle = Global::battleSetup(_gameMode);
    const LetterRow& letter = _post ? battle.postNote : battle.intro;
    Audio::stopMusic();
    Audio::changeMusic(letter.music == Global::NULL_TEXT ? Audio::MUSIC_OFFICIALORDERS : letter.music);

    Sprite* paper = _addPaper(letter);
    _continueButton = add<ContinueButton>();
    fadeFromBlack(*this, _tweens, Global::SPEED_FAST, [this, paper] { _slideIn(paper); });
}

Sprite* Letter::_addPaper(const LetterRow& letter) {
    auto* paper = add<Sprite>();
    const auto* top = paper->add<Image>("misc/oldpaper-top");
    paper->add<Image>("misc/oldpaper-left")->setY(top->height());
    auto* right = paper->add<Image>("misc/oldpaper-right");
    right->setPosition(top->width() - right->width(), top->height());

    // Measured while only the edges are in place. For a sheet of 300 by 200 the fill is 280 by 190
    // at (10, 10), so it is inset at the sides and top but runs to the bottom. It goes in at index
    // 0 to lie behind the edges.
    const Rect sheet = paper->localBounds();
    auto fill = std::make_unique<Quad>(sheet.width - 2 * TORN_EDGE, sheet.height - TORN_EDGE, PAPER_COLOUR);
    paper->addChildAt(std::move(fill), 0)->setPosition(TORN_EDGE, TORN_EDGE);

    const Handwriting& hand = handOf(letter.fromID);
    const Rect field = Rect::between(TEXT_MARGIN, TEXT_MARGIN, sheet.width - TEXT_MARGIN, sheet.height - OVERHANG);
    addLabel(*paper, field, wordsOf(letter), hand.font, hand.ink)->setAlign(HAlign::Left, VAlign::Top);

    centreAcrossStage(*paper);
    paper->setY(Global::STAGEH);
    return paper;
}

void Letter::_slideIn(Sprite* paper) {
    Audio::playSFX(Audio::SFX_PAPERTURN);
    // A sheet 200 high on a stage of 300 would rest at 300 - 200 + 5 = 105, which puts its open
    // end 5 below the stage.
    const double restY = Global::STAGEH - paper->height() + OVERHANG;
    _tweens.tween(paper, Global::SPEED_NORMAL).y(restY).ease(Ease::Out).onComplete([this] {
        _continueButton->addEventListener(Global::EVENT_PIXELBUTTON_CLICK, this, &Letter::_leave);
    });
}

void Letter::_leave() {
    Audio::playSFX(Audio::SFX_BUTTONCLICK);
    Audio::fadeMusic();
    // Stops a second click from starting the exit twice.
    _continueButton->setActive(false);
    _fadeOutAndExit();
}
