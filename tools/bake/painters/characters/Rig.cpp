/*
 * Fills a Rig with clips and outfits from the lines of a table. Rig::read goes through the lines
 * in order and hands each heading to beginClip or beginOutfit, which enters a new item in the
 * rig's maps. The lines under a heading go to addToClip or addToOutfit until the next heading. A
 * "like" option starts an item as a copy of an earlier one, so models must come before their
 * copies.
 */
#include "bake/painters/characters/Rig.h"

namespace bake {
namespace {

Clip& beginClip(Rig& rig, const Line& line) {
    // Words 1 to 4 are the name, frame count, width and height, so options start at word 5.
    Clip clip{RigLine(line, 5, {"flipx", "flipy", "swap", "like"}),
              line.integer(2),
              line.integer(3),
              line.integer(4),
              {},
              {}};
    if (clip.heading.has("like")) {
        const auto model = rig.clips.find(clip.heading.text("like"));
        if (model == rig.clips.end())
            line.fail("no earlier clip is called " + clip.heading.text("like"));
        // Only joints and layers are copied, not the model's heading options or size. Later
        // "joint" lines replace a copied joint of the same name, while new layers are added after
        // the copied ones.
        clip.joints = model->second.joints;
        clip.layers = model->second.layers;
    }
    const auto [entry, added] = rig.clips.emplace(line.word(1), std::move(clip));
    if (!added)
        line.fail("there is already a clip called " + line.word(1));
    return entry->second;
}

Outfit& beginOutfit(Rig& rig, const Line& line) {
    Outfit outfit;
    if (const RigLine heading(line, 2, {"like"}); heading.has("like")) {
        const auto model = rig.outfits.find(heading.text("like"));
        if (model == rig.outfits.end())
            line.fail("no earlier outfit is called " + heading.text("like"));
        outfit = model->second;
    }
    // A copied model may bring its own use, so it is cleared and then set from this line's keyword
    // alone.
    outfit.use.reset();
    if (line.word(0) != "outfit")
        outfit.use = line.word(0) == "figure" ? Use::Picture : Use::Part;
    const auto [entry, added] = rig.outfits.emplace(line.word(1), std::move(outfit));
    if (!added)
        line.fail("there is already an outfit called " + line.word(1));
    return entry->second;
}

void addToClip(Clip& clip, const Line& line) {
    const std::string& keyword = line.word(0);
    if (keyword == "joint")
        clip.joints.insert_or_assign(line.word(1), RigLine(line, 2, {"x", "y"}));
    else if (keyword == "put" || keyword == "under")
        clip.layers.push_back(RigLine(line, 2,
                                      {"on", "x", "y", "frames", "flipx", "flipy", "turns", "swap", "bare", "plain",
                                       "mirror", "width", "height", "swing", "side", "lit"}));
    else if (keyword == "flame")
        clip.layers.push_back(RigLine(line, 1, {"on", "x", "y", "frames", "width", "height", "flipy", "swap"}));
    else
        line.fail("a clip has no " + keyword);
}

void addRoles(Outfit& outfit, const Line& line) {
    for (std::size_t index = 1; index < line.words.size(); ++index) {
        const std::string& word = line.words[index];
        const auto equals = word.find('=');
        // Without an equals sign the word serves as both role and clip: "walk" plays the clip
        // walk, and "walk=stroll" plays stroll. The clip is not looked up here, so it may be read
        // later.
        const std::string clip = equals == std::string::npos ? word : word.substr(equals + 1);
        outfit.roles[word.substr(0, equals)] = {clip, line.place};
    }
}

void addToOutfit(Outfit& outfit, const Line& line) {
    const std::string& keyword = line.word(0);
    if (keyword == "wear")
        outfit.slots[line.word(1)].push_back(RigLine(line, 3, {"x", "y", "swap", "only", "hide", "bare", "plain"}));
    else if (keyword == "dye")
        outfit.dyes.insert_or_assign(line.word(1), RigLine(line, 3, {}));
    else if (keyword == "shift")
        outfit.shifts.insert_or_assign(line.word(1), RigLine(line, 2, {"x", "y"}));
    else if (keyword == "skin")
        outfit.skin = RigLine(line, 2, {});
    else if (keyword == "opacity")
        outfit.opacity = RigLine(line, 2, {"except"});
    else if (keyword == "plays")
        addRoles(outfit, line);
    else
        line.fail("an outfit has no " + keyword);
}

} // namespace

void Rig::read(const Table& table) {
    // At most one of these is set, and it shows where the next line belongs. They point into
    // std::map entries, which stay in place as more are added.
    Clip* clip = nullptr;
    Outfit* outfit = nullptr;
    for (const Line& line : table) {
        const std::string& keyword = line.word(0);
        if (keyword == "clip") {
            clip = &beginClip(*this, line);
            outfit = nullptr;
        } else if (keyword == "outfit" || keyword == "figure" || keyword == "extra") {
            outfit = &beginOutfit(*this, line);
            clip = nullptr;
        } else if (clip) {
            addToClip(*clip, line);
        } else if (outfit) {
            addToOutfit(*outfit, line);
        } else {
            line.fail("expected a clip, an outfit or a figure");
        }
    }
}

} // namespace bake
