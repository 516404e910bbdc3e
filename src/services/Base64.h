#pragma once

#include <string>
#include <string_view>

// Bytes as printable text, in the standard alphabet of RFC 4648.
namespace Base64 {

std::string Encode(std::string_view bytes);
// Never fails: it passes over foreign characters, reads on after padding and drops an unfinished last group.
std::string Decode(std::string_view text);

} // namespace Base64
