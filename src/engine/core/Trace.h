#pragma once

#include <functional>
#include <string_view>

// Writes one diagnostic line. Failures never stop the game; they are traced and it goes on.
void trace(std::string_view line);

// Sends the lines somewhere other than the standard error stream; an empty function restores that.
void setTraceSink(std::function<void(std::string_view)> sink);
