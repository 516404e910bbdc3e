// Every button, in its up face ("-0") and its down face ("-1"): a metal rim round a panel that sinks when pressed.

#include "bake/Painter.h"
#include "bake/painters/shared/Relief.h"

namespace bake {
namespace {

// Tones run from light to dark: four for a rim, four for a panel.
constexpr std::string_view BRASS = "YyuU", STEEL = "XxqQ", IRON = "4321", OAK = "TBbn", TINTABLE = "WW87";
constexpr std::string_view WALNUT = "BbnN", GREEN = "GgdD", RED = "RrmM", BLUE = "caAV", SKY = "CcaA", NAVY = "qQKk",
                           PURPLE = "PpvV", SLATE = "21Kk", PAPER = "wtTB", ASH = "4321", GREY = "W987";

enum class Surface { Enamel, Planks, Flat };

// The name is both the file name and the key by which recesses find their button. A radius of half
// the width makes a round button.
struct Button {
    const char* name;
    int width, height;
    double radius;
    std::string_view rim, panel;
    Surface surface;
    const char* stud = nullptr;   // In each corner.
    const char* emblem = nullptr; // A square's worth at the left end.
};

constexpr Button BUTTONS[] = {
    {"button", 50, 50, 5, BRASS, WALNUT, Surface::Planks, "ui/stud-brass"},
    {"button-green", 50, 50, 5, BRASS, GREEN, Surface::Enamel, "ui/stud-brass"},
    {"button-red", 50, 50, 5, BRASS, RED, Surface::Enamel, "ui/stud-brass"},
    {"button-small", 34, 34, 5, TINTABLE, GREY, Surface::Flat},
    {"button-round-small", 34, 34, 17, BRASS, BLUE, Surface::Enamel},
    {"button-round-blue", 40, 40, 20, STEEL, BLUE, Surface::Enamel},
    {"button-round-lightblue", 50, 50, 25, STEEL, SKY, Surface::Enamel},
    {"button-x", 26, 26, 13, BRASS, RED, Surface::Enamel, nullptr, "ui/close-cross"},
    {"button-system", 48, 48, 5, STEEL, NAVY, Surface::Enamel, "ui/stud-steel", "ui/pause-bars"},
    {"button-special", 48, 48, 5, BRASS, PURPLE, Surface::Enamel, "ui/stud-brass", "ui/special-emblem"},
    {"button-medal", 200, 50, 5, BRASS, NAVY, Surface::Flat, nullptr, "ui/medal-emblem"},
    {"button-skirmish", 240, 54, 5, BRASS, SLATE, Surface::Flat, "ui/stud-brass"},
    {"button-specialweapon", 70, 94, 4, OAK, PAPER, Surface::Flat},
    {"button-specialweapon-disabled", 70, 94, 4, IRON, ASH, Surface::Flat},
    {"levelicon", 50, 50, 4, OAK, BLUE, Surface::Enamel},
    {"weaponicon-silver", 50, 50, 5, STEEL, NAVY, Surface::Enamel},
    {"slotweapon-button", 40, 60, 3, OAK, OAK, Surface::Flat},
};

// A dark hollow in a button, under something that the game draws there.
struct Recess {
    std::string_view button;
    // Measured from the top left of the whole face, rim included, and the size takes in the
    // recess's own edge.
    int x, y, width, height;
    std::string_view edge;
    char floor = 'K';
};

// Recesses are drawn in this order, so a later one covers an earlier one. In the slot button the
// name shares row 31 with the rock and row 39 with the charge, and must stay last to keep its own
// edges whole.
constexpr Recess RECESSES[] = {
    {"button-special", 7, 1, 34, 4, "k"},                    // The charge bar.
    {"button-specialweapon", 7, 29, 56, 56, "nbw"},          // The weapon's picture.
    {"button-specialweapon-disabled", 7, 29, 56, 56, "114"}, // The same.
    {"levelicon", 7, 0, 36, 12, "Bbb"},                      // The caption.
    {"weaponicon-silver", 6, 40, 38, 9, "qqQ"},              // The weapon's name.
    {"slotweapon-button", 3, 3, 34, 29, "Aac", 'a'},         // The rock, many of which are as brown as the wood.
    {"slotweapon-button", 3, 39, 34, 18, "kkb", 'k'},        // The charge and the cost.
    {"slotweapon-button", 3, 31, 34, 9, "xxx", 'x'},         // The name, which may be black, brown or pink.
};

char plankTone(std::string_view tones, int x, int y) {
    constexpr int PLANK = 11, FIRST = 3;
    // From row 3 on, planks repeat every 11 rows: y = 3 is a lit top edge, y = 13 a dark seam, and
    // y = 14 starts the next. Above row 3 the remainder is negative and matches neither edge, so
    // those rows are plain wood.
    const int plank = (y - FIRST) / PLANK, row = (y - FIRST) % PLANK;
    if (row == PLANK - 1)
        return tones[3];
    // Stretched along x so that the grain runs with the plank, and shifted by the plank's number
    // so that neighbours differ.
    const double grain = valueNoise(x / 10.0 + plank * 5, y, 11);
    if (row == 0)
        return grain > 0.3 ? tones[0] : tones[1];
    return grain > 0.85 ? tones[2] : tones[1];
}

char panelTone(const Button& button, int x, int y, bool down) {
    const double depth = double(y) / button.height;
    switch (button.surface) {
    // Pressing moves the planks down by one pixel, as it does the emblem.
    case Surface::Planks: return plankTone(button.panel, x, y - down);
    // Only the middle two tones are used, since the outer ones belong to the bevel. The up face
    // darkens towards its foot, and the down face is evenly dark.
    case Surface::Enamel: return banded(button.panel.substr(1, 2), x, y, down ? 0.9 : depth * 0.85);
    case Surface::Flat: break;
    }
    return button.panel[down ? 2 : 1];
}

Canvas paintFace(Library& library, const Button& button, bool down) {
    const std::string_view rim = button.rim, panel = button.panel;
    // Text runs to the very edge of the smaller plates, so only the grand ones can spare a thick rim.
    const bool thick = button.stud || button.radius > 15;
    Relief relief(library.palette(), roundedShape(button.width, button.height, button.radius));
    // Rings go from the outside in, so their order here is their place on the button. The down
    // face takes each tone one step darker: brass goes from Yyu to yuU.
    relief.ring("k").ring(down ? std::string{rim[1], rim[2], rim[3]} : std::string{rim[0], rim[1], rim[2]});
    if (thick)
        relief.ring(down ? std::string{rim[2], rim[2], rim[3]} : std::string{rim[1], rim[2], rim[3]});
    relief.ring(rim.substr(3));
    // Pressing turns the panel's bevel about, from light first to dark first: green goes from GgD
    // to DDd. This is what makes it look sunken.
    relief.ring(down ? std::string{panel[3], panel[3], panel[2]} : std::string{panel[0], panel[1], panel[3]});
    Canvas face = relief.fill([&](int x, int y) { return panelTone(button, x, y, down); });

    // After the panel but before the studs and the emblem, which therefore lie on top of any
    // recess. One button may match several entries.
    for (const Recess& recess : RECESSES)
        if (recess.button == button.name) {
            const Canvas shape(recess.width, recess.height, WHITE);
            face.blit(Relief(library.palette(), shape).ring(recess.edge).fill(recess.floor), recess.x, recess.y);
        }
    if (button.stud)
        blitInCorners(face, library.get(button.stud), 0);
    if (button.emblem) {
        const Canvas& emblem = library.get(button.emblem);
        // Centred in a square as wide as the button is high, so on a 200 by 50 button an emblem 20
        // pixels wide starts at x = 15. On a square button this is simply the middle. When pressed
        // it shifts by one pixel each way, while the studs stay put with the rim.
        face.blit(emblem, (button.height - emblem.width()) / 2 + down, (button.height - emblem.height()) / 2 + down);
    }
    return face;
}

void paintButtons(Library& library) {
    for (const Button& button : BUTTONS) {
        library.add("buttons/" + std::string(button.name) + "-0", paintFace(library, button, false));
        library.add("buttons/" + std::string(button.name) + "-1", paintFace(library, button, true));
    }
}

void paintSpeechButton(Library& library) {
    constexpr int WIDTH = 104, HEIGHT = 32, TAIL = 6;
    Canvas shape(WIDTH, HEIGHT);
    // The body starts at column 5 and the tail reaches to column 8, so the two overlap and the
    // bevel runs round them as one shape.
    shape.blit(roundedShape(WIDTH - TAIL, HEIGHT - 2, 6), TAIL - 1, 0);
    shape.polygon({{-1, 18}, {TAIL + 2, 9}, {TAIL + 2, 22}}, WHITE);
    library.add("buttons/button-adgoblin-0", Relief(library.palette(), shape).rings({"k", "wtT", "k"}).fill('K'));
    library.add("buttons/button-adgoblin-1", Relief(library.palette(), shape).rings({"k", "TBb"}).fill('k'));
}

void paintEmptyPlaces(Library& library) {
    const Palette& palette = library.palette();
    // The same size and radius as slotweapon-button in the table above; change them together, or
    // the locked slot and the highlight will no longer fit it.
    const Canvas slot = roundedShape(40, 60, 3);

    Canvas locked = Relief(palette, slot).rings({"k", "211", "K", "kkK"}).fill([](int x, int y) {
        // x and y are swapped on purpose, so that the planks stand upright.
        return plankTone("1KKk", y, x);
    });
    blitCentred(locked, library.get("ui/slot-lock"));
    library.add("buttons/slotweapon-locked", locked);
    library.add("buttons/slotweapon-button-highlight", Relief(palette, slot).rings({"7", "W", "998"}).fill('.'));
    // Matches the size and corners of the weapon icon's button, 50 by 50 with a radius of 5.
    library.add("buttons/selectweaponicon-bg",
                Relief(palette, roundedShape(50, 50, 5)).rings({"123", "K12", "0"}).fill('0'));
}

const RegisterPainter PLATES(paintButtons);
const RegisterPainter SPEECH(paintSpeechButton);
const RegisterPainter EMPTY_PLACES(paintEmptyPlaces);

} // namespace
} // namespace bake
