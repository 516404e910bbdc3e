// Bakes every frame of every clip that the figures in content/art/characters/ play.

#include "bake/Painter.h"
#include "bake/painters/characters/Puppet.h"

namespace bake {
namespace {

void paintFigure(Library& library, const Rig& rig, const std::string& name, const Outfit& outfit) {
    for (const auto& [kind, role] : outfit.roles) {
        // A role names its clip by text, so the match is checked here, and the role's own line is
        // blamed if there is none.
        const auto clip = rig.clips.find(role.clip);
        if (clip == rig.clips.end())
            role.place.fail("no clip is called " + role.clip);
        // Frames are numbered from 1 in names but from 0 for posePuppet: frame 0 of "walk" for
        // "goblin" becomes "characters/goblin-walk1".
        const std::string prefix = "characters/" + name + "-" + kind;
        for (int frame = 0; frame < clip->second.frames; ++frame) {
            const Canvas pose = posePuppet(library, outfit, clip->second, frame);
            if (outfit.use == Use::Picture)
                library.add(prefix + std::to_string(frame + 1), pose);
            else
                library.addPart(prefix + std::to_string(frame + 1), pose);
        }
    }
}

void paintCharacters(Library& library) {
    Rig rig;
    // All rig files go into one Rig before anything is painted, so an outfit can play a clip from
    // another file.
    for (const std::string& path : library.contentFiles("art/characters", ".rig"))
        rig.read(library.table(path));
    // An outfit without a use gets no pictures of its own.
    for (const auto& [name, outfit] : rig.outfits)
        if (outfit.use)
            paintFigure(library, rig, name, outfit);
}

const RegisterPainter CHARACTERS(paintCharacters);

} // namespace
} // namespace bake
