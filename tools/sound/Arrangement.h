#pragma once

#include "Band.h"
#include "Score.h"

// Writes out every player's notes, pass after pass, as one full score in plain ABC for abc2midi. What the band cannot
// play is a fault of the score's source.
std::string arrange(const Score& score, const Band& band, Source& source);
