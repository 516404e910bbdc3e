/*
 * Builds the common parts of the screens that end a minigame. _addFrame comes first, since the
 * rectangle it returns is what the foot buttons are placed by.
 */
#include "minigames/EndScreen.h"

#include "data/EventNames.h"
#include "data/ScreenWords.h"
#include "services/Audio.h"
#include "widgets/Builders.h"
#include "widgets/Fade.h"
#include "widgets/Placing.h"

EndScreen::EndScreen() : Panel(Global::EVENT_EXIT_MENU) {}

Rect EndScreen::_addFrame(int width, int height, Colour colour, bool darkShadow) {
    // Added before the box, so that it lies beneath it.
    addDarkScreen(*this);
    return _addBox(colour, width, height, darkShadow);
}

TextField* EndScreen::_addMessage(const Rect& field, std::string_view text, VAlign align) {
    TextField* message = addLabel(*this, field, text, Global::ALAGARDOUTLINEDFONT);
    message->setAlign(HAlign::Centre, align);
    return message;
}

PixelButton* EndScreen::_addFootButton(const Rect& box, std::string_view icon, Action onClick) {
    PixelButton* button = _addButton("button", icon, std::move(onClick));
    // With the box's bottom at 200 and a button 20 high, the button's top is at 200 - 10 - 20 =
    // 170.
    button->setPosition(box.x + centredIn(box.width, button->imgWidth()),
                        box.bottom() - BUTTON_MARGIN - button->imgHeight());
    return button;
}

void EndScreen::_addExitButton(const Rect& box, std::string_view icon, std::string_view sound) {
    // `sound` is kept as a view until the click, so its characters must outlive the screen.
    _addFootButton(box, icon, [this, sound] {
        if (!sound.empty())
            Audio::playSFX(sound);
        _exit();
    });
}
