/*
 * Builds the tables of rocks and special weapons from a document and serves their rows by id or as
 * a whole list. loadWeapons fills both tables, which the rest of the program reads through weapon,
 * weapons, special and specials, so it has to run before them. Each row is turned from text into
 * typed fields once, at loading, and lookups parse nothing. The impact and break sounds stand
 * apart from this: they come from a constant table keyed by material and need no loading.
 */
#include "data/Weapons.h"

#include "data/BattleWords.h"
#include "data/Texts.h"
#include "data/XmlRow.h"

namespace Global {
namespace {

struct MaterialSounds {
    std::string_view material;
    std::string_view hit;
    std::string_view breaking;
};

// Stone must stay first, as soundsOf falls back on row 0.
constexpr MaterialSounds MATERIAL_SOUNDS[] = {
    {MATERIAL_STONE, "SFXRockStoneHitGoblin", "SFXRockStoneBreak"},
    {MATERIAL_EMBER, "SFXRockEmberHitGoblin", "SFXRockEmberBreak"},
    {MATERIAL_HERB, "SFXRockHerbHitGoblin", "SFXRockHerbBreak"},
    {MATERIAL_ICE, "SFXRockIceHitGoblin", "SFXRockIceBreak"},
    {MATERIAL_GLASS, "SFXRockGlassHitGoblin", "SFXRockGlassBreak"},
    {MATERIAL_METAL1, "SFXRockMetal1HitGoblin", "SFXRockMetal1Break"},
    {MATERIAL_METAL2, "SFXRockMetal2HitGoblin", "SFXRockMetal2Break"},
    {MATERIAL_CALTROP, "SFXRockCaltropHitGoblin", "SFXRockCaltropBreak"},
    {MATERIAL_RUBBER, "SFXRockRubberHitGoblin", "SFXRockRubberBreak"},
};

// The seconds that one recharge level takes. Needed only while the rocks are being read.
struct RechargeRow {
    int id = 0;
    int seconds = 0;
};

// Shared by the whole program through the functions below, which give out read-only references
// into them.
Catalogue<WeaponRow> weaponRows;
Catalogue<SpecialRow> specialRows;

// Whatever has no sounds of its own sounds like stone.
const MaterialSounds& soundsOf(std::string_view material) {
    for (const MaterialSounds& sounds : MATERIAL_SOUNDS)
        if (sounds.material == material)
            return sounds;
    return MATERIAL_SOUNDS[0];
}

// The two powers stay optional, so that a missing one can be told from a written zero.
SplitRow readSplit(const XmlRow& row) {
    return {.spawnType = row.text("spawntype"),
            .number = row.integer("number"),
            .controlled = row.flag("controlled"),
            .xPower = row.optionalPair("xpower"),
            .yPower = row.optionalPair("ypower"),
            .arrowStrength = row.integer("arrowstr")};
}

// Here a missing power isn't kept apart from zero, in contrast to readSplit.
RepeatSpawnRow readRepeatSpawn(const XmlRow& row) {
    return {.spawnType = row.text("spawntype"),
            .timer = row.real("timer"),
            .strength = row.integer("strength"),
            .xPower = row.realPair("xpower"),
            .yPower = row.realPair("ypower")};
}

// Seconds, from the first number to the second. Anything but two numbers is no range, and lasts no time at all.
std::optional<RealPair> readLifeSpan(const XmlRow& row) {
    if (!row.has("lifespan"))
        return std::nullopt;
    const std::vector<std::string> bounds = row.list("lifespan");
    // "3,5" gives 3 and 5, while "4", "3,x" and "1,2,3" all give 0 and 0. The order of the two
    // numbers isn't checked, so "5,3" is kept as written.
    if (bounds.size() == 2)
        if (const auto first = readNumber(bounds[0]), second = readNumber(bounds[1]); first && second)
            return RealPair{*first, *second};
    return RealPair{};
}

// A rock that names no sizes for its debris still has one, which reads as 0.
DebrisRow readRockDebris(const XmlRow& row) {
    DebrisRow debris = row.debris();
    if (debris.sizes.empty())
        debris.sizes.push_back(0);
    return debris;
}

// The "recharge" attribute is a level and is used twice: kept as it is, and looked up for its
// seconds. With a recharge row of id 2 and value 15, a rock of recharge 2 gets rechargeLevel 2 and
// recharge 15. The initialisers must follow the order in which WeaponRow declares its members, or
// this won't compile.
WeaponRow readWeapon(const XmlRow& row, const Catalogue<RechargeRow>& recharges) {
    return {.id = row.text("id"),
            .name = row.text("name"),
            .shortName = row.text("shortname"),
            .info = row.child("info").content(),
            .cost = row.integer("cost"),
            .rechargeLevel = row.integer("recharge"),
            .recharge = recharges[row.integer("recharge")].seconds,
            .radius = row.integer("radius"),
            .boxSize = row.optionalPair("boxsize"),
            .density = row.real("density"),
            .elasticity = row.real("elasticity"),
            .rollingFriction = row.integer("rollingfriction"),
            .bounces = row.integer("bounces"),
            .canSpin = row.flag("canspin"),
            .mayRotate = !row.flag("disablerotation"),
            .lifeSpan = readLifeSpan(row),
            .material = row.text("material"),
            .strength = row.integer("strength"),
            .fiery = row.flag("fire"),
            .explodeOnImpact = row.flag("explodeonimpact"),
            .explodeOnTouch = row.flag("explodeontouch"),
            .bomb = row.flag("bomb"),
            .magic = row.flag("magic"),
            .stuns = row.flag("stun"),
            .stunTime = row.integer("stuntime"),
            .slows = row.flag("slow"),
            .slowTime = row.integer("slowtime"),
            .slowAmount = row.real("slowamount"),
            .effectRadius = row.integer("effectradius"),
            .debris = readRockDebris(row),
            .blast = row.blast(),
            .split = readSplit(row.child("onexplode")),
            .repeatSpawn = readRepeatSpawn(row.child("repeatspawn"))};
}

// The details of a rock fall sit in a child element and go into a nested row; its rock type is
// what later marks the special as a rock fall.
SpecialRow readSpecial(const XmlRow& row) {
    const XmlRow fall = row.child("rockfall");
    return {.id = row.text("id"),
            .name = row.text("name"),
            .cost = row.integer("cost"),
            .count = row.integer("count"),
            .strength = row.integer("strength"),
            .rockFall = {.rockType = fall.text("rocktype"),
                         .number = fall.integer("number"),
                         .height = fall.integer("height"),
                         .timer = fall.real("timer"),
                         .instant = fall.flag("instant")}};
}

} // namespace

void loadWeapons(const XmlRow& document) {
    // The levels must be read before the rocks, which look up their seconds in them. Since the
    // seconds are copied into each rock as a plain number, this table can go when the function
    // ends.
    const auto recharges = document.catalogue("recharge", [](const XmlRow& row) {
        return RechargeRow{row.integer("id"), row.integer("value")};
    });
    // Assigning replaces the former rows, so references taken from an earlier load must not be
    // used afterwards.
    weaponRows = document.catalogue("rock", [&](const XmlRow& row) { return readWeapon(row, recharges); });
    specialRows = document.catalogue("special", readSpecial);
}

const WeaponRow& weapon(std::string_view id) {
    return weaponRows[id];
}

const std::vector<WeaponRow>& weapons() {
    return weaponRows.rows();
}

const SpecialRow& special(std::string_view id) {
    return specialRows[id];
}

const std::vector<SpecialRow>& specials() {
    return specialRows.rows();
}

// Expects a material and not a rock's id, so pass it the result of getRockMaterial. An id that is
// no material name would quietly get the sound of stone.
std::string_view getEnemyHitSFX(std::string_view material) {
    return soundsOf(material).hit;
}

std::string_view getRockBreakSFX(std::string_view material) {
    return soundsOf(material).breaking;
}

} // namespace Global
