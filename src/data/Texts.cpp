/*
 * Formats times and numbers for display, and splits, joins, replaces and parses plain text. The
 * functions keep no state and return new strings, except for the loading phrase, which is a view
 * of a constant.
 */
#include "data/Texts.h"

#include "data/Draws.h"
#include "data/Maths.h"

#include <charconv>
#include <cmath>

namespace Global {
namespace {

constexpr std::string_view LOADING_PHRASES[] = {
    "Deactivating Beard Cream",     "Quantizing Sea Trumpets",
    "Educating Chimp Copper",       "Sniffing Rat Poetry",
    "Lubricating Whale Spleens",    "Restocking Squid Ink",
    "Microwaving Wooden Paint",     "Comforting Rabid Sponges",
    "Thawing Redundant Popcorn",    "Calculating Screaming Jellyfish",
    "Adjusting Radioactive Oxen",   "Freezing Possum Fat",
    "Apologizing to Bananas",       "Awakening Oversized Pencils",
    "Observing Electric Mandrills",
};

} // namespace

// Both tests use the total of minutes, so a zero in the middle is kept: 7205 seconds are 120
// minutes and give "02h 00m 05s".
std::string convertSecondsToTime(int seconds) {
    const int minutes = getMinutes(seconds);
    std::string text;
    if (minutes >= 60)
        text += doubleDigitFormat(minutes / 60) + "h ";
    if (minutes > 0)
        text += doubleDigitFormat(minutes % 60) + "m ";
    return text + doubleDigitFormat(getSeconds(seconds)) + "s";
}

// Pads by length, sign included: 5 becomes "05", while -5 and 100 stay as they are.
std::string doubleDigitFormat(int number) {
    const std::string digits = std::to_string(number);
    return digits.size() < 2 ? "0" + digits : digits;
}

// Works from the right, so that a new comma doesn't shift the places still to come. Stopping at
// the first digit keeps a comma from following the sign: -123456 gives "-123,456".
std::string formatDigits(int number) {
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    for (auto place = std::ssize(text) - 3; place > firstDigit; place -= 3)
        text.insert(place, 1, ',');
    return text;
}

std::string processText(std::string_view text) {
    return stringReplace(text, "#", "\n");
}

// Only the rest of the text is searched, never what was put in, so a replacement may contain the
// search text. An empty search returns the text unchanged; without that test it would be found at
// 0 forever.
std::string stringReplace(std::string_view text, std::string_view search, std::string_view replacement) {
    std::string result;
    for (auto found = text.find(search); !search.empty() && found != text.npos; found = text.find(search)) {
        result.append(text.substr(0, found)).append(replacement);
        text.remove_prefix(found + search.size());
    }
    return result.append(text);
}

// Changes a to z only; other bytes, such as those of accented letters in UTF-8, stay as they are.
std::string upperCase(std::string_view text) {
    std::string result(text);
    for (char& letter : result)
        if (letter >= 'a' && letter <= 'z')
            letter += 'A' - 'a';
    return result;
}

std::vector<std::string> splitList(std::string_view text, char separator) {
    if (text.empty())
        return {};
    std::vector<std::string> items;
    for (auto found = text.find(separator); found != text.npos; found = text.find(separator)) {
        items.emplace_back(text.substr(0, found));
        text.remove_prefix(found + 1);
    }
    // What follows the last separator is an item even when empty: "a,,b," gives "a", "", "b" and
    // "".
    items.emplace_back(text);
    return items;
}

// A list of one empty item joins to an empty text, which splitList reads back as no items.
std::string joinList(std::span<const std::string> items, char separator) {
    std::string text;
    for (const std::string& item : items)
        text.append(item).push_back(separator);
    if (!text.empty())
        text.pop_back();
    return text;
}

std::optional<double> readNumber(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == text.npos)
        return std::nullopt;
    const char* end = text.data() + text.find_last_not_of(' ') + 1;
    double number = 0;
    const auto [stop, error] = std::from_chars(text.data() + first, end, number);
    // The parse must reach the end, which rejects "12px". from_chars accepts "inf" and "nan", so
    // those are turned away here.
    if (error != std::errc{} || stop != end || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::string_view getLoadingText() {
    return drawFrom(LOADING_PHRASES);
}

} // namespace Global
