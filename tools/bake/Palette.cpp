/*
 * Maps one-character symbols to colours and uses them to read ramps, swaps and drawn grids. The
 * constructor fills the table from text lines, and the lookups fail on a symbol that has no
 * colour.
 */
#include "bake/Palette.h"

namespace bake {
namespace {

std::string unknownColour(char symbol) {
    return std::string("unknown colour '") + symbol + "'";
}

} // namespace

Palette::Palette(const Table& table) {
    // Set before the table is read, so a line that tries to define '.' fails as taken.
    _colours['.'] = CLEAR;
    for (const Line& line : table) {
        const std::string& hex = line.word(1);
        // Checking the digits first means std::stoul below cannot fail. Capital letters are
        // refused.
        if (line.word(0).size() != 1 || hex.size() != 6 || hex.find_first_not_of("0123456789abcdef") != hex.npos)
            line.fail("expected a symbol and six hexadecimal digits");
        // The cast matters where char is signed: a symbol above 127 would give a negative index.
        auto& colour = _colours[std::uint8_t(line.word(0)[0])];
        if (colour)
            line.fail("the symbol '" + line.word(0) + "' is taken");
        colour = rgb(std::stoul(hex, nullptr, 16));
    }
}

Colour Palette::operator[](char symbol) const {
    const auto& colour = _colours[std::uint8_t(symbol)];
    if (!colour)
        throw std::invalid_argument(unknownColour(symbol));
    return *colour;
}

std::vector<Colour> Palette::ramp(std::string_view symbols) const {
    std::vector<Colour> colours;
    for (char symbol : symbols)
        colours.push_back((*this)[symbol]);
    return colours;
}

// Symbols pair up by position, so "ab" to "ba" makes the two colours trade places.
Swap Palette::swap(std::string_view from, std::string_view to) const {
    if (from.size() != to.size())
        throw std::invalid_argument("the two sides of a swap differ in length");
    Swap result;
    for (std::size_t i = 0; i < from.size(); ++i)
        result.pairs.emplace_back((*this)[from[i]], (*this)[to[i]]);
    return result;
}

// Unlike operator[], this has a line to blame, so the error points into the text.
Colour Palette::read(char symbol, const Line& line) const {
    const auto& colour = _colours[std::uint8_t(symbol)];
    if (!colour)
        line.fail(unknownColour(symbol));
    return *colour;
}

std::vector<Canvas> Palette::readGrids(Lines rows) const {
    std::vector<Canvas> grids;
    if (rows.empty())
        return grids;
    // Grids stand side by side, one word each, and the first row fixes their number and widths:
    // "ab. xx" starts one 3 wide and one 2 wide, both as high as there are rows. Later rows must
    // match.
    for (const std::string& word : rows.front().words)
        grids.emplace_back(int(word.size()), int(rows.size()));
    for (int y = 0; const Line& row : rows) {
        row.expectWords(grids.size());
        for (std::size_t i = 0; i < grids.size(); ++i) {
            const std::string& symbols = row.words[i];
            if (int(symbols.size()) != grids[i].width())
                row.fail("'" + symbols + "' is " + std::to_string(symbols.size()) + " wide, but its grid is " +
                         std::to_string(grids[i].width()));
            for (int x = 0; char symbol : symbols)
                grids[i].set(x++, y, read(symbol, row));
        }
        ++y;
    }
    return grids;
}

} // namespace bake
