/*
 * Turns an element's attributes into the game's own types. The readers all start from text(),
 * which gives an empty string for an absent attribute, so none has to test for one. Numbers pass
 * through numberIn(), which makes 0 of what readNumber refuses, and the pairs and rows are built
 * from those readers.
 */
#include "data/XmlRow.h"

#include "data/BattleWords.h"
#include "data/Texts.h"
#include "engine/core/Numbers.h"

namespace {

double numberIn(std::string_view text) {
    return Global::readNumber(text).value_or(0);
}

} // namespace

// Each row is a light handle into the parsed document, not a copy of it, so the document must
// outlive the rows.
std::vector<XmlRow> XmlRow::children(const char* name) const {
    const auto elements = _node.children(name);
    return {elements.begin(), elements.end()};
}

double XmlRow::real(const char* name) const {
    return numberIn(text(name));
}

int XmlRow::integer(const char* name) const {
    return toInt(real(name));
}

bool XmlRow::flag(const char* name) const {
    return Global::upperCase(text(name)) == "Y";
}

// Not the opposite of flag(): an absent attribute is false for both, so a caller can tell an
// explicit no from silence.
bool XmlRow::denied(const char* name) const {
    return Global::upperCase(text(name)) == "N";
}

bool XmlRow::isTrue(const char* name) const {
    return text(name) == Global::SCRIPT_TRUE;
}

bool XmlRow::isFalse(const char* name) const {
    return text(name) == Global::SCRIPT_FALSE;
}

std::vector<std::string> XmlRow::list(const char* name) const {
    return Global::splitList(text(name));
}

RealPair XmlRow::realPair(const char* name) const {
    std::vector<std::string> items = list(name);
    // Pads a short list and drops whatever follows the second item, so that both indexes below
    // exist.
    items.resize(2);
    return {numberIn(items[0]), numberIn(items[1])};
}

IntPair XmlRow::intPair(const char* name) const {
    const auto [first, second] = realPair(name);
    return {toInt(first), toInt(second)};
}

// Only an absent or empty attribute gives no pair; malformed text still gives one, of zeros.
std::optional<RealPair> XmlRow::optionalPair(const char* name) const {
    if (!has(name))
        return std::nullopt;
    return realPair(name);
}

DebrisRow XmlRow::debris() const {
    const XmlRow row = child("particles");
    DebrisRow debris{.number = row.integer("number"),
                     .type = row.text("type"),
                     .xPower = row.intPair("xpower"),
                     .yPower = row.intPair("ypower")};
    for (const std::string& size : row.list("sizes"))
        debris.sizes.push_back(toInt(numberIn(size)));
    return debris;
}

BlastRow XmlRow::blast() const {
    const XmlRow row = child("blast");
    return {.radius = row.integer("radius"),
            .power = row.real("power"),
            .hitStrength = row.integer("hitstrength"),
            .stunTime = row.integer("stuntime")};
}
