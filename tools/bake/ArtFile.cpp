/*
 * Turns the lines of an art table into definitions in a Library. readArt walks the table from the
 * top: a swap or copy takes one line, and anything else goes to readBlock, which picks a reader
 * from BLOCKS and reports how many lines it used. Grids are read at once, but compositions and
 * copies are stored as functions that look up their sources when the library calls them. Those
 * functions hold a reference to the library, which must outlive them, and copies of their lines.
 * Whatever is malformed ends in fail() on the line concerned.
 */
#include "bake/ArtFile.h"

#include <algorithm>

namespace bake {
namespace {

// The colour has to be the last word of its line, since the count must be exactly index + 1.
Colour readColour(const Line& line, std::size_t index, const Palette& palette) {
    line.expectWords(index + 1);
    if (line.word(index).size() != 1)
        line.fail("expected one colour, found '" + line.word(index) + "'");
    return palette.read(line.word(index)[0], line);
}

// Wraps a finished grid as a function, the form that define() takes. The function owns the grid
// and hands out a copy when called.
void defineGrid(const std::string& name, Use use, const Line& head, Canvas grid, Library& library) {
    library.define(name, use, head.place, [grid = std::move(grid)] { return grid; });
}

// A single picture has one word to a row, which is checked on the first row; that leaves one grid
// to take. The body must not be empty, as readBlock makes sure.
void readPicture(const Line& head, Lines body, Use use, Library& library) {
    head.expectWords(2);
    body.front().expectWords(1);
    defineGrid(head.word(1), use, head, library.palette().readGrids(body).front(), library);
}

// The head gives a name and the number of the first frame. Blank lines split the body into strips,
// a strip may hold several frames, and the numbering runs on from one strip to the next.
void readFrames(const Line& head, Lines body, Use use, Library& library) {
    head.expectWords(3);
    int number = head.integer(2);
    std::optional<std::pair<int, int>> firstSize;
    for (auto strip = body.begin(); strip != body.end();) {
        // The search starts one line on, because the first line of a later strip is itself marked
        // as following a blank.
        const auto end = std::find_if(strip + 1, body.end(), [](const Line& line) { return line.afterBlank; });
        for (Canvas& frame : library.palette().readGrids({strip, end})) {
            const std::pair size(frame.width(), frame.height());
            // The first frame has nothing to match yet, so value_or compares it with itself.
            if (size != firstSize.value_or(size))
                strip->fail("frame " + std::to_string(number) + " differs in size from the first");
            firstSize = size;
            // Numbers are padded to the width written in the head: 08 gives 08, 09, 10, whereas 8
            // gives 8, 9, 10.
            std::string digits = std::to_string(number++);
            while (digits.size() < head.word(2).size())
                digits = "0" + digits;
            defineGrid(head.word(1) + digits, use, head, std::move(frame), library);
        }
        strip = end;
    }
}

void followStep(const Line& step, Canvas& canvas, Library& library) {
    const std::string& verb = step.word(0);
    if (verb == "put")
        canvas.blit(library.get(step.word(1), step.place), step.integer(2), step.integer(3),
                    readLook(step, 4, library));
    else if (verb == "fill")
        canvas.fill(step.integer(1), step.integer(2), step.integer(3), step.integer(4),
                    readColour(step, 5, library.palette()));
    else if (verb == "outline")
        canvas.outline(readColour(step, 1, library.palette()));
    else
        step.fail("unknown step '" + verb + "'");
}

// The steps are copied into a table of their own, because the body merely points into the caller's
// lines and the function runs later. An empty list of steps is allowed and gives a clear picture.
void readComposition(const Line& head, Lines body, Use use, Library& library) {
    head.expectWords(4);
    const int width = head.integer(2), height = head.integer(3);
    if (width < 1 || height < 1)
        head.fail("a picture is at least 1 by 1");
    library.define(head.word(1), use, head.place, [width, height, steps = Table(body.begin(), body.end()), &library] {
        Canvas canvas(width, height);
        for (const Line& step : steps)
            followStep(step, canvas, library);
        return canvas;
    });
}

// Pairs start at the third word, after the keyword and the name. G=Z is three characters with the
// equals sign in the middle, and adds the pair (G, Z).
void readSwap(const Line& line, Library& library) {
    Swap swap;
    for (std::size_t i = 2; i < line.words.size(); ++i) {
        const std::string& pair = line.words[i];
        if (pair.size() != 3 || pair[1] != '=')
            line.fail("expected a pair of colours such as G=Z, found '" + pair + "'");
        swap.pairs.emplace_back(library.palette().read(pair[0], line), library.palette().read(pair[2], line));
    }
    library.defineSwap(line.word(1), line.place, std::move(swap));
}

// The form is keyword, new name, source name, options. The options are read when the copy is made,
// so a mistake in them is reported then and not while the table is being read.
void readCopy(const Line& line, Library& library) {
    const auto change = [line, &library](const Canvas& source) {
        return source.transformed(readLook(line, 3, library));
    };
    if (line.word(0) == "copyframes")
        library.defineFrameCopies(line.word(1), line.word(2), line.place, change);
    else
        library.define(line.word(1), line.word(0) == "copypart" ? Use::Part : Use::Picture, line.place,
                       [line, change, &library] { return change(library.get(line.word(2), line.place)); });
}

// Ties a keyword to its reader. Picture and part variants share a reader and differ in the use
// that is passed on.
struct Block {
    std::string_view keyword;
    void (*read)(const Line& head, Lines body, Use use, Library& library);
    Use use;
};

constexpr Block BLOCKS[] = {
    {"picture", readPicture, Use::Picture},     {"part", readPicture, Use::Part},
    {"frames", readFrames, Use::Picture},       {"partframes", readFrames, Use::Part},
    {"compose", readComposition, Use::Picture}, {"composepart", readComposition, Use::Part},
};

// Reads the block that the lines open with, and returns how many of them it took.
std::size_t readBlock(Lines lines, Library& library) {
    const Line& head = lines.front();
    const Block* block = std::find_if(std::begin(BLOCKS), std::end(BLOCKS),
                                      [&](const Block& known) { return known.keyword == head.word(0); });
    if (block == std::end(BLOCKS))
        head.fail("unknown keyword '" + head.word(0) + "'");
    const Lines body = blockBody(lines);
    // The grid readers take body.front() or start from the first line, so they rely on this check.
    // A composition may have no steps.
    if (body.empty() && block->read != readComposition)
        head.fail("the grid is empty");
    block->read(head, body, block->use, library);
    // The two extra lines are the head and the one that closes the block: 16 rows take 18 lines.
    return body.size() + 2;
}

} // namespace

void readArt(const Table& table, Library& library) {
    for (Lines rest = table; !rest.empty();) {
        const std::string& keyword = rest.front().word(0);
        std::size_t taken = 1;
        if (keyword == "swap")
            readSwap(rest.front(), library);
        else if (keyword == "copy" || keyword == "copypart" || keyword == "copyframes")
            readCopy(rest.front(), library);
        else
            taken = readBlock(rest, library);
        rest = rest.subspan(taken);
    }
}

// Options may come in any order, as the order in which they take effect is fixed by
// Canvas::transformed. Repeating flipx does not flip back, and the last rotation or scale wins.
// rot270 gives 270 / 90 = 3 turns.
Look readLook(const Line& line, std::size_t first, const Library& library) {
    Look look;
    for (std::size_t i = first; i < line.words.size(); ++i) {
        const std::string& option = line.words[i];
        // Without an equals sign, find gives npos and npos + 1 wraps to 0, so value is the whole
        // word; the branches that use it all require the sign.
        const std::string value = option.substr(option.find('=') + 1);
        if (option == "flipx")
            look.flipX = true;
        else if (option == "flipy")
            look.flipY = true;
        else if (option == "rot90" || option == "rot180" || option == "rot270")
            look.turns = line.toInteger(option.substr(3)) / 90;
        else if (option.starts_with("swap=")) {
            // Several swaps on one line are joined in the order written.
            const auto& pairs = library.swap(value, line.place).pairs;
            look.swap.pairs.insert(look.swap.pairs.end(), pairs.begin(), pairs.end());
        } else if (option.starts_with("scale="))
            look.scale = line.toInteger(value);
        else if (option.starts_with("opacity="))
            look.opacity = line.toReal(value);
        else
            line.fail("unknown option '" + option + "'");
    }
    if (look.scale < 1)
        line.fail("a scale is at least 1");
    return look;
}

} // namespace bake
