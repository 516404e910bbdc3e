// Bakes content/art and content/fonts into the game's atlases and fonts, or into contact sheets.

#include "bake/ArtFile.h"
#include "bake/ContactSheet.h"
#include "bake/Output.h"
#include "bake/Painter.h"

#include <cstdio>

namespace bake {
namespace {

constexpr const char* USAGE = "usage: bake --assets FOLDER\n"
                              "       bake --sheets FOLDER [--scale N]\n"
                              "       bake --sheet PREFIX... [--scale N] --out FILE.png";
constexpr int DEFAULT_SCALE = 3;

// Each option with the words that follow it.
using Options = std::map<std::string, std::vector<std::string>>;

// A word that starts with "--" becomes the current option and is entered at once, so it is present
// even if no words follow. "--sheet a b --out c.png" gives "--sheet" two words and "--out" one. An
// option given twice gathers the words of both.
Options readOptions(std::span<char*> arguments) {
    Options options;
    std::string option;
    for (const std::string argument : arguments)
        if (argument.starts_with("--"))
            options[option = argument];
        else
            options[option].push_back(argument);
    return options;
}

// Refuses an option that is missing or has no word or several. The reference points into the
// options, which must outlive it.
const std::string& valueOf(const Options& options, const std::string& option) {
    const auto found = options.find(option);
    if (found == options.end() || found->second.size() != 1)
        throw Error(USAGE);
    return found->second.front();
}

void writeGroupSheets(Library& library, const std::string& folder, int scale) {
    std::map<std::string, std::vector<std::string>> groups;
    for (const std::string& name : library.names(Use::Picture)) {
        // The text before the first slash names the sheet, so "icons/star" goes to "icons.png".
        const std::size_t slash = name.find('/');
        groups[slash == name.npos ? "ungrouped" : name.substr(0, slash)].push_back(name);
    }
    for (const auto& [group, names] : groups)
        writePng(contactSheet(library, names, scale), folder + "/" + group + ".png");
}

void run(const Options& options) {
    // atoi gives 0 for a word that is no number, which the check below turns away together with
    // zero and negative scales.
    const int scale = options.contains("--scale") ? std::atoi(valueOf(options, "--scale").c_str()) : DEFAULT_SCALE;
    if (scale < 1)
        throw Error(USAGE);

    Library library(Palette(readTable(CONTENT_FOLDER "/art/palette.txt")), CONTENT_FOLDER);
    // The art files go in before the painters are handed over, because painters look up drawn
    // parts by name.
    for (const std::string& path : library.contentFiles("art", ".art"))
        readArt(library.table(path), library);
    // Painters enrol themselves through static RegisterPainter objects, so a new one needs no
    // change here.
    library.finish(registeredPainters());

    // "--sheet" comes before "--sheets", and either one before "--assets". With none of them,
    // valueOf misses "--assets" and fails with the usage.
    if (options.contains("--sheet"))
        writePng(contactSheet(library, options.at("--sheet"), scale), valueOf(options, "--out"));
    else if (options.contains("--sheets"))
        writeGroupSheets(library, valueOf(options, "--sheets"), scale);
    else
        writeAssets(library, library.table("art/pages.txt"), valueOf(options, "--assets"));
}

} // namespace
} // namespace bake

int main(int count, char** arguments) {
    try {
        // Leaves out the program's own name. Errors from any stage end up in the handler below,
        // which prints their text and returns 1.
        bake::run(bake::readOptions({arguments + 1, arguments + count}));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
