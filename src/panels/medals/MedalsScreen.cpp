/*
 * Shows one group's medals as a two-column list of tiles, with a line that sums up how many are
 * earned. The list is built first because the rest depends on it: adding the tiles counts the
 * secret medals for the info line, and the height of the content decides whether there is a side
 * bar and a hint to swipe. From then on each update moves the list and sets the marker from its
 * progress. The marker stays null when there is nothing to scroll.
 */
#include "panels/medals/MedalsScreen.h"

#include "data/EventNames.h"
#include "data/MedalData.h"
#include "data/ScreenWords.h"
#include "data/Tuning.h"
#include "engine/core/Numbers.h"
#include "panels/medals/MedalInfo.h"
#include "services/Medals.h"
#include "widgets/Box.h"
#include "widgets/Builders.h"
#include "widgets/ScrollList.h"

namespace {
constexpr int BOX_W = 502;
constexpr int BOX_H = 316;
// The inner box in which the list lies, from the outer one's corner.
constexpr Rect WELL{6, 40, 473, 266};
constexpr Colour WELL_COLOUR = 0x222222;
constexpr int LIST_INSET = 5;
constexpr int LIST_PADDING = 8; // Above and below the tiles together.
constexpr int SPACER = 3;
constexpr int COLUMNS = 2;

constexpr int BAR_GAP = 5;
constexpr int BAR_WIDTH = 10;
constexpr Colour BAR_COLOUR = 0x1B1426;
constexpr Colour MARKER_COLOUR = 0xB9B4C4;
} // namespace

MedalsScreen::MedalsScreen(std::string_view groupID, std::string_view groupName)
    : Panel(Global::EVENT_EXIT_MEDALSSCREEN, BUBBLES), _groupID(groupID), _groupName(groupName) {}

void MedalsScreen::updateMedalsScreen() {
    _list->update();
    if (_marker)
        _marker->setY(toInt(_markerTop + _list->progress() * _markerTravel));
}

void MedalsScreen::_init() {
    const Rect box = _addBox(Global::BOX_GREY, BOX_W, BOX_H);
    const Rect well = WELL.movedBy(box.corner());
    add<Box>(WELL_COLOUR, well.width, toInt(well.height), /*shadow=*/false)->setPosition(well.corner());
    _addList(well);
    if (_list->canScroll())
        _addSideBar(well);

    _addTitle(_groupName + " Medals", box, 6);
    addLabel(*this, {box.x, box.y + 24, BOX_W, 12}, _infoLine(), Global::SMALLFONT);
    // On the narrowest stage there is no room for it beyond the corner.
    PixelButton* close = _addCloseButton(box);
    close->setX(box.right() - close->imgWidth());
    // Comes last because the override below uses _list, which is null until _addList has run.
    _setControls(true);
}

void MedalsScreen::_setControls(bool on) {
    Panel::_setControls(on);
    if (on)
        _list->enableControls();
    else
        _list->disableControls();
}

void MedalsScreen::_addList(const Rect& well) {
    const Rect window{well.x + 1, well.y + 1, well.width - 2, well.height - 2};
    const Point origin{well.x + LIST_INSET, well.y + LIST_INSET};
    _list = add<ScrollList>(window, ScrollList::Fling::FromLastMove);
    // The band reaches from the first row of tiles down by the height of the well, so it starts
    // and ends LIST_INSET lower than the well itself.
    _list->setDragBand(origin.y, origin.y + well.height);

    int index = 0;
    for (const MedalRow& medal : Global::getMedalListFromGroup(_groupID).medals) {
        auto* tile = _list->content().add<MedalInfo>(_groupID, medal);
        // The tile at index 3 goes to column 3 % 2 = 1 and row 3 / 2 = 1, so it lies 233 right of
        // the origin and 43 below it.
        tile->setPosition(origin.x + index % COLUMNS * (MedalInfo::WIDTH + SPACER),
                          origin.y + index / COLUMNS * (MedalInfo::HEIGHT + SPACER));
        ++index;
        // A bool adds 0 or 1. The second count takes only medals that began as secrets and whose
        // tiles no longer show them as such, so it cannot exceed the first.
        _originallySecretMedals += tile->wasOriginallySecret();
        _unlockedSecretMedals += tile->wasOriginallySecret() && !tile->isSecret();
    }
    // Content that fits gets no travel. Content 300 high in the 266 high well travels 300 + 8 -
    // 266 = 42.
    if (const double height = _list->content().height(); height > well.height)
        _list->setTravel(height + LIST_PADDING - well.height);
}

void MedalsScreen::_addSideBar(const Rect& well) {
    const double left = well.right() + BAR_GAP;
    addQuad(*this, {left, well.y, BAR_WIDTH, well.height}, BAR_COLOUR);

    const double track = well.height - 2;
    // The marker takes the share of the track that the well takes of the content. With content 532
    // high, the track of 264 gives a marker of 264 * 266 / 532 = 132, which leaves 132 to travel.
    const int length = toInt(track * well.height / _list->content().height());
    _markerTop = well.y + 1;
    _markerTravel = track - length;
    _marker = addQuad(*this, {left + 1, _markerTop, BAR_WIDTH - 2, length}, MARKER_COLOUR);
}

std::string MedalsScreen::_infoLine() const {
    const auto share = [](int part, int whole) { return std::to_string(part) + " of " + std::to_string(whole); };
    std::string line =
        "You've earned " + share(Global::getNoOfMedalsComplete(_groupID), Global::getMaxMedals(_groupID)) + " medals";
    // Left out for a group without secret medals, which would otherwise read "0 of 0".
    if (_originallySecretMedals > 0)
        line += " and unlocked " + share(_unlockedSecretMedals, _originallySecretMedals) + " secret medals";
    if (_list->canScroll())
        line += ". Swipe up/down to scroll";
    return line;
}
