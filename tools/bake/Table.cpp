/*
 * Turns text into lines of words that know their file and line number, and checks those words as
 * callers ask for them. The checks on a line report through Place::fail, which puts the place
 * before the message and throws, so code after a failed check never runs on bad input.
 */
#include "bake/Table.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace bake {
namespace {

template <typename Number>
Number parseNumber(const Line& line, std::string_view digits, const std::string& kind) {
    Number value{};
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, value);
    // from_chars stops at the first character that it cannot use, so "12px" leaves ptr short of
    // the end. An empty piece, a leading plus and a number too large for the type fail as well.
    if (result.ec != std::errc() || result.ptr != end)
        line.fail("expected " + kind + ", found '" + std::string(digits) + "'");
    return value;
}

} // namespace

std::string Place::describe() const {
    return file + ":" + std::to_string(line);
}

void Place::fail(const std::string& message) const {
    throw Error(describe() + ": " + message);
}

const std::string& Line::word(std::size_t index) const {
    if (index >= words.size())
        fail("expected at least " + std::to_string(index + 1) + " words");
    return words[index];
}

int Line::toInteger(std::string_view digits) const {
    return parseNumber<int>(*this, digits, "a whole number");
}

double Line::toReal(std::string_view digits) const {
    return parseNumber<double>(*this, digits, "a number");
}

void Line::expectWords(std::size_t count) const {
    if (words.size() != count)
        fail("expected " + std::to_string(count) + " words, found " + std::to_string(words.size()));
}

// Each separator opens a new piece, so "a,,b" split at commas gives "a", "" and "b".
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char letter : text)
        if (letter == separator)
            pieces.emplace_back();
        else
            pieces.back() += letter;
    return pieces;
}

// Needs at least one line. The first line that is just "end" closes the block, so blocks cannot
// nest. The result is a view, valid only as long as the caller's lines.
Lines blockBody(Lines lines) {
    const Line& head = lines.front();
    const auto end = std::find_if(lines.begin() + 1, lines.end(),
                                  [](const Line& line) { return line.words.size() == 1 && line.words[0] == "end"; });
    if (end == lines.end())
        head.fail("'" + head.word(0) + "' has no 'end'");
    return {lines.begin() + 1, end};
}

Table parseTable(const std::string& text, const std::string& file) {
    Table table;
    std::istringstream lines(text);
    bool afterBlank = false;
    int number = 0;
    for (std::string row; std::getline(lines, row);) {
        // The number goes up before anything is skipped, so it matches the file as an editor shows
        // it.
        Line line{{file, ++number}, row, {}, afterBlank};
        // This leaves afterBlank as it was: a blank line above a comment still counts for the line
        // below the comment. Only a "#" in the first column makes a comment.
        if (row.starts_with('#'))
            continue;
        std::istringstream words(row);
        for (std::string word; words >> word;)
            line.words.push_back(word);
        afterBlank = line.words.empty();
        if (!afterBlank)
            table.push_back(std::move(line));
    }
    return table;
}

Table readTable(const std::string& path) {
    std::ifstream file(path);
    if (!file)
        throw Error(path + ": cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return parseTable(text.str(), path);
}

} // namespace bake
