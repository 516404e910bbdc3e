#pragma once

#include <optional>
#include <string>
#include <string_view>

// The form in which saves are stored and uploaded: one zlib stream, written in Base64.
namespace TextCodec {

// Far above any real save; it stops a small crafted text from filling the memory.
inline constexpr std::size_t MAX_TEXT_BYTES = 4 << 20;

std::string compress(std::string_view text);
// Nothing when the text is not a whole zlib stream, or holds more than MAX_TEXT_BYTES.
std::optional<std::string> uncompress(std::string_view encoded);

} // namespace TextCodec
