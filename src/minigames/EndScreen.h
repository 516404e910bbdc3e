#pragma once

#include "data/Tuning.h"
#include "engine/display/TextField.h"
#include "panels/Panel.h"

// What the screens that close a minigame share: a box over the darkened game, a message, and buttons along the box's
// foot. It sends EVENT_EXIT_MENU once.
class EndScreen : public Panel {
protected:
    // From a button to the box's lower edge.
    static constexpr int BUTTON_MARGIN = 10;

    EndScreen();

    // Darkens the game and sets a box in the middle of the stage. Returns where the box stands.
    Rect _addFrame(int width, int height, Colour colour = Global::BOX_GREY, bool darkShadow = true);
    TextField* _addMessage(const Rect& field, std::string_view text, VAlign align = VAlign::Centre);
    // In the middle of the box's foot; move it sideways to make room for another. `icon` is "continue", "restart" or
    // "skip".
    PixelButton* _addFootButton(const Rect& box, std::string_view icon, Action onClick);
    // A lone button that ends the screen, with the sound if there is one.
    void _addExitButton(const Rect& box, std::string_view icon, std::string_view sound = {});
};

// The last line of every announcement of winnings.
inline constexpr char SPEND_THEM_NEXT_LEVEL[] = "\nYou can spend these on the next level";
