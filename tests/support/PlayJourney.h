#pragma once

#include "support/player/Skill.h"

class Harness;

// A guard who plays the stagecoach journey on the stage with one finger, from what can be seen of it. He shoots whoever
// is nearest the coach, holds a spent weapon to recharge it, and otherwise hurries the horses.

// Waits for the instructions and closes them. False when none came.
bool beginJourney(Harness& game);
// Guards the coach until the end screen has come to rest. False when it never came. Of the skill, his reaction, his
// finger's error and the time that he takes to aim count.
bool guardCoach(Harness& game, const Skill& skill = {.reaction = 0});
// The whole journey with a sure hand, up to pressing continue. False when the coach did not get through.
bool playJourney(Harness& game);
