#pragma once

#include "battle/field/Horde.h"

class Fairy;
struct Battlefield;

// What a blow does whether it came from a rock, an arrow or lightning.
namespace Blows {

// The middle of the King's glass dome, from his top left.
inline constexpr Point KING_DOME{28, 10};

bool hasWholeDome(const Enemy& enemy);

// Kills outright: the King's craft blows up, and a flyer lets go of its balloon or propeller.
void slay(Battlefield& field, EnemyActor enemy);
// Spills a kill's coins and the goblin's own gems.
void pay(Battlefield& field, const Enemy& enemy, int coins);
Point spillPoint(const Enemy& enemy);

// Harms what holds a flyer up. True when that has given way and the flyer falls.
bool strikeDevice(Battlefield& field, EnemyActor flyer, int strength);
// The log's word for a flyer's device.
std::string_view attachedDeviceWord(const Enemy& flyer);

// She gives her blessing and is gone.
void catchFairy(Battlefield& field, Actor<Fairy> fairy);

} // namespace Blows
