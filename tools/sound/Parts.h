#pragma once

#include "Band.h"
#include "Score.h"

#include <optional>

// What one player makes of a strain: a written voice, a second under the tune, or a figure over the chords.

Strain transposed(Strain strain, int semitones);

// Moves a voice by as few octaves as bring all of it within the instrument's range, if any do.
std::optional<Voice> fitToRange(Voice voice, const Instrument& instrument);

// Follows the tune on the nearest notes of the chord below it, holding through its passing notes.
Voice secondUnderTune(const Strain& strain);

// Nothing if a bar of the figure does not divide the bar or has an unknown step.
std::optional<Voice> playFigure(const std::vector<std::string>& figure, const Strain& strain, int barLength,
                                const Instrument& instrument);
