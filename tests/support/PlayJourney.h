#pragma once

class Harness;

// A guard who plays the stagecoach journey on the stage with one finger, from what can be seen of it. He shoots whoever
// is nearest the coach, holds a spent weapon to recharge it, and otherwise hurries the horses.

// Waits for the instructions and closes them. False when none came.
bool beginJourney(Harness& game);
// Guards the coach until the end screen has come to rest. False when it never came.
bool guardCoach(Harness& game, bool hurry = true);
// The whole journey, up to pressing continue. False when the coach did not get through.
bool playJourney(Harness& game);
