/*
 * Keeps results as rows found by id and carries them to and from the save's XML. The accessors
 * change nothing: a missing row reads as a shared blank one. The recording methods go through
 * rowOrNew(), which makes the row on the spot, and recording a level first fills the gaps before
 * it.
 */
#include "services/Statistics.h"

#include "data/Levels.h"
#include "data/Tuning.h"
#include "data/XmlRow.h"

#include <algorithm>

namespace {

template <class Row, class Id>
const Row& rowOrBlank(const std::vector<Row>& rows, const Id& id) {
    // One blank for each row type lasts for the whole program, so the returned reference outlives
    // the call. Its id is 0 or empty, which shows that nothing was found.
    static const Row blank{};
    const auto found = std::ranges::find(rows, id, &Row::id);
    return found != rows.end() ? *found : blank;
}

template <class Row, class Id>
Row& rowOrNew(std::vector<Row>& rows, const Id& id) {
    const auto found = std::ranges::find(rows, id, &Row::id);
    // Appending may move the whole vector, so references taken from it earlier may no longer hold.
    return found != rows.end() ? *found : rows.emplace_back(Row{.id = id});
}

// Progress is counted along the rows, so a gap before a level would make it pass for an earlier one.
void addMissingLevels(std::vector<Statistics::Level>& levels, int lastId) {
    // With ids 2 and 5 and a lastId of 4, this puts 1 before 2, then 3 and 4 before 5. Sorted rows
    // stay sorted.
    for (int id = 1; id <= lastId; ++id)
        if (rowOrBlank(levels, id).id != id)
            levels.insert(std::ranges::find_if(levels, [id](const auto& level) { return level.id > id; }), {.id = id});
}

Statistics::Level readLevel(const XmlRow& row) {
    return {row.integer("id"), row.isTrue("passed"), row.integer("score"), row.integer("flagslost"),
            row.integer("time")};
}

Statistics::Chapter readChapter(const XmlRow& row) {
    return {row.integer("id"), row.isTrue("passed"), row.rows("level", readLevel)};
}

Statistics::Skirmish readSkirmish(const XmlRow& row) {
    return {row.text("id"), row.integer("score"), row.integer("time")};
}

} // namespace

Statistics Statistics::unplayed() {
    Statistics statistics;
    for (int id = 1; id <= Global::NO_OF_CHAPTERS; ++id)
        addMissingLevels(rowOrNew(statistics._chapters, id).levels, Global::getNoOfLevels(id));
    return statistics;
}

Statistics Statistics::read(const XmlRow& stats) {
    Statistics statistics;
    // Gaps in the save are kept here; record() fills those before the level it writes.
    statistics._chapters = stats.rows("chapter", readChapter);
    statistics._skirmishes = stats.rows("gamemode", readSkirmish);
    return statistics;
}

void Statistics::write(pugi::xml_node stats) const {
    for (const Chapter& chapter : _chapters) {
        pugi::xml_node chapterNode = stats.append_child("chapter");
        chapterNode.append_attribute("id") = chapter.id;
        chapterNode.append_attribute("passed") = chapter.passed;
        for (const Level& level : chapter.levels) {
            pugi::xml_node node = chapterNode.append_child("level");
            node.append_attribute("id") = level.id;
            node.append_attribute("passed") = level.passed;
            node.append_attribute("score") = level.score;
            node.append_attribute("flagslost") = level.flagsLost;
            node.append_attribute("time") = level.time;
        }
    }
    for (const Skirmish& skirmish : _skirmishes) {
        pugi::xml_node node = stats.append_child("gamemode");
        node.append_attribute("id") = skirmish.id.c_str();
        node.append_attribute("score") = skirmish.score;
        node.append_attribute("time") = skirmish.time;
    }
}

const Statistics::Chapter& Statistics::chapter(int id) const {
    return rowOrBlank(_chapters, id);
}

const Statistics::Level& Statistics::level(int chapterId, int id) const {
    return rowOrBlank(chapter(chapterId).levels, id);
}

const Statistics::Skirmish& Statistics::skirmish(std::string_view id) const {
    return rowOrBlank(_skirmishes, id);
}

void Statistics::record(int chapterId, const Level& result) {
    // A row for a level that the campaign does not have would be counted as progress.
    if (result.id < 1 || result.id > Global::getNoOfLevels(chapterId))
        return;
    std::vector<Level>& levels = rowOrNew(_chapters, chapterId).levels;
    // Fills up to and including result.id, so the next line finds its row and never appends one
    // out of order.
    addMissingLevels(levels, result.id);
    rowOrNew(levels, result.id) = result;
}

void Statistics::record(const Skirmish& result) {
    // Replaces the old run without comparing scores, so the caller decides what counts as a
    // record.
    rowOrNew(_skirmishes, result.id) = result;
}

void Statistics::passChapter(int id) {
    rowOrNew(_chapters, id).passed = true;
}

void Statistics::resetLevels(int chapterId) {
    // Keeps only the id. The chapter's own passed flag is not touched.
    for (Level& level : rowOrNew(_chapters, chapterId).levels)
        level = {.id = level.id};
}
