// The country on either side of each castle. The far land is grey, for the sky to tint; the near land keeps dusky
// colours that suit any hour. Everything is laid out as on the right, from the tower outward, and mirrored places
// give the left. A "repeat" piece is the same land as the "main" one without its landmarks, so the two always join.

#include "bake/painters/shared/Trees.h"

#include <cmath>

namespace bake {
namespace {

// Noise below is sampled so that a whole number of cells spans this width: 144 / 24 = 6, 144 / 3 =
// 48, 144 / 36 = 4. A new width has to keep those divisions exact and the cell counts in step, or
// pieces stop joining at their edges.
constexpr int PIECE_WIDTH = 144;
constexpr int FAR_HEIGHT = 156;
constexpr int NEAR_HEIGHT = 104;

struct Ridge {
    int height, swing; // Pixels above the floor, and either way from that.
    int hills;         // To a piece.
    bool craggy = false;
    int knoll = 0, knollX = 0; // One broad rise, for the landmarks to stand on.

    // `along` runs from 0 to `hills` across a piece. The knoll is one full cosine wave, so it
    // lifts the land by `knoll` at knollX and lowers it as much half a piece away. Craggy ridges
    // leave it out.
    int at(int x, unsigned seed) const {
        const double along = double(x) * hills / PIECE_WIDTH;
        const double rise = knoll * std::cos((x - knollX) * 2 * PI / PIECE_WIDTH);
        if (!craggy)
            return height + int(rise + (fractalNoise(along, 0, seed, 2, hills) - 0.5) * 2 * swing);
        // A triangle wave that climbs from 0 to 1 and falls back `count` times a piece: a fraction
        // of 0.25 gives 0.5, and 0.5 gives the tip, 1. Whole counts make it meet itself at the
        // edges.
        const auto teeth = [&](int count) {
            return 1 - std::abs(std::fmod(along * count / hills + seed * 0.37, 1.0) * 2 - 1);
        };
        // One great peak, `hills` lesser ones and seven small teeth add up to 1.57 at most. Less
        // 0.95, and before the noise, a swing of 44 reaches from 41 below `height` to 27 above it.
        const double peak = teeth(1) * 0.8 + teeth(hills) * 0.6 + teeth(7) * 0.17;
        return height + int((peak + fractalNoise(along * 6, 0, seed, 2, hills * 6) * 0.22 - 0.95) * swing);
    }
};

struct Landmark {
    const char* name;
    int x;
};

struct Planting {
    Tree kind;
    int x, height;
};

struct Side {
    std::vector<Landmark> far, near;
    std::vector<Planting> trees;
};

struct Country {
    const char* castle;
    Ridge distance, middle;
    Tree woods;
    int woodsCount;
    Tones foliage;
    const char* boundary; // Repeats along the foot of the near land.
    const char* houses;   // Crowd the middle distance, if any.
    Side left, right;
};

// The product copies the level into all three channels, 200 becoming 0xC8C8C8. It has to stay
// within 0 to 255, or it carries into the next channel.
Colour grey(int level) {
    return rgb(std::uint32_t(level) * 0x010101);
}

Tones greys(int base) {
    return Tones({grey(base - 22), grey(base - 10), grey(base), grey(base + 14)});
}

// Slopes that face the light are paler, and the divide wanders down from each summit.
void addRidge(Canvas& land, const Ridge& ridge, const Tones& tones, unsigned seed) {
    for (int x = 0; x < PIECE_WIDTH; ++x) {
        const int top = land.height() - ridge.at(x, seed);
        for (int y = top; y < land.height(); ++y) {
            const int depth = y - top, altitude = land.height() - y;
            int level = depth < 2 ? 3 : 2;
            if (ridge.craggy) {
                // The divide strays sideways by up to half the depth, and by no more than 7
                // pixels, so it starts right under the summit and wavers more as it descends.
                const int from =
                    wrapped(x + int((valueNoise(0, y / 6.0, seed) - 0.5) * std::min(depth, 14)), PIECE_WIDTH);
                // Land that climbs towards the right faces the light. `from + 4` may pass the
                // right edge, where the ridge repeats; `from - 4` is wrapped to keep x from going
                // negative.
                const bool lit = ridge.at(from + 4, seed) > ridge.at(wrapped(from - 4, PIECE_WIDTH), seed);
                // The snow line wavers within the 14 pixels below `height`: from 106 to 120 for a
                // ridge of 120.
                const bool snow = altitude > ridge.height - 14 + valueNoise(x / 3.0, y / 12.0, seed, 48) * 14;
                land.set(x, y, snow ? grey(lit ? 255 : 226) : tones[lit ? 2 : 0]);
                continue;
            }
            // `depth + y` is 2y - top, so the darker patches follow the crest's rise and fall at
            // half its size.
            if (depth > 4 && valueNoise(x / 24.0, (depth + y) / 7.0, seed, 6) > 0.62)
                level = 1;
            land.set(x, y, tones[level]);
        }
    }
}

// A bank of mist, thickest at `altitude` and below, which parts one rank of hills from the next.
void addMist(Canvas& land, int altitude) {
    const Tones mist({CLEAR, WHITE.faded(0.14), WHITE.faded(0.28), WHITE.faded(0.42)});
    land.shade([&](int x, int y) {
        const double drift = valueNoise(x / 36.0, y / 4.0, altitude, PIECE_WIDTH / 36) * 0.5;
        // Thickness drops by 1 over 22 pixels of height: it is 0.8 plus drift at `altitude`, and
        // -0.2 plus drift 22 pixels above it.
        const double thickness = 0.8 + drift - (land.height() - y - altitude) / 22.0;
        const Colour colour = land.get(x, y);
        return colour.visible() ? mist.banded(x, y, thickness, 0.3).over(colour) : colour;
    });
}

struct Piece {
    Library& library;
    const Country& country;
    bool left, main;

    const Side& side() const { return left ? country.left : country.right; }
    // `main` stays out of the seed, so that a main piece and its repeat get the same ridges, woods
    // and houses. The seventh character of the name tells castles apart: '1' is 49, which gives
    // castle1 98 on the right and 99 on the left.
    unsigned seed() const { return unsigned(country.castle[6]) * 2 + left; }
    int place(int fromTower) const { return left ? PIECE_WIDTH - fromTower : fromTower; }

    // `ridgeSeed` has to be the one the ridge was drawn with, because the trees find their ground
    // from it. It also seeds the dice, which puts the same trees in main and repeat pieces.
    void addWoods(Canvas& land, const Ridge& ridge, unsigned ridgeSeed, int height, const Tones& tones) const {
        Rng rng(ridgeSeed);
        for (int tree = 0; tree < country.woodsCount; ++tree) {
            const int x = rng.between(0, PIECE_WIDTH - 1);
            const Canvas picture = paintTree(country.woods, rng.between(height * 2 / 3, height), tones, x);
            blitStandingWrapped(land, picture, x, land.height() - ridge.at(x, ridgeSeed) + rng.between(2, 9));
        }
    }

    void addHouses(Canvas& land, int altitude, double shade) const {
        Rng rng(seed() + altitude);
        for (int x = 0; x < PIECE_WIDTH; x += rng.between(13, 22)) {
            Canvas house = library.get(rng.chance(0.12)  ? "far/turret"
                                       : rng.chance(0.5) ? "far/cottage"
                                                         : country.houses);
            wash(house, 0, 0, house.width(), house.height(), grey(0), shade);
            // The block under a house hides the row behind. It spans x - 9 to x + 13, and as
            // houses are at most 22 apart, the next block starts there or sooner and leaves no
            // gap.
            land.fill(x - 9, land.height() - altitude, 22, altitude, grey(int(190 - shade * 160)));
            blitStandingWrapped(land, house, x, land.height() - altitude + rng.between(0, 4));
        }
    }

    // Paints from back to front. Each rank covers the foot of the one behind it, so the order of
    // these calls is the depth of the scene.
    Canvas far() const {
        Canvas land(PIECE_WIDTH, FAR_HEIGHT);
        Ridge distance = country.distance, middle = country.middle;
        distance.knollX = place(108);
        middle.knollX = place(44);
        addRidge(land, distance, greys(country.distance.craggy ? 208 : 238), seed());
        addRidge(land, middle, greys(200), seed() + 20);
        addWoods(land, middle, seed() + 20, 13, greys(178));
        if (main)
            for (const auto& [name, x] : side().far) {
                Canvas landmark = library.get(name);
                wash(landmark, 0, 0, landmark.width(), landmark.height(), grey(0), 0.08);
                blitStandingWrapped(land, landmark, place(x), FAR_HEIGHT - middle.at(place(x), seed() + 20) + 4);
            }
        // The rows step down towards the viewer and darken: with a middle ridge of 86 they stand
        // at 63, 50 and 37.
        if (country.houses)
            for (const int row : {1, 2, 3})
                addHouses(land, middle.height - 10 - row * 13, row * 0.08);
        // The mist lies at this ridge's own height but goes on first, so the foot stands clear in
        // front of it.
        const Ridge foot{36, 10, 2};
        addMist(land, foot.height);
        addRidge(land, foot, greys(150), seed() + 40);
        addWoods(land, foot, seed() + 40, 22, greys(136));
        return land;
    }

    Canvas near() const {
        Canvas land(PIECE_WIDTH, NEAR_HEIGHT);
        const Tones& leaves = country.foliage;
        const Tones ground({leaves[0], leaves[0], leaves[1], leaves[2]});
        const Ridge bank{15, 5, 2};
        if (main)
            for (const auto& [kind, x, height] : side().trees)
                blitStandingWrapped(land, paintTree(kind, height, leaves, x + seed()), place(x), NEAR_HEIGHT - 8);
        // Drawn after the trees to bury their feet: they stand 8 pixels up, and the bank is at
        // least 10 high.
        addRidge(land, bank, ground, seed());
        // Bushes stand at 8, 44, 80 and 116, and the next piece's first falls at 152, so the
        // spacing of 36 carries over the join.
        for (int x = 8; x < PIECE_WIDTH; x += 36)
            blitStandingWrapped(land, paintTree(Tree::Bush, 9 + x % 5, leaves, x), x,
                                NEAR_HEIGHT - bank.at(x, seed()) + 3);
        // A canvas of its own lets the buildings and boundary be dimmed without the trees and
        // bank.
        Canvas built(PIECE_WIDTH, NEAR_HEIGHT);
        if (main)
            for (const auto& [name, x] : side().near)
                blitStandingWrapped(built, library.get(name), place(x), NEAR_HEIGHT - 10);
        const Canvas& boundary = library.get(country.boundary);
        // The pattern runs on unbroken into the next piece only if its width divides 144.
        for (int x = 0; x < PIECE_WIDTH; x += boundary.width())
            built.blit(boundary, x, NEAR_HEIGHT - boundary.height());
        // Dimmed, so that the goblins who walk in front stand out.
        wash(built, 0, 0, PIECE_WIDTH, NEAR_HEIGHT, leaves[0], 0.3);
        land.blit(built, 0, 0);
        return land;
    }
};

void paintSkylines(Library& library) {
    using enum Tree;
    const Country countries[] = {
        {"castle1",
         {90, 12, 2, false, 12},
         {74, 8, 2, false, 11},
         Oak,
         7,
         {0x15232b, 0x1b3432, 0x264836, 0x39603a},
         "near/fence",
         nullptr,
         {{{"far/windmill", 42}, {"far/cottage", 74}},
          {{"near/haystack", 30}, {"near/scarecrow", 56}, {"near/haystack", 120}},
          {{Oak, 96, 70}}},
         {{{"far/chapel", 38}, {"far/cottage", 62}}, {{"near/cottage", 44}}, {{Poplar, 78, 58}, {Oak, 108, 60}}}},
        {"castle2",
         {88, 20, 4, false, 14},
         {76, 12, 4, false, 17},
         Dead,
         4,
         {0x171326, 0x231e38, 0x342e4c, 0x4a4462},
         "near/railing",
         nullptr,
         {{{"far/abbey", 44}, {"far/gibbet", 112}},
          {{"near/cross", 28}, {"near/headstone", 46}, {"near/headstone", 98}},
          {{Dead, 92, 76}}},
         {{{"far/standing-stones", 62}, {"far/gibbet", 30}},
          {{"near/crypt", 42}, {"near/cross", 68}, {"near/headstone", 112}},
          {{Dead, 96, 70}}}},
        {"castle3",
         {120, 44, 3, true},
         {70, 16, 2},
         Pine,
         34,
         {0x101f28, 0x173234, 0x204840, 0x32624c},
         "near/palisade",
         nullptr,
         {{{"far/beacon", 40}},
          {{"near/boulder", 40}},
          {{Pine, 22, 46}, {Pine, 112, 66}, {Pine, 62, 58}, {Pine, 86, 88}}},
         {{{"far/standing-stones", 44}},
          {{"near/boulder", 84}, {"near/toadstools", 44}},
          {{Pine, 28, 56}, {Pine, 96, 62}, {Pine, 70, 82}, {Pine, 118, 90}}}},
        {"castle4",
         {86, 12, 2, false, 12},
         {86, 4, 1, false, 8},
         Poplar,
         4,
         {0x18202d, 0x1c3036, 0x244440, 0x345c48},
         "near/balustrade",
         "far/townhouse",
         {{{"far/cathedral", 46}, {"far/turret", 92}},
          {{"near/street-lamp", 28}, {"near/pavilion", 58}},
          {{Poplar, 88, 62}, {Poplar, 112, 54}}},
         {{{"far/palace", 46}, {"far/turret", 26}, {"far/turret", 66}},
          {{"near/street-lamp", 36}, {"near/pavilion", 98}},
          {{Poplar, 74, 56}, {Poplar, 124, 66}}}},
    };
    for (const Country& country : countries)
        for (const bool left : {true, false})
            for (const bool main : {true, false}) {
                const Piece piece{library, country, left, main};
                const std::string name =
                    country.castle + std::string(left ? "-left" : "-right") + (main ? "-main" : "-repeat");
                library.add("environments/background-" + name, piece.far());
                library.add("environments/foreground-" + name, piece.near());
            }
}

const RegisterPainter SKYLINES(paintSkylines);

} // namespace
} // namespace bake
