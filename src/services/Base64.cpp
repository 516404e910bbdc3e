/*
 * Turns three bytes at a time into four letters of six bits, and back, by gathering them in one
 * integer and cutting it up anew.
 */
#include "services/Base64.h"

#include <array>
#include <cstdint>

namespace Base64 {
namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char PAD = '=';
constexpr int FOREIGN = -1;

constexpr auto VALUES = [] {
    std::array<int, 256> values;
    values.fill(FOREIGN);
    for (int value = 0; value < std::ssize(ALPHABET); ++value)
        values[static_cast<std::uint8_t>(ALPHABET[value])] = value;
    // Padding counts as six zero bits, so that a padded group still fills 24.
    values[PAD] = 0;
    return values;
}();

} // namespace

std::string Encode(std::string_view bytes) {
    std::string text;
    for (std::size_t start = 0; start < bytes.size(); start += 3) {
        const std::string_view group = bytes.substr(start, 3);
        std::uint32_t bits = 0;
        for (std::size_t i = 0; i < 3; ++i)
            bits = bits << 8 | (i < group.size() ? static_cast<std::uint8_t>(group[i]) : 0);
        // One byte gives two letters and two bytes give three: the byte 65 becomes QQ==.
        for (std::size_t i = 0; i < 4; ++i)
            text += i <= group.size() ? ALPHABET[bits >> (18 - 6 * i) & 63] : PAD;
    }
    return text;
}

std::string Decode(std::string_view text) {
    std::string bytes;
    std::string group;
    std::uint32_t bits = 0;
    for (const char letter : text) {
        const int value = VALUES[static_cast<std::uint8_t>(letter)];
        if (value == FOREIGN)
            continue;
        bits = bits << 6 | value;
        group += letter;
        if (group.size() < 4)
            continue;
        // Bits of earlier groups remain above the lowest 24; the cast to char cuts them off.
        bytes += static_cast<char>(bits >> 16);
        // For QQ== both tests fail, and the byte 65 comes out alone.
        if (group[2] != PAD)
            bytes += static_cast<char>(bits >> 8);
        if (group[3] != PAD)
            bytes += static_cast<char>(bits);
        group.clear();
    }
    return bytes;
}

} // namespace Base64
