/*
 * Turns the words of a scene line into colours, tones and a repeatable random seed, reporting a
 * malformed colour against that line.
 */
#include "bake/painters/story/Step.h"

#include <charconv>

namespace bake {

Colour Step::toColour(std::string_view text) const {
    if (text.size() == 1)
        return library.palette().read(text[0], line);
    std::uint32_t hex = 0;
    const char* end = text.data() + text.size();
    // Parsing must reach the very end, so six characters such as 12zz56 are refused as well as a
    // wrong length.
    if (text.size() != 6 || std::from_chars(text.data(), end, hex, 16).ptr != end)
        line.fail("expected a colour, found '" + std::string(text) + "'");
    return rgb(hex);
}

Tones Step::tones(std::size_t index) const {
    if (const auto named = namedTones.find(line.word(index)); named != namedTones.end())
        return named->second;
    std::vector<Colour> colours;
    for (const std::string& text : split(line.word(index), ','))
        colours.push_back(toColour(text));
    return Tones(colours);
}

unsigned Step::seed() const {
    unsigned seed = 0;
    // The remainder keeps the seed below 9973, so the product cannot overflow. Gaps between words
    // do not count.
    for (const std::string& word : line.words)
        for (const char letter : word)
            seed = (seed * 31 + unsigned(letter)) % 9973;
    return seed;
}

} // namespace bake
