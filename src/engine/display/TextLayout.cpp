/*
 * Cuts a text into paragraphs and takes lines off the front of each until nothing is left. The
 * lines are views into the caller's text, which must outlive them.
 */
#include "engine/display/TextLayout.h"

namespace {

constexpr int BLANKS_IN_A_TAB = 4;

// How many characters of a paragraph go on its first line: at least one.
std::size_t lineLength(const BitmapFont& font, std::string_view paragraph, double maxWidth) {
    // Zero means no blank yet. A blank at the very start counts as none too, since a break there
    // would give an empty line.
    std::size_t lastBlank = 0;
    int pen = 0;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        pen += advanceOf(font, paragraph[i]);
        // A blank may pass the limit, as it is trimmed later. With characters 10 wide and a limit
        // of 50, "abc defg" passes it at the e and breaks at index 3, into "abc" and "defg".
        if (paragraph[i] == ' ')
            lastBlank = i;
        else if (pen > maxWidth && i > 0)
            return lastBlank > 0 ? lastBlank : i;
    }
    return paragraph.size();
}

TextLine measure(const BitmapFont& font, std::string_view text) {
    while (text.ends_with(' '))
        text.remove_suffix(1);
    int width = 0;
    for (const char character : text)
        width += advanceOf(font, character);
    return {text, width};
}

} // namespace

int advanceOf(const BitmapFont& font, char character) {
    return character == '\t' ? BLANKS_IN_A_TAB * font.glyph(' ').advance : font.glyph(character).advance;
}

std::vector<TextLine> wrapText(const BitmapFont& font, std::string_view text, double maxWidth) {
    std::vector<TextLine> lines;
    while (!text.empty()) {
        std::string_view paragraph = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(paragraph.size() + 1, text.size()));
        // Runs at least once, so that an empty paragraph still gives an empty line.
        do {
            const std::size_t length = lineLength(font, paragraph, maxWidth);
            lines.push_back(measure(font, paragraph.substr(0, length)));
            paragraph.remove_prefix(length);
            while (paragraph.starts_with(' '))
                paragraph.remove_prefix(1);
        } while (!paragraph.empty());
    }
    return lines;
}
