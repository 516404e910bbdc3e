/*
 * Cuts a painted castle into the pictures of a battle and supplies the dressings its painters use.
 * A painter builds whole canvases, adds fittings, creepers, weather and weeds to them in the order
 * they should overlap, and hands the result to addCastle. That turns the wall to its centrepiece,
 * slices it, trims the tower to go under its top, and adds the defenders' windows. Wall, tower and
 * top also get a highlight picture, made from their finished pixels, so no painting may follow it.
 */
#include "bake/painters/world/Castle.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

// The column, 195, at which addCastle puts the castle's centrepiece.
constexpr int WALL_MIDDLE = 5 * WALL_TILE_PITCH;
constexpr int POST_SIZE = 40;
constexpr int POST_SILL = 36;
constexpr int TOP_GAP_DEPTH = 5; // The archer's window starts just below.

// The game tints this with a dusky colour of the sky, so it lies thickest where the stone is lit and spares the lamps.
Canvas skyGlaze(const Canvas& picture) {
    Canvas glaze(picture.width(), picture.height());
    glaze.shade([&](int x, int y) {
        const Colour colour = picture.get(x, y);
        // Firelight, with a red of 255, counts as glowing. A stone tone such as 0x72768b adds up
        // to 371 and is glazed, while a joint of 0x2f2c42 adds up to 157 and is left out.
        const bool glowing = std::max({colour.r, colour.g, colour.b}) > 215;
        const bool joint = colour.r + colour.g + colour.b < 190;
        return !colour.visible() || glowing || joint ? CLEAR : WHITE.faded(0.13);
    });
    return glaze;
}

void addGlazed(Library& library, const std::string& name, const Canvas& picture) {
    library.add(name, picture);
    library.add(name + "-highlights", skyGlaze(picture));
}

// A window into a lamplit room, with someone or something standing on its sill.
Canvas post(const Castle& castle, const Canvas& occupant, int occupantX, int occupantBottom) {
    const Canvas opening = archShape(POST_SIZE, POST_SIZE, castle.windows);
    const Tones gloom{0x17111f, 0x1f1626, 0x281b2a, 0x2e1f2c, 0x35242e, 0x3d2a30};
    Canvas room = coursedStone(POST_SIZE, POST_SIZE, gloom, {6, 9, 12, 0.3}, 5);
    castLight(room, POST_SIZE / 2 + 2, POST_SILL - 6, 24, rgb(0xc8642c));
    blitStanding(room, occupant, occupantX, occupantBottom);
    // The cut comes after the occupant, so that he is trimmed to the arch as well, and before the
    // frame and ledge, which would otherwise lose what lies outside the opening.
    room.shade([&](int x, int y) { return opening.get(x, y).visible() ? room.get(x, y) : CLEAR; });
    mount(room, archFrame(POST_SIZE, POST_SIZE, castle.windows, 3, castle.trim), 0, 0);
    addLedge(room, POST_SILL, POST_SIZE - POST_SILL, castle.trim);
    return room;
}

void addPosts(Library& library, const Castle& castle, const std::string& prefix) {
    int number = 1;
    for (const char* stores : {"post/bolts", "post/barrel", "post/candle", "post/helmet"}) {
        // Odd posts have their stores at the right, x 31, and even ones at the left, x 9, which
        // leaves the middle to the trestle.
        const bool facesLeft = number % 2 == 1;
        Canvas picture = post(castle, library.get(stores), facesLeft ? 31 : 9, POST_SILL);
        blitStanding(picture, library.get("post/trestle"), POST_SIZE / 2, POST_SILL);
        library.add(prefix + "-crossbow" + std::to_string(number++) + "-bg", picture);
    }

    // The bow turns about the archer's chest, so he stands high, behind a parapet.
    constexpr int PARAPET = 28;
    Canvas picture = post(castle, library.get("post/bowman"), POST_SIZE / 2, PARAPET + 1);
    // The stones start two rows below the ledge's top, and the ledge, drawn last, covers the seam
    // and the archer's lower edge.
    picture.blit(coursedStone(POST_SIZE, POST_SIZE - PARAPET, castle.trim, {5, 10, 10, 0.2}, 3), 0, PARAPET + 2);
    addLedge(picture, PARAPET, 3, castle.trim);
    library.add(prefix + "-archer-bg", picture);
}

} // namespace

void addCastle(Library& library, const Castle& castle) {
    const std::string prefix = "environments/" + castle.id;
    Canvas wall(WALL_WIDTH + 1, WALL_HEIGHT);
    wall.shade(
        [&](int x, int y) { return castle.wall.get(wrapped(x + castle.centrepiece - WALL_MIDDLE, WALL_WIDTH), y); });
    for (int tile = 0; tile < WALL_TILES; ++tile)
        addGlazed(library, prefix + "-wall" + std::to_string(tile + 1),
                  wall.cropped(tile * WALL_TILE_PITCH, 0, WALL_TILE_PITCH + 1, WALL_HEIGHT));

    Canvas tower = castle.tower;
    roundOff(tower);
    // Clears ten rows, more than the depth of the gaps in the top, so that the shaft doesn't fill
    // them when the top lies over it. The wash below is the shadow under the top's lower edge.
    tower.fill(0, 0, TOWER_WIDTH, TOP_GAP_DEPTH + 5, CLEAR);
    wash(tower, 0, TOP_HEIGHT, TOWER_WIDTH, 3, SHADOW, 0.3);
    addGlazed(library, prefix + "-tower", tower);

    Canvas top = castle.top;
    roundOff(top);
    addGlazed(library, prefix + "-tower-top", top);
    library.add(prefix + "-floor", castle.floor);
    addPosts(library, castle, prefix);
}

void addFittings(Library& library, Canvas& surface, std::initializer_list<Fitting> fittings) {
    for (const Fitting& fitting : fittings) {
        // A copy, since the wash below must not tint the library's own picture.
        Canvas piece = library.get(std::string("wall/") + fitting.name);
        // What gives no light takes on the colour of the wall, lest it be mistaken for something that moves.
        if (fitting.light.visible())
            castLight(surface, fitting.x, fitting.y + piece.height() / 2 - 1, 24, fitting.light);
        else
            wash(piece, 0, 0, piece.width(), piece.height(), mix(surface.get(fitting.x, fitting.y), SHADOW, 0.2), 0.27);
        mount(surface, piece, fitting.x - piece.width() / 2, fitting.y);
    }
}

void addCreeper(Library& library, Canvas& surface, int x, int height, const char* flower) {
    Canvas plant(surface.width(), surface.height());
    // Seeded by place and height, so a creeper grows the same way on every bake. An extra draw in
    // the loop would change all the leaves after it.
    Rng rng(x + height);
    for (int shoot = 0; shoot < 4; ++shoot) {
        // Four shoots of falling length: a height of 84 gives 84, 63, 42 and 21. The first goes
        // straight up; the others lean right, left and right, each more than the last.
        const int length = height * (4 - shoot) / 4;
        const double lean = shoot == 0 ? 0 : (shoot % 2 * 2 - 1) * 0.16 * shoot;
        for (int step = 0; step < length; ++step) {
            const int stemX = x + int(lean * step + std::sin(step / 6.0 + shoot * 2) * 2.5);
            const int stemY = surface.height() - 1 - step;
            plant.set(stemX, stemY, library.palette()['N']);
            // Leaves stray up to 6 pixels from the stem at the foot and 2 at the tip, so the shoot
            // tapers.
            const int spread = 2 + 4 * (length - step) / length;
            const int leafX = stemX + rng.between(-spread, spread);
            const char* leaf = rng.chance(0.35) ? "wall/ivy-leaf" : "wall/dark-ivy-leaf";
            if (rng.chance(0.8))
                blitAround(plant, library.get(flower && step % 9 == 8 ? flower : leaf), leafX, stemY + 2);
        }
    }
    // Duller than a goblin, so that none can hide in it.
    wash(plant, 0, 0, plant.width(), plant.height(), rgb(0x24403f), 0.3);
    mount(surface, plant, 0, 0);
}

void weather(Canvas& surface, Colour stain, int stainHeight) {
    const int width = surface.width(), height = surface.height();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double blotch = fractalNoise(x * 24.0 / WALL_WIDTH, y / 9.0, 11, 3, 24);
            // With a stain height of 30 and a blotch of 0.5, damp is 0.67 at 10 pixels above the
            // ground, which stains strongly, 0.33 at 20, which stains lightly, and 0.17 at 25,
            // which leaves the stone as it is. The blotches make that edge ragged. The stain
            // height must not be zero.
            const double damp = 1 - double(height - y) / stainHeight + (blotch - 0.5) * 1.3;
            if (damp > 0.2)
                wash(surface, x, y, 1, 1, stain, damp > 0.6 ? 0.42 : 0.22);
            // Noise stretched twenty times as far down as across makes streaks. The y term thins
            // them out: the noise must pass 0.56 at the top, but 0.96 at y 104.
            if (valueNoise(x / 3.0, y / 60.0, 13, WALL_WIDTH / 3) - y / 260.0 > 0.56)
                wash(surface, x, y, 1, 1, SHADOW, 0.13);
        }
}

void crenellateTop(Canvas& top, const Tones& tones) {
    crenellate(top, 8, 8, 18, TOP_GAP_DEPTH, tones);
}

Canvas turf(const Tones& grass, const Tones& earth, unsigned seed) {
    Canvas floor = fieldstone(FLOOR_WIDTH, FLOOR_HEIGHT, earth, 6, seed);
    for (int x = 0; x < FLOOR_WIDTH; ++x) {
        const int depth = 3 + int(hashNoise(x / 2, 0, seed) * 2.5 + hashNoise(x, 1, seed) * 1.6);
        // Painted from the deepest layer up, each fill covering the upper part of the one before,
        // so the order matters. What stays visible is a dark rim of earth, then shaded, middle and
        // bright grass.
        floor.fill(x, 0, 1, depth + 1, earth[0]);
        floor.fill(x, 0, 1, depth, grass[0]);
        floor.fill(x, 0, 1, depth - 2, grass[1]);
        floor.fill(x, 0, 1, 1 + (hashNoise(x, 2, seed) > 0.7), grass[2 + (hashNoise(x / 3, 3, seed) > 0.6)]);
    }
    return floor;
}

void addWeeds(Canvas& surface, const Tones& tones, unsigned seed) {
    for (int x = 0; x < surface.width(); ++x) {
        // The smooth noise gathers weeds into clumps and the hashed one makes neighbours uneven.
        // Where the product is small the height is 0 and the column stays bare.
        const int height = int(valueNoise(x / 6.0, 0, seed) * hashNoise(x, 0, seed) * 9);
        surface.fill(x, surface.height() - height, 1, height, tones[0]);
        if (height > 2)
            surface.set(x, surface.height() - height, tones[1]);
    }
}

} // namespace bake
