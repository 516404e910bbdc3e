#pragma once

#include "data/Catalogue.h"
#include "data/Values.h"

#include <optional>
#include <pugixml.hpp>
#include <string_view>

// One element of a document or save file, read in the game's forms. Whatever is absent or malformed reads as 0, false
// or empty, and so does everything in an element that is itself absent.
class XmlRow {
public:
    XmlRow(pugi::xml_node node) : _node(node) {}

    XmlRow child(const char* name) const { return _node.child(name); }
    std::vector<XmlRow> children(const char* name) const;
    std::string content() const { return _node.text().get(); }

    std::string text(const char* name) const { return _node.attribute(name).value(); }
    bool has(const char* name) const { return !text(name).empty(); }
    double real(const char* name) const;
    int integer(const char* name) const;
    bool flag(const char* name) const;    // "Y" or "y".
    bool denied(const char* name) const;  // "N" or "n".
    bool isTrue(const char* name) const;  // Exactly "true".
    bool isFalse(const char* name) const; // Exactly "false".
    std::vector<std::string> list(const char* name) const;
    RealPair realPair(const char* name) const;
    IntPair intPair(const char* name) const;
    std::optional<RealPair> optionalPair(const char* name) const;

    // The `particles` and `blast` children.
    DebrisRow debris() const;
    BlastRow blast() const;

    // Every child of that name, as `read` makes it into a row.
    template <class Read>
    auto rows(const char* name, Read read) const {
        std::vector<decltype(read(*this))> result;
        for (const XmlRow& element : children(name))
            result.push_back(read(element));
        return result;
    }

    template <class Read>
    auto catalogue(const char* name, Read read) const {
        Catalogue<decltype(read(*this))> result;
        for (auto& row : rows(name, read))
            result.add(std::move(row));
        return result;
    }

private:
    pugi::xml_node _node;
};
