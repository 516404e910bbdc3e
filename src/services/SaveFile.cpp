/*
 * Converts between XML documents and the compressed texts kept in storage. Writing goes from stamp
 * through encode to write; read fetches the text, has decode check it, and renames a file that
 * fails.
 */
#include "services/SaveFile.h"

#include "data/Device.h"
#include "data/XmlRow.h"
#include "engine/core/Trace.h"
#include "engine/platform/Platform.h"
#include "services/TextCodec.h"

#include <sstream>

void SaveFile::stamp(pugi::xml_node root) {
    root.append_child("time").append_attribute("timestamp") = Global::timeStamp();
}

std::optional<double> SaveFile::timeStamp(const Document& document) {
    if (!document)
        return std::nullopt;
    return XmlRow(document->document_element()).child("time").real("timestamp");
}

std::string SaveFile::encode(const pugi::xml_document& document) {
    std::ostringstream xml;
    document.save(xml, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return TextCodec::compress(xml.view());
}

SaveFile::Document SaveFile::decode(std::string_view text) const {
    const std::optional<std::string> xml = TextCodec::uncompress(text);
    pugi::xml_document document;
    // The root name keeps the kinds of file apart: a medals text decodes and parses, but is
    // refused where a "save" root is expected.
    if (xml && document.load_buffer(xml->data(), xml->size(), pugi::parse_default, pugi::encoding_utf8) &&
        document.document_element().name() == _rootName)
        return document;
    trace("Cannot read a <" + std::string(_rootName) + "> text: " + (xml ? "not that document" : "it does not decode"));
    return std::nullopt;
}

SaveFile::Document SaveFile::read() const {
    if (!Platform::storage().exists(_fileName))
        return std::nullopt;
    Document document = decode(Platform::storage().read(_fileName).value_or(""));
    if (!document)
        _setAside();
    return document;
}

void SaveFile::write(std::string_view text) const {
    Platform::storage().write(_fileName, text);
}

// Earlier damaged copies are kept: "file1.dat.damaged" is followed by "file1.dat.damaged2", then
// "file1.dat.damaged3". If renaming fails, the file stays and the next read tries again.
void SaveFile::_setAside() const {
    const std::string stem = std::string(_fileName) + ".damaged";
    std::string name = stem;
    for (int number = 2; Platform::storage().exists(name); ++number)
        name = stem + std::to_string(number);
    if (Platform::storage().rename(_fileName, name))
        trace("Kept the damaged " + std::string(_fileName) + " as " + name);
}
