/*
 * Splits a line's options into lists and picks the entry for a frame by taking the remainder, so
 * lists of different lengths can run side by side in one clip.
 */
#include "bake/painters/characters/RigLine.h"

#include <algorithm>

namespace bake {

std::string entryFor(std::string_view list, int frame) {
    const auto entries = split(list, ',');
    // With "6,7,6,5", frame 5 gives entry 1, which is 7. Frames must not be negative, since the
    // remainder is taken unsigned.
    return entries[frame % entries.size()];
}

RigLine::RigLine(const Line& line, std::size_t firstOption, const std::vector<std::string_view>& allowed)
    : _source(line) {
    for (std::size_t index = firstOption; index < line.words.size(); ++index) {
        const std::string& word = line.words[index];
        const auto equals = word.find('=');
        const std::string option = word.substr(0, equals);
        if (std::ranges::find(allowed, option) == allowed.end())
            line.fail("unknown option " + option);
        // A bare option is entered too, so has() finds it. When an option is repeated, the last
        // one wins.
        _options[option] = split(equals == std::string::npos ? "" : word.substr(equals + 1), ',');
    }
}

std::string RigLine::text(const std::string& option, int frame) const {
    const auto found = _options.find(option);
    return found == _options.end() ? "" : found->second[frame % found->second.size()];
}

int RigLine::number(const std::string& option, int frame) const {
    // The check keeps an absent option's empty text from being read as a number.
    return has(option) ? _source.toInteger(text(option, frame)) : 0;
}

bool RigLine::lists(const std::string& option, std::string_view entry) const {
    const auto found = _options.find(option);
    return found != _options.end() && std::ranges::find(found->second, entry) != found->second.end();
}

} // namespace bake
