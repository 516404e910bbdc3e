/*
 * Reads the action scripts of levels, tutorials and cutscenes out of XML rows. An exported reader
 * hands its row to readActions, which goes to the row's "actionlist" child and passes a per-action
 * reader to its "action" rows. That reader matches the row's "type" against a word table to choose
 * the kind, then fills in the fields without regard to the kind chosen. An unrecognised word
 * therefore still yields an action, of kind Unknown, and it is left to the user of the script to
 * deal with it.
 */
#include "data/Scripts.h"

#include "data/BattleWords.h"
#include "data/XmlRow.h"

namespace Global {
namespace {

// Words must match exactly, case included, and the first match wins. Callers have to spell out
// Kind, because it can't be deduced from a nested braced list. The enum passed in needs an Unknown
// member for the fallback.
template <class Kind>
Kind kindOf(const XmlRow& row, std::initializer_list<std::pair<std::string_view, Kind>> kinds) {
    const std::string type = row.text("type");
    for (const auto& [word, kind] : kinds)
        if (word == type)
            return kind;
    return Kind::Unknown;
}

// A result of 0 becomes 1, so a script can't ask for a count or scale of 0. Negative numbers pass
// through unchanged.
int integerOrOne(const XmlRow& row, const char* name) {
    const int number = row.integer(name);
    return number != 0 ? number : 1;
}

// preDelayIsRange looks at the list, not at the pair, because the pair can't tell the two
// spellings apart: "5" and "5,0" both read as 5 and 0, but only the second has two items and
// counts as a range.
LevelAction readLevelAction(const XmlRow& row) {
    using enum LevelAction::Kind;
    return {.kind = kindOf<LevelAction::Kind>(row, {{SCRIPT_DELAY, Delay},
                                                    {SCRIPT_ENEMY, Enemy},
                                                    {SCRIPT_MIXEDWAVE, MixedWave},
                                                    {SCRIPT_REPEAT, Repeat},
                                                    {SCRIPT_RANDOMINFINITE, RandomInfinite},
                                                    {SCRIPT_WAITCLEAR, WaitClear},
                                                    {SCRIPT_TUTORIAL, Tutorial},
                                                    {SCRIPT_FAIRY, Fairy},
                                                    {SCRIPT_BOSSWARNING, BossWarning}}),
            .type = row.text("type"),
            .value = row.real("value"),
            .name = row.text("name"),
            .count = integerOrOne(row, "count"),
            .types = row.list("types"),
            .preDelay = row.intPair("predelay"),
            .preDelayIsRange = row.list("predelay").size() > 1,
            .side = row.text("side"),
            .speedUp = row.integer("speedup")};
}

// An image without an "image" attribute uses its "name" as the texture too. Visibility is read
// through denied, so an image is visible unless the row says otherwise.
TutorialAction readTutorialAction(const XmlRow& row) {
    using enum TutorialAction::Kind;
    return {.kind = kindOf<TutorialAction::Kind>(row, {{"addimage", AddImage},
                                                       {"removeimage", RemoveImage},
                                                       {"moveimage", MoveImage},
                                                       {"rotateimage", RotateImage},
                                                       {"flashimage", FlashImage},
                                                       {"showimage", ShowImage},
                                                       {"hideimage", HideImage},
                                                       {"text", Text},
                                                       {"wait", Wait}}),
            .type = row.text("type"),
            .name = row.text("name"),
            .image = row.text(row.has("image") ? "image" : "name"),
            .scale = integerOrOne(row, "scale"),
            .info = row.text("info"),
            .xp = row.integer("xp"),
            .yp = row.integer("yp"),
            .rot = row.real("rot"),
            .centerPivot = row.flag("centerpivot"),
            .visible = !row.denied("visible"),
            .time = row.real("time"),
            .interval = row.real("interval")};
}

CutsceneAction readCutsceneAction(const XmlRow& row) {
    using enum CutsceneAction::Kind;
    return {.kind = kindOf<CutsceneAction::Kind>(row, {{"image", Image},
                                                       {"text", Text},
                                                       {"removetext", RemoveText},
                                                       {"sfx", Sfx},
                                                       {"music", Music},
                                                       {"wait", Wait}}),
            .type = row.text("type"),
            .name = row.text("name"),
            .text = row.text("text"),
            .fadeIn = row.real("fadein"),
            .flash = row.flag("flash"),
            .time = row.real("time")};
}

// The element type follows from what the given reader returns, so a new kind of script needs only
// its own action reader.
template <class Read>
auto readActions(const XmlRow& owner, Read read) {
    return owner.child("actionlist").rows("action", read);
}

} // namespace

std::vector<LevelAction> readLevelScript(const XmlRow& levelOrMode) {
    return readActions(levelOrMode, readLevelAction);
}

// The values are matched to the members of TutorialRow by position. Since id and title are both
// strings, swapping them would still compile.
TutorialRow readTutorial(const XmlRow& row) {
    return {row.text("id"), row.text("title"), row.flag("repeat"), readActions(row, readTutorialAction)};
}

// Filled by position as well: id comes before music, and both are strings.
CutsceneRow readCutscene(const XmlRow& row) {
    return {row.text("id"), row.text("music"), readActions(row, readCutsceneAction)};
}

} // namespace Global
