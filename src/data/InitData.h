#pragma once

#include <string>
#include <string_view>

class XmlRow;

// The small tables: coins, castles, defenders, blessings, debris and the set lines of letters. Times are in seconds.

struct DefenderRow {
    int recharge = 0;
    int strength = 0; // Of its arrow.
    int life = 0;
};

struct BlessingRow {
    std::string id;
    int timer = 0;
    int newMultiplier = 0; // How many times as fast things recharge while it lasts.
    std::string text;
};

struct ParticleRow {
    std::string id;
    double density = 0;
    double elasticity = 0;
    int maxBounce = 0;
};

namespace Global {

void loadInitData(const XmlRow& document);

int getCoinValue(std::string_view coin);
int getCastleRandomSeed(std::string_view castle);
const DefenderRow& crossbowRow();
const DefenderRow& archerRow();
const BlessingRow& blessing(std::string_view id);
const ParticleRow& particle(std::string_view id);
const std::string& letterGreeting(std::string_view addressee);
const std::string& letterSignature(std::string_view writer);

} // namespace Global
