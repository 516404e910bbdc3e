#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Times, numbers and phrases as the player reads them, and the plain text handling that documents and saves share.
namespace Global {

// "59s", "01m 00s" or "01h 01m 01s".
std::string convertSecondsToTime(int seconds);
std::string doubleDigitFormat(int number);

constexpr int getSeconds(int seconds) {
    return seconds % 60;
}
// All the minutes, those of whole hours too.
constexpr int getMinutes(int seconds) {
    return seconds / 60;
}

// "1,234,567".
std::string formatDigits(int number);

// Turns each "#" into a line break.
std::string processText(std::string_view text);
std::string stringReplace(std::string_view text, std::string_view search, std::string_view replacement);
std::string upperCase(std::string_view text);

// Splits at every separator, keeping blanks and empty items. An empty text has no items.
std::vector<std::string> splitList(std::string_view text, char separator = ',');
std::string joinList(std::span<const std::string> items, char separator = ',');

// The number that the whole text spells, blanks around it aside.
std::optional<double> readNumber(std::string_view text);

// A piece of nonsense for the launch screen, drawn at random.
std::string_view getLoadingText();

} // namespace Global
