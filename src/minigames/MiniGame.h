#pragma once

#include "widgets/Section.h"

// The stop on the way to a campaign level. It hosts the minigame that the level names, and where there is none it ends
// as it is added.
class MiniGame : public Section {
public:
    MiniGame();

    // Restart when the same game is to be built again; empty when none was played.
    std::string_view nextAction() const { return _nextAction; }

private:
    void _build() override;
    void _onGameOver(Event& event);

    std::string_view _nextAction;
};
