/*
 * Builds a BattleSetup from one document row and its child rows, and answers what a slot holds or
 * whether a bonus applies. The slots that read stores decide later whether slotWeapons looks at
 * the level's own lists or at the player's picks.
 */
#include "data/BattleSetup.h"

#include "data/InitData.h"
#include "data/RunState.h"
#include "data/Texts.h"
#include "data/XmlRow.h"
#include "engine/core/Contains.h"

#include <algorithm>

namespace {

// Only a missing attribute becomes the "NULL" text. One that is present but empty stays empty.
std::string textOrNull(const XmlRow& row, const char* name) {
    return row.has(name) ? row.text(name) : std::string(Global::NULL_TEXT);
}

LetterRow readLetter(const XmlRow& row) {
    return {.to = Global::letterGreeting(row.text("to")),
            .from = Global::letterSignature(row.text("from")),
            .fromID = row.text("from"),
            .note = row.text("note"),
            .music = textOrNull(row, "music")};
}

FixedSlotRow readSlot(const XmlRow& row) {
    return {row.integer("id"), row.list("weapons")};
}

} // namespace

bool BattleSetup::hasBonus(std::string_view bonus) const {
    return contains(bonuses, bonus);
}

std::vector<std::string> BattleSetup::slotWeapons(int slot) const {
    const auto fixed = std::ranges::find(fixedSlots, slot, &FixedSlotRow::id);
    // A fixed slot with an empty list falls through to the standard rock.
    if (fixed != fixedSlots.end() && !fixed->weapons.empty())
        return fixed->weapons;
    // Slots count from 1 and the picks from 0. If the level fixes any slot at all, the picks are
    // ignored: with slots 1 and 2 fixed, slot 3 gets the standard rock.
    const std::string_view picked = isWeaponSlotPredefined() ? "" : Global::getWeaponFromArray(slot - 1);
    return {std::string(picked.empty() ? Global::ROCKTYPE_STANDARD : picked)};
}

// Leaves castleType, music and gemsAvailable at their defaults, for the caller to set where they
// matter.
BattleSetup BattleSetup::read(const XmlRow& row) {
    const XmlRow extras = row.child("extras");
    const XmlRow slots = row.child("weaponslots");
    const std::vector<FixedSlotRow> fixed = slots.rows("slot", readSlot);
    return {.background = row.text("bg"),
            .flags = row.integer("flags"),
            .coinsAvailable = !row.isFalse("coins"),
            .crossbows = extras.integer("crossbows"),
            .archers = extras.integer("archers"),
            .arrowsDisabled = extras.flag("arrowsdisabled"),
            .rocksDisabled = extras.flag("rocksdisabled"),
            .weaponSlots = fixed.empty() ? std::max(slots.integer("number"), 0) : static_cast<int>(fixed.size()),
            .fixedSlots = fixed,
            .availableWeapons = Global::splitList(row.child("availableweapons").content()),
            .availableSpecial = Global::splitList(row.child("availablespecial").content()),
            .bonuses = extras.list("bonuses"),
            .actions = Global::readLevelScript(row),
            .preCutscene = textOrNull(row.child("precutscene"), "id"),
            .postCutscene = textOrNull(row.child("postcutscene"), "id"),
            .intro = readLetter(row.child("intro")),
            .postNote = readLetter(row.child("postnote")),
            .unlockedSkirmish = row.child("unlockskirmish").text("id")};
}
