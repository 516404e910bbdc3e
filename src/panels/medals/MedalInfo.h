#pragma once

#include "engine/display/Sprite.h"

#include <string>

struct MedalRow;

// One medal's tile in the list: the medal itself once it is won, how far along it is until then, or nothing but a
// question mark while it is a secret on which the player has made no start.
class MedalInfo : public Sprite {
public:
    static constexpr int WIDTH = 230;
    static constexpr int HEIGHT = 40;

    MedalInfo(std::string_view groupID, const MedalRow& medal);

    bool isSecret() const { return _state == State::Secret; }
    bool wasOriginallySecret() const;

private:
    enum class State { Awarded, Secret, InProgress, NotStarted };

    void _init() override;
    void _addMedal(Sprite& square) const;
    void _addProgress(Sprite& square) const;

    std::string _groupID;
    const MedalRow& _medal;
    State _state = State::Awarded;
    int _percentageComplete = 0;
};
