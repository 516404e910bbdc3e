// The steps of a scene that lay down what is already drawn: pictures, people and lettering.

#include "bake/ArtFile.h"
#include "bake/fonts/Face.h"
#include "bake/painters/story/Step.h"

#include <cmath>

namespace bake {
namespace {

// The words before it are the verb, the piece, x and y.
constexpr std::size_t FIRST_OPTION = 4;
constexpr int NECK_OVERLAP = 2;

// Twice the size, with the outline pared back to one pixel.
Canvas enlarged(const Canvas& piece) {
    const Canvas large = piece.doubled();
    Canvas result = large;
    // Doubling makes the outline two pixels thick, and the outer of them goes. The test reads
    // `large`, which stays unchanged, so the paring cannot eat further in.
    result.shade(
        [&](int x, int y) { return large.get(x, y) == SHADOW && !large.encloses(x, y) ? CLEAR : large.get(x, y); });
    return result;
}

// Like a cloth that is tied at its left edge.
Canvas waving(const Canvas& piece, int swell) {
    Canvas result(piece.width(), piece.height() + 2 * swell);
    result.shade([&](int x, int y) {
        const double phase = x / 6.0;
        // The sine is 0 at x = 0, which holds the left edge still. Elsewhere the shift is at most
        // `swell` either way, which the extra rows above and below take up.
        const Colour colour = piece.get(x, y - swell - int(std::lround(std::sin(phase) * swell)));
        return colour.visible() && std::cos(phase) < -0.6 ? mix(colour, SHADOW, 0.16) : colour;
    });
    return result;
}

// False for an option that is not one of a scene's own.
bool applyOption(const Step& step, const std::string& option, Canvas& piece) {
    // Without an equals sign, find gives npos, and adding 1 wraps round to 0, so the value is then
    // the whole option.
    const std::string value = option.substr(option.find('=') + 1);
    const std::vector<std::string> values = split(value, ',');
    const auto number = [&](std::size_t i) { return step.line.toInteger(i < values.size() ? values[i] : ""); };
    if (option == "edge")
        piece = piece.outlined(SHADOW);
    else if (option == "large")
        piece = enlarged(piece);
    else if (option.starts_with("wave="))
        piece = waving(piece, number(0));
    else if (option.starts_with("turn="))
        piece = piece.withMargin(std::max(piece.width(), piece.height()) / 2).rotated(number(0));
    else if (option.starts_with("crop="))
        piece = piece.cropped(number(0), number(1), number(2), number(3));
    else if (option.starts_with("haze="))
        wash(piece, 0, 0, piece.width(), piece.height(), step.toColour(values[0]), number(1) / 100.0);
    else if (option.starts_with("tint="))
        piece.shade([&, tint = step.toColour(value)](int x, int y) { return multiplied(piece.get(x, y), tint); });
    else if (option.starts_with("repeat=")) {
        // The first copy counts in full and each further one adds a step: 3 copies of a 16 pixel
        // piece, 10 apart, need 16 + 2 * 10 = 36.
        Canvas row(piece.width() + (number(0) - 1) * number(1), piece.height());
        for (int i = 0; i < number(0); ++i)
            row.blit(piece, i * number(1), 0);
        piece = row;
    } else
        return false;
    return true;
}

// Options work from left to right, each on the result of the last, so "large edge" draws a thin
// outline round the doubled piece, while "edge large" doubles the outline and pares it. A word
// that applyOption turns down is read as a look, from a copy of the line that holds that word
// alone.
Canvas withOptions(const Step& step, Canvas piece) {
    Line single = step.line;
    for (std::size_t i = FIRST_OPTION; i < step.line.words.size(); ++i) {
        single.words = {step.line.words[i]};
        if (!applyOption(step, single.words[0], piece))
            piece = piece.transformed(readLook(single, 0, step.library));
    }
    return piece;
}

// "WHO:POSE:FACE". The head sits on the middle of the body, and the face on the middle of the head's bottom edge.
Canvas person(const Step& step, const std::vector<std::string>& names) {
    const auto part = [&](const std::string& name) { return step.library.get(name, step.line.place); };
    const auto centred = [](Canvas& onto, const Canvas& piece, int y) {
        onto.blit(piece, (onto.width() - piece.width()) / 2, y);
    };
    Canvas head = part(names[0] + "/head");
    if (names.size() > 2) {
        // A face of the person's own goes before the common one of the same name.
        const std::string own = names[0] + "/face-" + names[2];
        const Canvas face = part(step.library.has(own) ? own : "face/" + names[2]);
        centred(head, face, head.height() - face.height());
    }
    // Outlined only after the face is on, so that the line goes round both.
    head = head.outlined(SHADOW);
    const Canvas body = part(names[0] + "/" + names[1]).outlined(SHADOW);
    // A head of 20 and a body of 30 make 47 rows. The body starts at row 17, so three rows
    // overlap, and the head, drawn last, covers the neck.
    Canvas figure(std::max(head.width(), body.width()), head.height() + body.height() - NECK_OVERLAP - 1);
    centred(figure, body, figure.height() - body.height());
    centred(figure, head, 0);
    return figure;
}

Canvas pieceOf(const Step& step) {
    // A name without a colon is a plain picture from the library; with one, it needs at least a
    // figure and a pose.
    const std::vector<std::string> names = split(step.line.word(1), ':');
    return withOptions(step, names.size() > 1 ? person(step, names) : step.library.get(names[0], step.line.place));
}

void put(const Step& step) {
    step.canvas.blit(pieceOf(step), step.number(2), step.number(3));
}

void centre(const Step& step) {
    blitAround(step.canvas, pieceOf(step), step.number(2), step.number(3));
}

void plant(const Step& step) {
    blitStanding(step.canvas, pieceOf(step), step.number(2), step.number(3));
}

void stand(const Step& step) {
    Canvas shadow(step.canvas.width(), step.canvas.height());
    // The shadow goes on the canvas before the piece, so the feet cover it. The piece is built
    // here for its width alone, and again by plant.
    shadow.ellipse(step.number(2) + 1, step.number(3) - 1, pieceOf(step).width() * 0.45, 2.6, SHADOW.faded(0.35));
    step.canvas.blit(shadow, 0, 0);
    plant(step);
}

// Centred on x, in the top of a line of the font.
void write(const Step& step) {
    // The text may hold spaces, so the words from the sixth on are joined again, with one space
    // between them.
    std::string text = step.line.word(5);
    for (std::size_t i = 6; i < step.line.words.size(); ++i)
        text += " " + step.line.words[i];

    const Face face = readFace(step.library, step.line.word(1));
    Canvas layer(step.canvas.width(), step.canvas.height());
    writeText(layer, face, text, step.number(2) - (textWidth(face, text) - 1) / 2, step.number(3));
    // The lettering has a layer to itself because the tint multiplies every pixel of it; on the
    // canvas it would stain the scene as well.
    layer.shade([&, ink = step.colour(4)](int x, int y) { return multiplied(layer.get(x, y), ink); });
    step.canvas.blit(layer, 0, 0);
}

} // namespace

const Verbs& pieceVerbs() {
    // Built at the first call and kept to the end of the program, so the reference stays good.
    static const Verbs verbs{{"put", put}, {"centre", centre}, {"plant", plant}, {"stand", stand}, {"write", write}};
    return verbs;
}

} // namespace bake
