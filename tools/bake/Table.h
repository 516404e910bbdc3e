#pragma once

// The reader of every line-based text in content/. Each line remembers where it came from, so that a mistake in it
// stops the bake with the file and line.

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

// Ends the bake. Its text is the one line that the baker prints.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Place {
    std::string file;
    int line = 0;

    // As a default argument, the line of code that makes the call.
    static Place ofCaller(const char* file = __builtin_FILE(), int line = __builtin_LINE()) { return {file, line}; }

    std::string describe() const;
    [[noreturn]] void fail(const std::string& message) const;
};

struct Line {
    Place place;
    std::string text;
    std::vector<std::string> words;
    bool afterBlank = false;

    const std::string& word(std::size_t index) const;
    int integer(std::size_t index) const { return toInteger(word(index)); }
    double real(std::size_t index) const { return toReal(word(index)); }
    // For a number that is only a piece of a word, as in "scale=2".
    int toInteger(std::string_view digits) const;
    double toReal(std::string_view digits) const;
    void expectWords(std::size_t count) const;
    [[noreturn]] void fail(const std::string& message) const { place.fail(message); }
};

// Blank lines, and those that start with "#", are left out.
using Table = std::vector<Line>;
using Lines = std::span<const Line>;

// There is always at least one piece, and a piece may be empty.
std::vector<std::string> split(std::string_view text, char separator);
// What lies between the first of the lines, which opens a block, and its "end".
Lines blockBody(Lines lines);

Table parseTable(const std::string& text, const std::string& file);
Table readTable(const std::string& path);

} // namespace bake
