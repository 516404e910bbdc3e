#pragma once

#include <string>
#include <string_view>
#include <vector>

// The text of a score, the band or a recipe as lines of words, and the faults found in it. A fault names its file and
// line and fails the build.
class Source {
public:
    struct Line {
        int number = 0;
        std::string text;
        std::vector<std::string> words;
    };

    Source(std::string name, const std::string& text);
    static Source read(const std::string& path);

    // Without the blank lines and those that begin with '#'.
    const std::vector<Line>& lines() const { return _lines; }
    const std::string& faults() const { return _faults; }

    void fault(int line, const std::string& what);
    double number(int line, const std::string& word);

private:
    std::string _name;
    std::vector<Line> _lines;
    std::string _faults;
};

std::vector<std::string> split(std::string_view text, char separator);
