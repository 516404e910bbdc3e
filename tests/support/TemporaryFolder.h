#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

// A real folder, which goes with all that is in it.
class TemporaryFolder {
public:
    TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "velkarrow-XXXXXX") {
        if (!mkdtemp(_path.data()))
            std::abort();
    }
    ~TemporaryFolder() { std::filesystem::remove_all(_path); }
    TemporaryFolder(const TemporaryFolder&) = delete;

    const std::string& path() const { return _path; }

private:
    std::string _path;
};
