#pragma once

// One line of a .rig file, with its options. A value may be a list such as "x=6,7,6,5", which gives one entry to each
// frame of a clip and starts again when it runs out.

#include "bake/Table.h"

#include <map>

namespace bake {

// The entry of a comma-separated list that falls on this frame. It may be empty.
std::string entryFor(std::string_view list, int frame);

class RigLine {
public:
    // The words from `firstOption` on are options, each of which must be among `allowed`.
    RigLine(const Line& line, std::size_t firstOption, const std::vector<std::string_view>& allowed);

    const Line& source() const { return _source; }
    bool has(const std::string& option) const { return _options.contains(option); }
    // Empty, or 0, when the option is absent.
    std::string text(const std::string& option, int frame = 0) const;
    int number(const std::string& option, int frame = 0) const;
    bool lists(const std::string& option, std::string_view entry) const;

private:
    Line _source;
    std::map<std::string, std::vector<std::string>> _options;
};

} // namespace bake
