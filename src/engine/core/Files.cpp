/*
 * Reads the file in blocks until a read yields nothing, then asks the stream whether it stopped at
 * the end or at an error. Bytes gathered before an error are dropped.
 */
#include "engine/core/Files.h"

#include <cstdio>

std::optional<std::string> readFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return std::nullopt;
    std::string bytes;
    char block[16384];
    while (const std::size_t count = std::fread(block, 1, sizeof block, file))
        bytes.append(block, count);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed)
        return std::nullopt;
    return bytes;
}
