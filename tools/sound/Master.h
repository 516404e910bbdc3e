#pragma once

#include "Samples.h"

// Turns the band's stereo performance into the track: as loud as every other track and, if it loops, cut to its exact
// bars with what rings on after them folded back onto its start. Empty if the performance is silent or too short.
Samples master(Samples performance, double seconds, bool loops);
