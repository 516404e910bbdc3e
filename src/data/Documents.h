#pragma once

#include <string_view>

// The texts of the seven documents that hold the game's content. Each is the one built in from content/data unless
// another is given: Global::init({.levelData1 = "<levelData>...</levelData>"}).
struct Documents {
    static std::string_view builtIn(std::string_view name);

    std::string_view initData = builtIn("initData");
    std::string_view medalData = builtIn("medalData");
    std::string_view weaponData = builtIn("weaponData");
    std::string_view enemyData = builtIn("enemyData");
    std::string_view levelData1 = builtIn("levelData1");
    std::string_view levelData2 = builtIn("levelData2");
    std::string_view gameModes = builtIn("gameModes");
};

namespace Global {

// Starts a run, after calcWidth: places the castle, forgets the run state and reads the documents into their rows.
// Those rows stay where they are until the next init.
void init(const Documents& documents = {});

} // namespace Global
