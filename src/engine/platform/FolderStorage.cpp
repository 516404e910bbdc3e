/*
 * Keeps each named text as one file in a folder. A write passes through a second file beside the
 * target, which takes the target's name once its bytes are on the disk. Failed writes and renames
 * are traced and come back as false.
 */
#include "engine/platform/FolderStorage.h"

#include "engine/core/Files.h"
#include "engine/core/Trace.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace {

bool writeAndFlush(const std::string& path, std::string_view text) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    // An empty text skips fwrite, since its data pointer may be null, and leaves a file of no
    // bytes.
    const bool written = (text.empty() || std::fwrite(text.data(), 1, text.size(), file) == text.size()) &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    // The close comes first in the test so that it also happens after a failed step.
    return std::fclose(file) == 0 && written;
}

} // namespace

// The folder may be named with a slash at the end, or without.
std::string FolderStorage::_path(std::string_view name) const {
    return (std::filesystem::path(_folder) / name).string();
}

bool FolderStorage::exists(std::string_view name) const {
    return access(_path(name).c_str(), F_OK) == 0;
}

std::optional<std::string> FolderStorage::read(std::string_view name) const {
    return readFile(_path(name));
}

bool FolderStorage::write(std::string_view name, std::string_view text) {
    std::error_code ignored; // The write itself reports a folder that could not be made.
    std::filesystem::create_directories(_folder, ignored);

    const std::string path = _path(name);
    // In the same folder, because a rename replaces a file in one step only within one file
    // system.
    const std::string temporary = path + ".new";
    if (writeAndFlush(temporary, text) && std::rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    trace("Could not write " + path + ": " + std::strerror(errno));
    // Comes after the trace, as unlink may change errno.
    unlink(temporary.c_str());
    return false;
}

bool FolderStorage::rename(std::string_view from, std::string_view to) {
    if (std::rename(_path(from).c_str(), _path(to).c_str()) == 0)
        return true;
    trace("Could not rename " + _path(from) + ": " + std::strerror(errno));
    return false;
}
