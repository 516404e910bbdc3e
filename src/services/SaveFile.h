#pragma once

#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

// What the save and the medals file have in common: a time-stamped XML document with a known root, encoded as a text
// that is kept in the game's storage or in the cloud. What cannot be read is traced and counts as absent.
class SaveFile {
public:
    using Document = std::optional<pugi::xml_document>;

    constexpr SaveFile(std::string_view fileName, std::string_view rootName)
        : _fileName(fileName), _rootName(rootName) {}

    // Appends the `time` element, which says when the document was made.
    static void stamp(pugi::xml_node root);
    static std::optional<double> timeStamp(const Document& document);

    static std::string encode(const pugi::xml_document& document);
    Document decode(std::string_view text) const;

    // Moves a damaged file aside, so that the next save does not destroy what might yet be rescued from it.
    Document read() const;
    void write(std::string_view text) const;

private:
    void _setAside() const;

    std::string_view _fileName;
    std::string_view _rootName;
};
