/*
 * Fills a band from the words of each source line. A later figure or instrument replaces an
 * earlier one of the same name, and a line that fits neither form is reported as a fault.
 */
#include "Band.h"

#include "Source.h"

Band readBand(Source& source) {
    Band band;
    for (const Source::Line& line : source.lines()) {
        const auto& words = line.words;
        const auto column = [&](int index) { return static_cast<int>(source.number(line.number, words[index])); };
        if (words[0] == "instrument" && words.size() == 7)
            band.instruments[words[1]] = {column(2), column(3), column(4), column(5), column(6)};
        else if (words[0] == "figure" && words.size() > 2)
            band.figures[words[1]].assign(words.begin() + 2, words.end());
        else
            source.fault(line.number, "neither an instrument nor a figure");
    }
    return band;
}
