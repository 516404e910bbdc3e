#pragma once

#include "engine/platform/Storage.h"

// Files in one folder of the disk, which is made at the first write. A write goes to a temporary file, is flushed and
// only then renamed, so a kill or a full disk never tears a save.
class FolderStorage final : public Storage {
public:
    explicit FolderStorage(std::string folder) : _folder(std::move(folder)) {}

    bool exists(std::string_view name) const override;
    std::optional<std::string> read(std::string_view name) const override;
    bool write(std::string_view name, std::string_view text) override;
    bool rename(std::string_view from, std::string_view to) override;

private:
    std::string _path(std::string_view name) const;

    std::string _folder;
};
