#pragma once

// Everything drawn so far, by name: pictures, which the game gets, and parts, which only go into other pictures.
// Anything may be built from anything else, whichever file or painter comes first.

#include "bake/Palette.h"

#include <functional>
#include <map>
#include <set>

namespace bake {

struct Painter;

enum class Use { Picture, Part };

class Library {
public:
    using Recipe = std::function<Canvas()>;

    explicit Library(const Palette& palette, std::string contentFolder = {});
    Library(const Library&) = delete;

    const Palette& palette() const { return _palette; }
    // Paths start inside content/, as in "art/characters/poses.txt".
    Table table(const std::string& path) const;
    // The files with this ending in and below a folder of content/, sorted.
    std::vector<std::string> contentFiles(const std::string& folder, std::string_view ending) const;

    // A part or a picture. If another painter has yet to make it, the calling painter is stopped and run again later.
    const Canvas& get(const std::string& name, const Place& place = Place::ofCaller());
    // All that are named `prefix` and a number, in the numbers' order.
    std::vector<Canvas> frames(const std::string& prefix, const Place& place = Place::ofCaller());
    // Certain for what .art files name; another painter's work may be still to come.
    bool has(const std::string& name) const { return _entries.contains(name); }
    const Swap& swap(const std::string& name, const Place& place = Place::ofCaller()) const;

    void add(const std::string& name, Canvas picture, const Place& place = Place::ofCaller());
    void addPart(const std::string& name, Canvas part, const Place& place = Place::ofCaller());
    // A text to be written among the assets, such as a font's index "fonts/tinyfont.fnt".
    void addFile(const std::string& path, std::string text) { _files[path] = std::move(text); }

    // The recipe is followed once, when the picture is first wanted.
    void define(const std::string& name, Use use, const Place& place, Recipe recipe);
    // For every frame named `from` and a number, defines one named `to` and that number.
    void defineFrameCopies(const std::string& to, const std::string& from, const Place& place,
                           std::function<Canvas(const Canvas&)> change);
    void defineSwap(const std::string& name, const Place& place, Swap swap);
    // Runs the painters and follows every recipe.
    void finish(std::vector<Painter> painters);

    std::vector<std::string> names(Use use) const;
    const std::map<std::string, std::string>& files() const { return _files; }

private:
    struct Entry {
        Use use;
        Place place;
        Recipe recipe;
        std::optional<Canvas> canvas;
        bool inProgress = false;
    };
    struct FrameCopies {
        std::string to, from;
        Place place;
        std::function<Canvas(const Canvas&)> change;
        std::set<std::string> copied;
    };

    void _insert(const std::string& name, Entry entry);
    void _addPainted(const std::string& name, Entry entry);
    std::vector<std::string> _frameNames(const std::string& prefix) const;
    void _copyNewFrames();
    void _runPainters(std::vector<Painter> waiting);

    Palette _palette;
    std::string _contentFolder;
    std::map<std::string, Entry> _entries;
    std::map<std::string, Swap> _swaps;
    std::map<std::string, std::string> _files;
    std::vector<FrameCopies> _frameCopies;
    // What the running painter has added, and what painters added before they were stopped and will add again.
    std::vector<std::string> _justPainted;
    std::set<std::string> _paintedEarly;
};

} // namespace bake
