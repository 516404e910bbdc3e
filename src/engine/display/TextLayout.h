#pragma once

#include "engine/assets/BitmapFont.h"

#include <vector>

// One line of a text after wrapping, without the blanks at which it was broken.
struct TextLine {
    std::string_view text;
    int width = 0;
};

// How far a character moves the pen; a tab counts as several blanks.
int advanceOf(const BitmapFont& font, char character);

// Breaks a text at its line breaks, and between words where a line would pass `maxWidth`. A word that is too long for
// a line of its own is broken between letters.
std::vector<TextLine> wrapText(const BitmapFont& font, std::string_view text, double maxWidth);
