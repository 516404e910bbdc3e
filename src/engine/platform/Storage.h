#pragma once

#include <optional>
#include <string>
#include <string_view>

// The game's private files, each read and written whole.
class Storage {
public:
    virtual ~Storage() = default;

    virtual bool exists(std::string_view name) const = 0;
    virtual std::optional<std::string> read(std::string_view name) const = 0;
    // Leaves the old text or the new one, never a mixture. A failure is traced.
    virtual bool write(std::string_view name, std::string_view text) = 0;
    virtual bool rename(std::string_view from, std::string_view to) = 0;
};
