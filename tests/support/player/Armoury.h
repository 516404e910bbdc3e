#pragma once

struct Figure;
struct WeaponRow;

// What the test player makes of each rock from its card.
namespace Armoury {

// How much of the figure's toughness a good drop deals with. Holding a goblin up counts for something.
double effect(const WeaponRow& weapon, const Figure& target);
// The damage that a hit does for certain.
int damage(const WeaponRow& weapon, const Figure& target);
// It stands where it lands, and shoots or spits.
bool isEngine(const WeaponRow& weapon);
// Its use for the money, against goblins at large.
double worth(const WeaponRow& weapon);

} // namespace Armoury
