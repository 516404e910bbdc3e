/*
 * Turns the document texts into the rows that the game looks up. Global::init resets the run state
 * and the castle, then parses each text and hands its root to the loader for that content. Levels
 * come last, with both chapters and the game modes in one call.
 */
#include "data/Documents.h"

#include "data/Enemies.h"
#include "data/InitData.h"
#include "data/Layout.h"
#include "data/Levels.h"
#include "data/MedalData.h"
#include "data/RunState.h"
#include "data/Weapons.h"
#include "data/XmlRow.h"
#include "engine/core/EmbeddedFile.h"
#include "engine/core/Trace.h"

std::span<const EmbeddedFile> embeddedDocuments();

namespace {

class ParsedDocument {
public:
    explicit ParsedDocument(std::string_view text) {
        // Runs of white space in an attribute count as one blank, so that a long letter can be wrapped in its file.
        const auto result =
            _xml.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_wnorm_attribute);
        // A document that cannot be parsed does not stop the start: the error is traced with its
        // byte offset, and root() still gives what was parsed before it.
        if (!result)
            trace(std::string("Cannot read the document <") + _xml.document_element().name() + "> at byte " +
                  std::to_string(result.offset) + ": " + result.description());
    }

    XmlRow root() const { return _xml.document_element(); }

private:
    pugi::xml_document _xml;
};

} // namespace

std::string_view Documents::builtIn(std::string_view name) {
    for (const EmbeddedFile& file : embeddedDocuments())
        if (file.name == name)
            return file.bytes;
    // An unknown name gives an empty text.
    return {};
}

void Global::init(const Documents& documents) {
    resetRunState();
    resetCastle();
    loadInitData(ParsedDocument(documents.initData).root());
    loadMedals(ParsedDocument(documents.medalData).root());
    loadWeapons(ParsedDocument(documents.weaponData).root());
    loadEnemies(ParsedDocument(documents.enemyData).root());

    // Named, unlike the temporaries above, because their roots wait in an array: a temporary would
    // be gone before loadLevels runs.
    const ParsedDocument chapter1(documents.levelData1);
    const ParsedDocument chapter2(documents.levelData2);
    const XmlRow chapters[] = {chapter1.root(), chapter2.root()};
    loadLevels(chapters, ParsedDocument(documents.gameModes).root());
}
