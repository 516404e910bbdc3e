#pragma once

#include <set>
#include <string>
#include <vector>

struct BattleSetup;

// Everything that can turn up in one battle, as read from the documents.
struct BattleStock {
    explicit BattleStock(const BattleSetup& setup);

    std::vector<std::string> wave; // The goblins that the script counts out, in order.
    std::set<std::string> enemies; // With the endless streams, the bonus visitors and the raised dead.
    std::set<std::string> offered; // The rocks that the player may drop.
    std::set<std::string> rocks;   // With those that come out of other rocks and of specials.
    bool arrows = false;
    bool fairies = false;
};
