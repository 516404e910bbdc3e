#pragma once

// The one set of colours that the game is drawn in, each known by a single character. "." is transparent.

#include "bake/Canvas.h"
#include "bake/Table.h"

#include <array>
#include <optional>

namespace bake {

class Palette {
public:
    // Each line is a symbol, six hexadecimal digits and a name.
    explicit Palette(const Table& table);

    Colour operator[](char symbol) const;
    // The colours of several symbols in order, as in ramp("Ggd").
    std::vector<Colour> ramp(std::string_view symbols) const;
    // Turns each symbol of `from` into the one at the same place in `to`, as in swap("Ggd", "Zzl").
    Swap swap(std::string_view from, std::string_view to) const;

    // These read from a table, and blame its line for a mistake.
    Colour read(char symbol, const Line& line) const;
    // One picture for each word of the lines: grids may stand side by side, and may differ in width.
    std::vector<Canvas> readGrids(Lines rows) const;

private:
    std::array<std::optional<Colour>, 256> _colours;
};

} // namespace bake
