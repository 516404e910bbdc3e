#pragma once

#include <span>
#include <string_view>

// A file that the build put inside the program (see cmake/Embed.cmake).
struct EmbeddedFile {
    std::string_view name;
    std::string_view bytes;
};
