#pragma once

#include "data/Documents.h"

// Brings up every service of the game afresh, once the stage's width is known, and loads the player's files. Nothing
// here waits for the platform.
void startServices(const Documents& documents);
