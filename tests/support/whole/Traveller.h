#pragma once

#include "desktop/DesktopServices.h"
#include "desktop/HouseAdverts.h"
#include "support/Harness.h"

class PixelButton;

// The desktop's own adverts and sharing, which answer by themselves.
struct DesktopExtras {
    HouseAdverts houseAdverts;
    BrowserSharing sharing;
};

// Goes about the whole shipped game by touch, from its launch on. Any complaint in the game's trace fails the test.
class Traveller : private DesktopExtras, public Harness {
public:
    Traveller(int width, std::uint64_t seed) : Harness({.width = width, .seed = seed}) {}
    ~Traveller() { checkTrace(); }

    // Closes what is running, wherever it is, and starts again on the same saves.
    void launchAsOnADesktop();
    void launchToTheMenu();
    // Reads the trace so far and forgets it.
    void checkTrace();

    // The topmost button that a finger could press now, by its icon ("yes") or, lacking one, its face ("x"); or null.
    const PixelButton* button(std::string_view name) const;
    // Waits for that button to come, and to come to rest.
    void pressButton(std::string_view name);
    void confirm(std::string_view name);
    // Waits for the section to end and the next to fade in.
    void awaitNextSection();
    // Presses continue on a cutscene, a letter or the results, and does that.
    void goOn();

    // From the menu to the first screen that leads up to the battle.
    void chooseReplay(int level);
    void chooseSkirmish(int index);

    // Whether a touch on its middle would get to it.
    bool canReach(const DisplayObject& object) const;
};
