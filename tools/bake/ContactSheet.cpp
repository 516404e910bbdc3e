/*
 * Gathers the library's pictures and parts by name prefix and draws them on one labelled sheet.
 * chooseNames sorts them so that folders and the frames of a clip stand together, mounted turns
 * each into a captioned card, and Flow gives the cards their places. The sheet is drawn last,
 * because its size is known only when all cards are placed.
 */
#include "bake/ContactSheet.h"

#include <algorithm>
#include <cctype>

namespace bake {
namespace {

constexpr int SHEET_WIDTH = 1400;
constexpr int SPACING = 8;
constexpr Colour BACKGROUND = rgb(0x66748a);
constexpr Colour MOUNT = rgb(0x7686a0);
constexpr Colour HEADING = rgb(0xfff2a0);

// Letters are 3 x 5: one octal digit for each row.
constexpr std::string_view LETTERS = "abcdefghijklmnopqrstuvwxyz0123456789-_/.";
// In the same order as LETTERS, whose positions index this table, so a new letter needs an entry
// at the same place in both.
constexpr int GLYPHS[] = {025755, 065656, 034443, 065556, 074647, 074644, 034553, 055755, 072227, 011152,
                          055655, 044447, 057755, 065555, 025552, 065644, 025563, 065655, 034216, 072222,
                          055557, 055552, 055775, 055255, 055222, 071247, 075557, 026227, 061247, 061216,
                          055711, 074616, 034757, 071222, 075757, 075716, 000700, 000007, 011244, 000002};

Canvas label(std::string_view text, Colour colour) {
    // Each letter takes 4 columns, the last one a gap, and 7 rows, of which the first and last
    // stay blank.
    Canvas canvas(int(text.size()) * 4, 7);
    canvas.shade([&](int x, int y) {
        // The cast keeps a negative char out of std::tolower, which does not allow one. A
        // character outside LETTERS leaves a blank space.
        const std::size_t letter = LETTERS.find(char(std::tolower(std::uint8_t(text[x / 4]))));
        const bool inGlyph = letter != LETTERS.npos && x % 4 < 3 && y >= 1 && y <= 5;
        // The top row is the highest octal digit and the left column its highest bit: y = 1 in
        // column 0 reads bit 14, y = 5 in column 2 reads bit 0.
        return inGlyph && (GLYPHS[letter] >> ((5 - y) * 3 + 2 - x % 4) & 1) ? colour : CLEAR;
    });
    return canvas.transformed({.scale = 2});
}

Canvas mounted(const Canvas& picture, std::string_view caption, int scale) {
    // With 1384 pixels of room, a picture 500 wide asked for at 4 is drawn at 2, and one 2000 wide
    // still at 1. The picture needs a width above 0, and `scale` must be at least 1 for
    // std::clamp.
    scale = std::clamp((SHEET_WIDTH - 2 * SPACING) / picture.width(), 1, scale);
    const Canvas text = label(caption, WHITE);
    const int width = picture.width() * scale, height = picture.height() * scale;
    Canvas card(std::max(width, text.width()), height + text.height());
    card.blit(text, 0, 0);
    card.fill(0, text.height(), width, height, MOUNT);
    card.blit(picture, 0, text.height(), {.scale = scale});
    return card;
}

// A name without its frame number.
std::string stemOf(const std::string& name) {
    // "walk12" gives "walk". A name of digits alone gives an empty stem, since npos + 1 wraps to
    // 0.
    return name.substr(0, name.find_last_not_of("0123456789") + 1);
}

std::string folderOf(const std::string& name) {
    return name.substr(0, name.rfind('/') + 1);
}

std::vector<std::string> chooseNames(const Library& library, const std::vector<std::string>& prefixes) {
    std::vector<std::string> chosen;
    for (Use use : {Use::Picture, Use::Part})
        for (const std::string& name : library.names(use))
            if (std::any_of(prefixes.begin(), prefixes.end(),
                            [&](const auto& start) { return name.starts_with(start); }))
                chosen.push_back(name);
    // The length puts "walk9" before "walk10", and the stable sort keeps the library's order among
    // names of equal length.
    const auto order = [](const std::string& name) { return std::tuple(folderOf(name), stemOf(name), name.size()); };
    std::stable_sort(chosen.begin(), chosen.end(), [&](const auto& a, const auto& b) { return order(a) < order(b); });
    return chosen;
}

// Lays cards out like words on a page.
class Flow {
public:
    void add(Canvas card) {
        // A card wider than a whole row is still placed, at the start of a new one, and widens the
        // sheet through _right.
        if (_x + card.width() + SPACING > SHEET_WIDTH)
            newRow();
        const int x = _x;
        _x += card.width() + SPACING;
        _right = std::max(_right, _x);
        _bottom = std::max(_bottom, _y + card.height() + SPACING);
        _cards.push_back({std::move(card), x, _y});
    }

    // _bottom lies below the lowest card so far, so calling this twice in a row leaves no extra
    // gap.
    void newRow() {
        _x = SPACING;
        _y = _bottom;
    }

    Canvas draw() const {
        Canvas sheet(_right, _bottom, BACKGROUND);
        for (const auto& [card, x, y] : _cards)
            sheet.blit(card, x, y);
        return sheet;
    }

private:
    std::vector<std::tuple<Canvas, int, int>> _cards;
    int _x = SPACING, _y = SPACING, _right = SPACING, _bottom = SPACING;
};

} // namespace

Canvas contactSheet(Library& library, const std::vector<std::string>& prefixes, int scale) {
    const std::vector<std::string> names = chooseNames(library, prefixes);
    if (names.empty())
        throw Error("no picture's name starts that way");
    Flow flow;
    std::string previous;
    for (const std::string& name : names) {
        const std::string folder = folderOf(name);
        // `previous` starts empty and names without a folder sort first, so an empty heading is
        // never drawn.
        if (folder != folderOf(previous)) {
            flow.newRow();
            flow.add(label(folder, HEADING));
            flow.newRow();
        }
        // A clip's later frames carry only their numbers, which keeps them close together.
        const bool laterFrame = stemOf(name) == stemOf(previous);
        flow.add(mounted(library.get(name), name.substr(laterFrame ? stemOf(name).size() : folder.size()), scale));
        previous = name;
    }
    return flow.draw();
}

} // namespace bake
