/*
 * Keeps each picture under its name as a finished canvas or as a recipe that get follows on first
 * demand. Files and painters fill the library first, then finish copies frames, runs the painters
 * and makes what is still unmade. A painter that asks for an unknown picture is stopped by Missing
 * and run again in a later round, so _justPainted and _paintedEarly record what it had already
 * added.
 */
#include "bake/Library.h"

#include "bake/Painter.h"

#include <algorithm>
#include <filesystem>

namespace bake {
namespace {

// Only an error once no painter is left that could make the picture.
struct Missing : Error {
    Missing(const Place& place, const std::string& name)
        : Error(place.describe() + ": unknown picture '" + name + "'") {}
};

} // namespace

Library::Library(const Palette& palette, std::string contentFolder)
    : _palette(palette), _contentFolder(std::move(contentFolder)) {}

Table Library::table(const std::string& path) const {
    return readTable(_contentFolder + "/" + path);
}

// The paths are relative to the content folder, so they can be passed to table. Directory
// iteration has no fixed order, hence the sort.
std::vector<std::string> Library::contentFiles(const std::string& folder, std::string_view ending) const {
    std::vector<std::string> paths;
    for (const auto& file : std::filesystem::recursive_directory_iterator(_contentFolder + "/" + folder))
        if (file.is_regular_file() && file.path().string().ends_with(ending))
            paths.push_back(file.path().lexically_relative(_contentFolder).string());
    std::sort(paths.begin(), paths.end());
    return paths;
}

const Canvas& Library::get(const std::string& name, const Place& askedAt) {
    const auto found = _entries.find(name);
    if (found == _entries.end())
        throw Missing(askedAt, name);
    // Map entries stay where they are when others are inserted, so this reference survives a
    // recipe that asks for more pictures.
    Entry& entry = found->second;
    if (!entry.canvas) {
        // If a needs b and b needs a, the second request for a arrives while its recipe is still
        // running, and ends here instead of recursing without end.
        if (entry.inProgress)
            askedAt.fail("'" + name + "' is made from itself");
        entry.inProgress = true;
        entry.canvas = entry.recipe();
    }
    return *entry.canvas;
}

// Only an empty result throws Missing; otherwise the caller gets copies of the frames known at
// this moment.
std::vector<Canvas> Library::frames(const std::string& prefix, const Place& place) {
    std::vector<Canvas> result;
    for (const std::string& name : _frameNames(prefix))
        result.push_back(get(name, place));
    if (result.empty())
        throw Missing(place, prefix + "<number>");
    return result;
}

// An unknown swap does not throw Missing, so the painter asking for it is not put off to a later
// round.
const Swap& Library::swap(const std::string& name, const Place& askedAt) const {
    const auto found = _swaps.find(name);
    if (found == _swaps.end())
        askedAt.fail("unknown swap '" + name + "'");
    return found->second;
}

void Library::add(const std::string& name, Canvas picture, const Place& place) {
    // The recipe is left empty because get never calls it once a canvas is there.
    _addPainted(name, {Use::Picture, place, {}, std::move(picture)});
}

void Library::addPart(const std::string& name, Canvas part, const Place& place) {
    _addPainted(name, {Use::Part, place, {}, std::move(part)});
}

void Library::define(const std::string& name, Use use, const Place& place, Recipe recipe) {
    _insert(name, {use, place, std::move(recipe)});
}

void Library::defineFrameCopies(const std::string& to, const std::string& from, const Place& place,
                                std::function<Canvas(const Canvas&)> change) {
    // Copying "walk" to "walk1" would turn walk2 into walk12, which is again a frame of "walk" and
    // would be copied as walk112, and so on without end.
    if (to.starts_with(from) && to.find_first_not_of("0123456789", from.size()) == to.npos)
        place.fail("the copies would be frames of '" + from + "' themselves");
    _frameCopies.push_back({to, from, place, std::move(change)});
}

void Library::defineSwap(const std::string& name, const Place& place, Swap swap) {
    if (!_swaps.emplace(name, std::move(swap)).second)
        place.fail("the swap '" + name + "' is already defined");
}

void Library::finish(std::vector<Painter> painters) {
    // Comes before the painters so that they can already use copies of the frames defined so far.
    _copyNewFrames();
    _runPainters(std::move(painters));
    for (const FrameCopies& copies : _frameCopies)
        if (copies.copied.empty())
            throw Missing(copies.place, copies.from + "<number>");
    // Asking for every entry follows the recipes that nobody has wanted yet, so their errors show
    // up here too.
    for (const auto& [name, entry] : _entries)
        if (get(name, entry.place).pixels().empty())
            entry.place.fail("'" + name + "' has no pixels");
}

std::vector<std::string> Library::names(Use use) const {
    std::vector<std::string> result;
    for (const auto& [name, entry] : _entries)
        if (entry.use == use)
            result.push_back(name);
    return result;
}

void Library::_insert(const std::string& name, Entry entry) {
    if (const auto found = _entries.find(name); found != _entries.end())
        entry.place.fail("'" + name + "' is already defined at " + found->second.place.describe());
    _entries.emplace(name, std::move(entry));
}

void Library::_addPainted(const std::string& name, Entry entry) {
    // A name left from a stopped run is already in _entries; the first canvas stays and the new
    // one is dropped. It is noted as just painted either way, so that a painter stopped twice can
    // add it a third time.
    if (!_paintedEarly.erase(name))
        _insert(name, std::move(entry));
    _justPainted.push_back(name);
}

std::vector<std::string> Library::_frameNames(const std::string& prefix) const {
    std::vector<std::string> result;
    // Names sharing a prefix are neighbours in the map, and upper_bound skips one that equals the
    // prefix and has no number.
    for (auto at = _entries.upper_bound(prefix); at != _entries.end() && at->first.starts_with(prefix); ++at)
        if (at->first.find_first_not_of("0123456789", prefix.size()) == std::string::npos)
            result.push_back(at->first);
    std::stable_sort(result.begin(), result.end(), [](const auto& a, const auto& b) { return a.size() < b.size(); });
    return result;
}

void Library::_copyNewFrames() {
    // Copies may be copied in their turn.
    for (std::size_t known = 0; known != _entries.size();) {
        // Passes repeat until one adds nothing. If b is copied to c by an earlier rule than a to
        // b, the first pass makes b1 from a1 and the second makes c1. `copied` keeps a source from
        // being defined twice by one rule.
        known = _entries.size();
        for (FrameCopies& copies : _frameCopies)
            for (const std::string& source : _frameNames(copies.from))
                if (copies.copied.insert(source).second)
                    define(copies.to + source.substr(copies.from.size()), Use::Picture, copies.place,
                           [this, source, change = copies.change] { return change(get(source)); });
    }
}

void Library::_runPainters(std::vector<Painter> waiting) {
    while (!waiting.empty()) {
        const std::size_t known = _entries.size();
        std::vector<Painter> stopped;
        std::string complaints;
        for (const Painter& painter : waiting) {
            _justPainted.clear();
            try {
                painter.paint(*this);
            } catch (const Missing& missing) {
                complaints += (stopped.empty() ? "" : "\n") + std::string(missing.what());
                stopped.push_back(painter);
                _paintedEarly.insert(_justPainted.begin(), _justPainted.end());
                // The exception may have left recipes halfway, and a flag still set would make the
                // next run look like a picture made from itself.
                for (auto& [name, entry] : _entries)
                    entry.inProgress = false;
            } catch (const std::logic_error& mistake) {
                // Mistakes such as the palette's std::invalid_argument carry no place, so the
                // painter's own is added.
                painter.origin.fail(mistake.what());
            }
            _copyNewFrames();
        }
        // When every painter stopped and no entry was added, another round would end the same way,
        // so all complaints are reported together.
        if (stopped.size() == waiting.size() && _entries.size() == known)
            throw Error(complaints);
        waiting = std::move(stopped);
    }
}

} // namespace bake
