#pragma once

#include "Recipe.h"
#include "Samples.h"

// Plays a recipe in mono at its stated loudness, or as near to that as it gets without clipping. The same recipe
// always gives the same samples.
Samples synthesise(const Recipe& recipe);
