#pragma once

// One line of a .scene file as it is carried out: its words, and the picture that it draws on.

#include "bake/painters/shared/Brush.h"

namespace bake {

using NamedTones = std::map<std::string, Tones>;

struct Step {
    const Line& line;
    Canvas& canvas;
    Library& library;
    const NamedTones& namedTones;

    int number(std::size_t index) const { return line.integer(index); }
    Colour colour(std::size_t index) const { return toColour(line.word(index)); }
    // A symbol of the palette, or six hexadecimal digits.
    Colour toColour(std::string_view text) const;
    // Colours joined by commas, or their name in tones.txt.
    Tones tones(std::size_t index) const;
    // The same wherever the line is moved to, and different for any other line.
    unsigned seed() const;
};

using Verbs = std::map<std::string, void (*)(const Step&)>;

// Those that lay down finished pictures, and those that paint.
const Verbs& pieceVerbs();
const Verbs& sceneryVerbs();

} // namespace bake
