/*
 * Labels a button with a medal group's name and the percentage of it completed, and passes a click
 * on as a bubbling medal event. The percentage is read once, when the button is set up.
 */
#include "panels/medals/MedalButton.h"

#include "data/EventNames.h"
#include "data/ScreenWords.h"
#include "engine/display/TextField.h"
#include "services/Medals.h"
#include "widgets/Builders.h"

MedalButton::MedalButton(std::string_view groupID, std::string_view groupName)
    : PixelButton("button-medal"), _groupID(groupID), _rawButtonStr(groupName) {}

void MedalButton::_init() {
    addLabel(*this, {30, 0, 165, imgHeight()}, _rawButtonStr + "\nMedals", Global::VENICECLASSICFONT);

    const std::string share = std::to_string(Global::getPercentageMedalsComplete(_groupID)) + "%";
    // The field is 8 pixels smaller than the button each way, so the text ends 8 pixels in from
    // the lower right corner.
    auto* percentage = add<TextField>(imgWidth() - 8, imgHeight() - 8, share, Global::TINYFONT);
    percentage->setAlign(HAlign::Right, VAlign::Bottom);

    addEventListener(Global::EVENT_PIXELBUTTON_CLICK, this,
                     [this] { dispatchEventWith(Global::EVENT_MEDALBUTTON_CLICK, BUBBLES); });
}
