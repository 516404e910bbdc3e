/*
 * Reads atlas indexes, fonts and single pictures into maps by name. Only layout is read here: a
 * texture is a rectangle with a pointer to its page, and a page holds the path of its picture.
 * enqueue() collects files, and each loadNext() reads one of them, whether it succeeds or not.
 * Pages, textures and fonts sit in containers that do not move their elements when they grow, so
 * pointers to them last until clear().
 */
#include "engine/assets/AssetStore.h"

#include "engine/core/Files.h"
#include "engine/core/Trace.h"

#include <algorithm>
#include <filesystem>
#include <pugixml.hpp>

namespace fs = std::filesystem;

namespace {

// pugixml gives 0 for an attribute that is absent, so an incomplete row makes an empty or
// misplaced rectangle and not an error.
Texture readRegion(const Page& page, pugi::xml_node row) {
    return {&page, row.attribute("x").as_int(), row.attribute("y").as_int(), row.attribute("width").as_int(),
            row.attribute("height").as_int()};
}

// An index names its picture relative to itself: "textures/battle.xml" with "a.png" gives
// "textures/a.png".
std::string beside(const std::string& path, const char* fileName) {
    return fs::path(path).replace_filename(fileName).string();
}

} // namespace

AssetStore& AssetStore::get() {
    static AssetStore store;
    return store;
}

// Textures and glyphs point at pages, so they are dropped together. The report for missing names
// stays set.
void AssetStore::clear() {
    _queue.clear();
    _loaded = 0;
    _textures.clear();
    _fonts.clear();
    _pages.clear();
}

void AssetStore::enqueue(const std::string& folder) {
    std::vector<std::string> files;
    std::error_code absent;
    for (const auto& entry : fs::directory_iterator(folder, absent))
        if (entry.path().extension() == ".xml" || entry.path().extension() == ".fnt")
            files.push_back(entry.path().string());
    // Directory order is unspecified. Sorting fixes which of two files in the folder wins when
    // both define the same name: the later one.
    std::sort(files.begin(), files.end());
    _queue.insert(_queue.end(), files.begin(), files.end());
}

double AssetStore::loadNext(const Report& onError) {
    if (_loaded == _queue.size())
        return 1;
    const std::string& path = _queue[_loaded++];
    if (!(path.ends_with(".fnt") ? loadFont(path) : _loadAtlas(path)))
        onError("cannot read " + path);
    // Four queued files give 0.25, 0.5, 0.75 and 1. The count is not reset at the end, so queuing
    // four more continues at 5/8.
    return static_cast<double>(_loaded) / static_cast<double>(_queue.size());
}

bool AssetStore::loadPicture(const std::string& name, const std::string& path) {
    // A PNG's header gives its width and height as big-endian words at these offsets.
    constexpr std::size_t WIDTH_AT = 16, HEIGHT_AT = 20;
    const auto bytes = readFile(path);
    if (!bytes || bytes->size() < HEIGHT_AT + 4 || !bytes->starts_with("\x89PNG"))
        return false;
    const auto size = [&](std::size_t at) {
        // Only the low two bytes of each word are used, which covers sizes up to 65535: 04 and 00
        // give 4 << 8 | 0 = 1024. Without the casts, a byte from 0x80 up could be negative and
        // spoil the result.
        return static_cast<unsigned char>((*bytes)[at + 2]) << 8 | static_cast<unsigned char>((*bytes)[at + 3]);
    };
    _addTexture(name, {&_page(path), 0, 0, size(WIDTH_AT), size(HEIGHT_AT)});
    return true;
}

const Texture& AssetStore::texture(std::string_view name) {
    if (const auto found = _textures.find(name); found != _textures.end())
        return found->second;
    _reportMissing("texture", name);
    static const Texture nothing;
    return nothing;
}

const BitmapFont& AssetStore::font(std::string_view name) {
    if (const auto found = _fonts.find(name); found != _fonts.end())
        return found->second;
    _reportMissing("font", name);
    static const BitmapFont nothing;
    return nothing;
}

// Numbers are not padded: "walk" from 8 for 3 asks for walk8, walk9 and walk10. A missing one is
// reported and its place taken by the empty texture, so the list still has `count` entries.
std::vector<const Texture*> AssetStore::sequence(std::string_view prefix, int first, int count,
                                                 std::string_view suffix) {
    std::vector<const Texture*> frames;
    for (int number = first; number < first + count; ++number)
        frames.push_back(&texture(std::string(prefix).append(std::to_string(number)).append(suffix)));
    return frames;
}

// An unknown font is passed over without a report, unlike in font().
void AssetStore::setFontSmoothing(std::string_view name, bool smoothing) {
    if (const auto found = _fonts.find(name); found != _fonts.end())
        found->second.smoothing = smoothing;
}

bool AssetStore::_loadAtlas(const std::string& path) {
    pugi::xml_document document;
    if (!document.load_file(path.c_str()))
        return false;
    const pugi::xml_node atlas = document.child("atlas");
    Page& page = _page(beside(path, atlas.attribute("image").value()));
    for (const pugi::xml_node row : atlas.children("picture")) {
        const std::string name = row.attribute("name").value();
        const Texture texture = readRegion(page, row);
        if (name == "white") {
            // The middle keeps sampling away from the block's edges: x 10 and width 4 give 12. The
            // block is not stored as a texture, so texture("white") does not find it here.
            page.whiteX = texture.x + texture.width / 2;
            page.whiteY = texture.y + texture.height / 2;
        } else {
            _addTexture(name, texture);
        }
    }
    // A document without an atlas element gives a null node, whose loop runs zero times, and fails
    // here. When only the picture is absent, the textures read above remain stored.
    return atlas && fs::is_regular_file(page.path);
}

bool AssetStore::loadFont(const std::string& path) {
    pugi::xml_document document;
    if (!document.load_file(path.c_str()))
        return false;
    const pugi::xml_node root = document.child("font");
    const Page& page = _page(beside(path, root.child("pages").child("page").attribute("file").value()));
    // The font is named after its file, "title.fnt" becoming "title". Loading it again fills the
    // same entry, so references to it hold and its smoothing is kept.
    BitmapFont& font = _fonts[fs::path(path).stem().string()];
    font.lineHeight = root.child("common").attribute("lineHeight").as_int();
    // Code 0 is refused because BitmapFont::glyph() returns that slot for characters outside the
    // table, so it must stay empty.
    for (const pugi::xml_node row : root.child("chars").children("char"))
        if (const unsigned code = row.attribute("id").as_uint(); code > 0 && code < font.glyphs.size())
            font.glyphs[code] = {readRegion(page, row), row.attribute("xoffset").as_int(),
                                 row.attribute("yoffset").as_int(), row.attribute("xadvance").as_int()};
    return root && fs::is_regular_file(page.path);
}

// Files that name the same path share one page. The deque matters: a vector would move its pages
// as it grew and break the pointers in textures.
Page& AssetStore::_page(const std::string& path) {
    for (Page& page : _pages)
        if (page.path == path)
            return page;
    return _pages.emplace_back(Page{path});
}

void AssetStore::_addTexture(const std::string& name, Texture texture) {
    auto& [key, stored] = *_textures.insert_or_assign(name, texture).first;
    // The view must point at the map's own key, which lives as long as the entry; the caller's
    // string may be a temporary.
    stored.name = key;
}

void AssetStore::_reportMissing(std::string_view kind, std::string_view name) const {
    const std::string line = "Missing " + std::string(kind) + ": " + std::string(name);
    if (_missingReport)
        _missingReport(line);
    else
        trace(line);
}
