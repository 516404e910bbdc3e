#pragma once

#include "engine/core/EmbeddedFile.h"

// Every track and effect as Ogg Vorbis, under its sound's name. Link the library `recordings` to have them.
std::span<const EmbeddedFile> embeddedSounds();
