#pragma once

#include "engine/display/Sprite.h"

class SparkleArea;
class TextField;

// The coins, the score and the gems along the floor. Each number rolls toward its true value.
class HeaderBar : public Sprite {
public:
    // The gems also appear as soon as the player holds one.
    HeaderBar(bool coinsAvailable, bool gemsAvailable);

    void updateHeader(int score, int coins, int gems, bool moneyBlessed);

private:
    void _init() override;

    struct Counter {
        void add(int amount);

        int shown = 0;
        TextField* text = nullptr;
    };

    void _alignTexts();

    bool _coinsAvailable;
    bool _gemsAvailable;
    Counter _score;
    Counter _coins;
    Counter _gems;
    Sprite* _gemPart = nullptr;
    SparkleArea* _sparkleArea = nullptr;
};
