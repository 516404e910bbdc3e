#pragma once

#include "engine/assets/BitmapFont.h"

#include <deque>
#include <functional>
#include <map>
#include <vector>

// Every texture and font of the game, by name. Folders are queued and then loaded file by file, so that the launch
// screen can show progress.
class AssetStore {
public:
    using Report = std::function<void(const std::string&)>;

    static AssetStore& get();

    // Forgets everything; nothing that shows a texture may be left.
    void clear();
    // Queues the folder's atlas indexes (.xml) and fonts (.fnt).
    void enqueue(const std::string& folder);
    // Loads one queued file and returns the share that is done, 1 at the end.
    double loadNext(const Report& onError);
    // Loads a whole PNG file as one texture; false when it is not there.
    bool loadPicture(const std::string& name, const std::string& path);
    // Loads one font ahead of the queue.
    bool loadFont(const std::string& path);

    // An unknown name is reported and gives a texture or font that draws nothing.
    const Texture& texture(std::string_view name);
    const BitmapFont& font(std::string_view name);
    // The textures named `prefix` + n + `suffix` for `count` numbers from `first`.
    std::vector<const Texture*> sequence(std::string_view prefix, int first, int count, std::string_view suffix = "");

    bool hasTexture(std::string_view name) const { return _textures.contains(name); }
    const std::deque<Page>& pages() const { return _pages; }
    const std::map<std::string, Texture, std::less<>>& textures() const { return _textures; }

    void setFontSmoothing(std::string_view name, bool smoothing);
    // Takes the place of the trace line for a missing texture or font.
    void setMissingReport(Report report) { _missingReport = std::move(report); }

private:
    bool _loadAtlas(const std::string& path);
    Page& _page(const std::string& path);
    void _addTexture(const std::string& name, Texture texture);
    void _reportMissing(std::string_view kind, std::string_view name) const;

    std::vector<std::string> _queue;
    std::size_t _loaded = 0;
    std::deque<Page> _pages;
    std::map<std::string, Texture, std::less<>> _textures;
    std::map<std::string, BitmapFont, std::less<>> _fonts;
    Report _missingReport;
};
