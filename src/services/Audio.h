#pragma once

#include "services/SoundNames.h"

// The sound of the game: one music track at a time, and effects on top of it, at the player's two volumes. It keeps
// real time, in ticks of 16 ms, for fades and for holding back an effect that has only just played.
namespace Audio {

// What a screen takes off the music's volume at each tick as it fades to black.
inline constexpr double FADE_STEP = 0.05;

void init();
// Runs the ticks that have fallen due; called between frames.
void runTimers();

void playSFX(std::string_view name);

// Does nothing when the track is already the current one. SILENCE stops the music.
void changeMusic(std::string_view name);
void fadeMusic(double step = FADE_STEP);
void stopMusic();

// Takes both volumes from the player's settings.
void updateAudio();
// Lasts until the next updateAudio, whoever calls it.
void muteAudio();
void updateMusicVolume(double volume);
void updateSFXVolume(double volume);

} // namespace Audio
