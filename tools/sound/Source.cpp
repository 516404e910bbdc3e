/*
 * Splits a text into numbered lines of words and gathers faults as printable text. Faults do not
 * stop the reading: they pile up until a caller looks at faults().
 */
#include "Source.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

Source::Source(std::string name, const std::string& text) : _name(std::move(name)) {
    std::istringstream stream(text);
    int count = 0;
    for (std::string line; std::getline(stream, line);) {
        // Counts skipped lines too, so that faults name the line as an editor shows it.
        ++count;
        auto words = split(line, ' ');
        if (!words.empty() && words[0][0] != '#')
            _lines.push_back({count, line, std::move(words)});
    }
}

Source Source::read(const std::string& path) {
    std::ostringstream text;
    // A file that cannot be opened adds no text, so it ends in the same fault as an empty one.
    text << std::ifstream(path).rdbuf();
    Source source(path, text.str());
    if (source.lines().empty())
        source.fault(1, "missing or empty");
    return source;
}

void Source::fault(int line, const std::string& what) {
    _faults += _name + ":" + std::to_string(line) + ": " + what + "\n";
}

double Source::number(int line, const std::string& word) {
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    // strtod accepts "12x" as 12 and stops at the x, so the rest must be empty too. The value is
    // returned even after a fault.
    if (word.empty() || *end)
        fault(line, "'" + word + "' is not a number");
    return value;
}

// Drops empty pieces, so repeated separators count as one and each word has a first character.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream{std::string(text)};
    for (std::string piece; std::getline(stream, piece, separator);)
        if (!piece.empty())
            pieces.push_back(piece);
    return pieces;
}
