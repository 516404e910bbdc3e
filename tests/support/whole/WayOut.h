#pragma once

class Traveller;

// Takes over the game in whatever state it is, and makes for the main menu as a sensible person would: shuts panels,
// reads on, plays a minigame out, quits a battle. False when ten minutes of that do not get there.
bool findTheWayOut(Traveller& game);
