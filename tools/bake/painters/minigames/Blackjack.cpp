// The playing cards, and the baize on which they are dealt.

#include "bake/painters/minigames/Joinery.h"
#include "bake/painters/shared/Relief.h"

#include <cmath>

namespace bake {
namespace {

constexpr int CARD_WIDTH = 40;
constexpr int CARD_HEIGHT = 56;

Relief cardStock(const Palette& palette) {
    Relief card(palette, roundedShape(CARD_WIDTH, CARD_HEIGHT, 4));
    card.rings({"k", "WwT"});
    return card;
}

Canvas cardFront(Library& library) {
    Canvas card = cardStock(library.palette()).ring("Wwt").fill('w');
    // The rank has the fourth corner.
    const Canvas& corner = library.get("cards/corner");
    const int right = CARD_WIDTH - 4 - corner.width(), bottom = CARD_HEIGHT - 4 - corner.height();
    card.blit(corner, right, 4, {.flipX = true});
    card.blit(corner, 4, bottom, {.flipY = true});
    card.blit(corner, right, bottom, {.turns = 2});
    return card;
}

// `inks` are a light, a middle and a dark one.
Canvas cardBack(Library& library, std::string_view inks) {
    // `inks` needs three letters: the fill reads [0] to [2], and substr(2) makes a ring of the
    // dark one.
    Canvas card = cardStock(library.palette()).rings({"w", inks.substr(2), "u"}).fill([&](int x, int y) {
        // Doubling before the subtraction puts the axis between two pixels, so the pattern mirrors
        // exactly: columns 19 and 20 both give an `across` of 0, and columns 0 and 39 both give
        // 19.
        const int across = std::abs(2 * x + 1 - CARD_WIDTH) / 2, down = std::abs(2 * y + 1 - CARD_HEIGHT) / 2;
        // Scaling `across` by 3/2 makes the lozenge taller than it is wide: it reaches 18 rows
        // from the centre but only 12 columns.
        const int lozenge = across * 3 / 2 + down;
        if (lozenge <= 18)
            return lozenge >= 17 ? 'y' : inks[2];
        // Lines on which the sum or the difference divides by 4 cross as a lattice. A negative
        // difference needs no care, since -8 % 4 is 0 as well.
        return (across + down) % 4 == 0 || (across - down) % 4 == 0 ? inks[1] : inks[0];
    });
    blitCentred(card, library.get("cards/crown"), -1);
    return card;
}

// Green cloth in a studded leather roll, with a gold line around the place of each hand.
Canvas baize(Library& library) {
    const Tones cloth{0x14352e, 0x1a4436, 0x20543c, 0x276443, 0x2f744a};
    const Tones leather{0x1b1426, 0x40162c, 0x641c36, 0x86283e, 0xb04a50};
    // Negative inside the table, so `depth` below counts inwards from the rim: the roll takes the
    // first 12 pixels and the cloth the rest.
    const auto edge = [](int x, int y) { return outsideRoundedBox(x, y, MIDDLE, 168, 222, 146, 96); };
    Canvas table(SCENERY_WIDTH, SCENERY_HEIGHT);
    table.shade([&](int x, int y) {
        const double depth = -edge(x, y);
        if (depth < 0)
            return edge(x - 4, y - 5) < 0 ? SHADOW.faded(0.4) : CLEAR;
        if (depth < 12) {
            // A step up and to the left tells which way the rim faces, and (6 - depth) / 5 changes
            // sign halfway across the roll, which rounds it. On the upper left, a difference of
            // 2.2 gives tone int(4.8) = 4 at depth 1, tone 2 at depth 6 and tone 1 just short of
            // depth 11.
            const double towardsLight = (edge(x - 1, y - 2) - edge(x, y)) / 2.2 * (6 - depth) / 5;
            return depth < 1 || depth >= 11 ? leather[0] : leather[std::max(1, int(2.9 + 1.9 * towardsLight))];
        }
        // Cloth close under the upper left part of the roll lies in its shadow, so it takes the
        // darkest tone.
        if (edge(x - 3, y - 4) > -12)
            return cloth[0];
        const Colour felt = cloth.banded(x, y, 1.05 - std::hypot((x - MIDDLE) / 290.0, (y - 175) / 200.0), 0.8);
        const Colour gold = library.palette()['u'];
        if (depth >= 20 && depth < 21)
            return mix(felt, gold, 0.6);
        for (const int row : {169, 249}) {
            const double fromPlace = outsideRoundedBox(x, y, MIDDLE, row, 156, 35, 10);
            if (fromPlace < 0)
                return fromPlace >= -1 ? mix(felt, gold, 0.7) : mix(felt, cloth[0], 0.25);
        }
        return felt;
    });

    for (int stud = 0; stud < 56; ++stud) {
        // The 56 directions make one full circle, stretched sideways to suit the wide table. Each
        // stud walks out from the centre until it is within 6.5 pixels of the edge, near the
        // middle of the 12-pixel roll.
        const double dx = 1.3 * std::cos(stud * PI / 28), dy = std::sin(stud * PI / 28);
        double x = MIDDLE, y = 168;
        for (; edge(int(x), int(y)) < -6.5; x += dx / 2)
            y += dy / 2;
        table.fill(int(x), int(y), 2, 2, library.palette()['u']);
        table.set(int(x), int(y), library.palette()['Y']);
    }
    return table;
}

Canvas cardTable(Library& library) {
    Canvas table = baize(library);
    int x = MIDDLE - 110;
    for (const std::string suit : {"spades", "hearts", "diamonds", "clubs"}) {
        const Canvas stencil = library.get("minigames/blackjack-suit-" + suit).silhouette(library.palette()['u']);
        blitAround(table, stencil.transformed({.opacity = 0.45}), x, 100);
        // The suits land at 340, 384, 516 and 560: the one wide step of 132 leaves the middle free
        // for the deck.
        x += x == MIDDLE - 66 ? 132 : 44;
    }
    // The rest of the deck lies under the card that the game puts on top.
    const Canvas edges = cardFront(library);
    table.blit(edges.silhouette(SHADOW.faded(0.4)), MIDDLE - CARD_WIDTH / 2 + 3, 39);
    for (const int y : {36, 33})
        table.blit(edges, MIDDLE - CARD_WIDTH / 2, y);

    setDownCoins(library, table, 6, MIDDLE + 168, 120);
    setDownCoins(library, table, 3, MIDDLE + 156, 126);
    setDownCoins(library, table, 1, MIDDLE + 180, 134);
    setDown(table, library.get("tavern/tankard"), MIDDLE + 204, 350);
    setDown(table, library.get("tavern/purse"), MIDDLE - 208, 340);
    setDownCoins(library, table, 2, MIDDLE - 184, 348);
    setDownCoins(library, table, 1, MIDDLE - 168, 356);
    setDown(table, library.get("tavern/supper"), MIDDLE + 300, 250);
    setDown(table, library.get("tavern/bottle"), MIDDLE - 330, 262);
    setDown(table, library.get("tavern/tankard").transformed({.flipX = true}), MIDDLE - 298, 274);
    setDown(table, library.get("tavern/mouse"), MIDDLE + 356, 268);
    for (const int side : {-1, 1}) {
        glow(table, MIDDLE + side * 234, 48, 64);
        setDown(table, library.get("tavern/candle"), MIDDLE + side * 234, 74);
    }
    return table;
}

void paintBlackjack(Library& library) {
    library.add("minigames/blackjack-card-front", cardFront(library));
    library.add("minigames/blackjack-card-back-red", cardBack(library, "rmM"));
    library.add("minigames/blackjack-card-back-blue", cardBack(library, "aAV"));
    library.add("minigames/blackjack-table", cardTable(library));
}

// Nothing here calls paintBlackjack directly; its address goes to the constructor of this object.
const RegisterPainter BLACKJACK(paintBlackjack);

} // namespace
} // namespace bake
