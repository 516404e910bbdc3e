/*
 * Sorts the library's pictures into texture pages or files of their own and writes them with the
 * library's texts. The old output folders are removed first, so anything put there must be written
 * afterwards.
 */
#include "bake/Output.h"

#include "bake/Atlas.h"
#include "bake/Png.h"

#include <filesystem>
#include <fstream>

namespace bake {
namespace {

// A picture this large is drawn once a frame at most, so it costs little to keep it off the battle's page.
constexpr int BACKDROP_AREA = 60'000;

void writeFile(const std::string& bytes, const std::string& path) {
    // Making the path absolute gives even a bare file name a parent folder to create.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    // The flush makes a failed write show in the stream's state before it is tested.
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush))
        throw Error(path + ": cannot be written");
}

std::string pageFor(const NamedPicture& picture, const Table& rules) {
    for (const Line& rule : rules)
        for (std::size_t i = 1; i < rule.words.size(); ++i)
            if (picture.name.starts_with(rule.words[i]))
                return rule.word(0);
    return picture.canvas->pixels().size() >= BACKDROP_AREA ? "backdrops" : "battle";
}

} // namespace

void writeAssets(Library& library, const Table& pageRules, const std::string& folder) {
    for (const char* owned : {"/textures", "/fonts", "/launch"})
        std::filesystem::remove_all(folder + owned);

    // The battle's page is written even when empty, for its white block.
    std::map<std::string, std::vector<NamedPicture>> groups{{"battle", {}}};
    for (const std::string& name : library.names(Use::Picture)) {
        // Holds a pointer to the library's own canvas, so the library must outlive the groups.
        const NamedPicture picture{name, &library.get(name)};
        if (name.starts_with("launch/") || name.starts_with("fonts/"))
            writePng(*picture.canvas, folder + "/" + name + ".png");
        else
            groups[pageFor(picture, pageRules)].push_back(picture);
    }
    for (const auto& [group, pictures] : groups)
        for (const Page& page : packPages(group, pictures)) {
            writePng(page.image, folder + "/textures/" + page.name + ".png");
            writeFile(page.index(), folder + "/textures/" + page.name + ".xml");
        }
    for (const auto& [path, text] : library.files())
        writeFile(text, folder + "/" + path);
}

void writePng(const Canvas& canvas, const std::string& path) {
    writeFile(encodePng(canvas), path);
}

} // namespace bake
