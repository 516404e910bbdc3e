/*
 * Builds a face by running through a font's table from top to bottom, and writes text with it. The
 * order of the lines counts: an effect changes the glyphs read so far and none that follow.
 */
#include "bake/fonts/Face.h"

namespace bake {
namespace {

// The header's second word after "glyphs" lists the characters in the order of their grids, and
// the first is the rise they share. A character that the face already has gets the new glyph.
void readGlyphs(Face& face, const Line& header, const std::vector<Canvas>& grids) {
    const std::string& characters = header.word(2);
    if (grids.size() != characters.size())
        header.fail(std::to_string(characters.size()) + " characters have " + std::to_string(grids.size()) + " grids");
    for (std::size_t i = 0; i < grids.size(); ++i)
        face.glyphs[characters[i]] = {.image = grids[i], .rise = header.integer(1), .width = grids[i].width()};
}

} // namespace

Face readFace(const Library& library, const std::string& name) {
    const std::string path = "fonts/" + name + ".font";
    const Table table = library.table(path);
    Face face;
    for (auto line = table.begin(); line != table.end(); ++line) {
        const std::string& keyword = line->word(0);
        if (keyword == "glyphs") {
            const Lines rows = blockBody({line, table.end()});
            readGlyphs(face, *line, library.palette().readGrids(rows));
            // Moves from the header to the block's "end", and the loop's own step then passes it:
            // three rows move it by four.
            line += std::ssize(rows) + 1;
        } else if (keyword == "from") {
            // Replaces the whole face, so anything set above this line is lost.
            face = readFace(library, line->word(1));
        } else if (keyword == "line") {
            face.lineHeight = line->integer(1);
            face.base = line->integer(2);
        } else if (keyword == "space") {
            face.space = line->integer(1);
        } else if (keyword == "gap") {
            face.gap = line->integer(1);
        } else {
            applyEffect(face, *line, library.palette());
        }
    }
    // Every printable ASCII character but the space must have a glyph, because writeText looks
    // them up with at(), which throws on a missing one.
    for (char character = '!'; character <= '~'; ++character)
        if (!face.glyphs.contains(character))
            throw Error(path + ": no glyph for " + character);
    return face;
}

int writeText(Canvas& canvas, const Face& face, std::string_view text, int x, int y) {
    // A space is a whole step and gets no gap, but each glyph does, the last one included. With
    // glyphs 5 wide, a gap of 1 and a space of 4, "A B" measures 6 + 4 + 6 = 16.
    int pen = 0;
    for (const char character : text) {
        if (character == ' ') {
            pen += face.space;
            continue;
        }
        const Glyph& glyph = face.glyphs.at(character);
        canvas.blit(glyph.image, x + pen + glyph.left, y + face.base - glyph.rise);
        pen += glyph.width + face.gap;
    }
    return pen;
}

int textWidth(const Face& face, std::string_view text) {
    // Runs the real drawing code on a throwaway canvas, so that the measured width cannot differ
    // from the written one.
    Canvas nowhere;
    return writeText(nowhere, face, text, 0, 0);
}

} // namespace bake
