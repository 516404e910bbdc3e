#include "bake/fonts/Face.h"

#include <algorithm>

namespace bake {
namespace {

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
            const auto end = std::find_if(line, table.end(), [](const Line& row) { return row.word(0) == "end"; });
            if (end == table.end())
                line->fail("these glyphs have no \"end\"");
            readGlyphs(face, *line, library.palette().readGrids({line + 1, end}));
            line = end;
        } else if (keyword == "from") {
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
    for (char character = '!'; character <= '~'; ++character)
        if (!face.glyphs.contains(character))
            throw Error(path + ": no glyph for " + character);
    return face;
}

} // namespace bake
