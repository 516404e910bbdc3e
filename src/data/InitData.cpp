/*
 * Loads the game's small tables from one document and answers look-ups from them. loadInitData
 * fills a single shared Tables object in one assignment, and the getters below read from it.
 * Before the load, and for an id without a row, they give zeros and empty texts.
 */
#include "data/InitData.h"

#include "data/XmlRow.h"

namespace Global {
namespace {

// Coins and castle seeds share this shape; what the value means depends on the catalogue that
// holds it.
struct NumberRow {
    std::string id;
    int value = 0;
};

struct LineRow {
    std::string id;
    std::string line;
};

struct Tables {
    Catalogue<NumberRow> coins;
    Catalogue<NumberRow> castleSeeds;
    DefenderRow crossbow;
    DefenderRow archer;
    Catalogue<BlessingRow> blessings;
    Catalogue<ParticleRow> particles;
    Catalogue<LineRow> greetings;
    Catalogue<LineRow> signatures;
};

Tables tables;

// The element and attribute names are all that differs between these tables: coin rows keep their
// number in "value", castleInfo rows in "seed".
Catalogue<NumberRow> readNumbers(const XmlRow& document, const char* element, const char* attribute) {
    return document.catalogue(element, [&](const XmlRow& row) {
        return NumberRow{row.text("id"), row.integer(attribute)};
    });
}

// The braces fill DefenderRow by position. All three fields are ints, so a swapped pair would
// still compile and exchange, say, strength and life.
DefenderRow readDefender(const XmlRow& row) {
    return {row.integer("recharge"), row.integer("strength"), row.integer("life")};
}

BlessingRow readBlessing(const XmlRow& row) {
    return {row.text("id"), row.integer("timer"), row.integer("newmultiplier"), row.content()};
}

ParticleRow readParticle(const XmlRow& row) {
    return {row.text("id"), row.real("density"), row.real("elasticity"), row.integer("maxbounce")};
}

LineRow readLine(const XmlRow& row) {
    return {row.text("id"), row.text("info")};
}

} // namespace

// All the tables are replaced at once. Rows and texts handed out by reference before this call
// must be fetched again after it.
void loadInitData(const XmlRow& document) {
    tables = {.coins = readNumbers(document, "coin", "value"),
              .castleSeeds = readNumbers(document, "castleInfo", "seed"),
              .crossbow = readDefender(document.child("crossbow")),
              .archer = readDefender(document.child("archer")),
              .blessings = document.catalogue("blessing", readBlessing),
              .particles = document.catalogue("particle", readParticle),
              .greetings = document.catalogue("letterto", readLine),
              .signatures = document.catalogue("letterfrom", readLine)};
}

int getCoinValue(std::string_view coin) {
    return tables.coins[coin].value;
}

int getCastleRandomSeed(std::string_view castle) {
    return tables.castleSeeds[castle].value;
}

const DefenderRow& crossbowRow() {
    return tables.crossbow;
}

const DefenderRow& archerRow() {
    return tables.archer;
}

const BlessingRow& blessing(std::string_view id) {
    return tables.blessings[id];
}

const ParticleRow& particle(std::string_view id) {
    return tables.particles[id];
}

const std::string& letterGreeting(std::string_view addressee) {
    return tables.greetings[addressee].line;
}

const std::string& letterSignature(std::string_view writer) {
    return tables.signatures[writer].line;
}

} // namespace Global
