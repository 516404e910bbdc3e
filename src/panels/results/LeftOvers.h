#pragma once

#include "engine/display/Sprite.h"

class TextField;

// A small counter of the coins or flags that a battle left over. It hands them to the score a chunk at a time.
class LeftOvers : public Sprite {
public:
    enum class Kind { Coins, Flags };

    static constexpr int HEIGHT = 20;

    static std::string_view textureOf(Kind kind);

    LeftOvers(Kind kind, int count);

    Kind kind() const { return _kind; }
    // Takes the next chunk off the count; 0 when nothing is left.
    int getChunk();

private:
    void _init() override;

    Kind _kind;
    int _count;
    int _chunk;
    TextField* _counter = nullptr;
};
