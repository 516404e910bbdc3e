#include "bake/Output.h"

#include "bake/Atlas.h"

#include <SDL_image.h>
#include <filesystem>
#include <fstream>

namespace bake {
namespace {

// A picture this large is drawn once a frame at most, so it costs little to keep it off the battle's page.
constexpr int BACKDROP_AREA = 60'000;

void makeFolderFor(const std::string& path) {
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
}

void writeText(const std::string& text, const std::string& path) {
    makeFolderFor(path);
    if (!(std::ofstream(path) << text << std::flush))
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
    for (const std::string& name : library.names(Use::PICTURE)) {
        const NamedPicture picture{name, &library.get(name)};
        if (name.starts_with("launch/") || name.starts_with("fonts/"))
            writePng(*picture.canvas, folder + "/" + name + ".png");
        else
            groups[pageFor(picture, pageRules)].push_back(picture);
    }
    for (const auto& [group, pictures] : groups)
        for (const Page& page : packPages(group, pictures)) {
            writePng(page.image, folder + "/textures/" + page.name + ".png");
            writeText(page.index(), folder + "/textures/" + page.name + ".xml");
        }
    for (const auto& [path, text] : library.files())
        writeText(text, folder + "/" + path);
}

void writePng(const Canvas& canvas, const std::string& path) {
    makeFolderFor(path);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(canvas.pixels().data()), canvas.width(), canvas.height(),
                                           32, canvas.width() * int(sizeof(Color)), SDL_PIXELFORMAT_RGBA32);
    const bool written = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!written)
        throw Error(path + ": " + SDL_GetError());
}

} // namespace bake
