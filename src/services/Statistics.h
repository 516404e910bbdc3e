#pragma once

#include <string>
#include <string_view>
#include <vector>

class XmlRow;
namespace pugi {
class xml_node;
}

// The player's results: one for each campaign level, and the record run of each skirmish. A loaded save may lack any of
// them. What is missing reads as never played and is made when it is first written.
class Statistics {
public:
    struct Level {
        int id = 0;
        bool passed = false;
        int score = 0;
        int flagsLost = 0;
        int time = 0; // Seconds.
    };

    struct Chapter {
        int id = 0;
        bool passed = false;
        std::vector<Level> levels;
    };

    struct Skirmish {
        std::string id; // The mode's tag: "holdich".
        int score = 0;
        int time = 0; // Seconds.
    };

    // Every level of the campaign, none of them played.
    static Statistics unplayed();
    static Statistics read(const XmlRow& stats);
    void write(pugi::xml_node stats) const;

    const Chapter& chapter(int id) const;
    const Level& level(int chapterId, int id) const;
    const Skirmish& skirmish(std::string_view id) const;

    void record(int chapterId, const Level& result);
    void record(const Skirmish& result);
    void passChapter(int id);
    void resetLevels(int chapterId);

private:
    std::vector<Chapter> _chapters;
    std::vector<Skirmish> _skirmishes;
};
