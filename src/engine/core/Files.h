#pragma once

#include <optional>
#include <string>

// The bytes of a whole file, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::string& path);
