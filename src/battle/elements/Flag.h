#pragma once

#include "engine/display/Sprite.h"

class Clip;
class SparkleArea;

// One of the flags that the player defends. A weak arrow tears it; a second, a strong one or a goblin takes it away.
class Flag : public Sprite {
public:
    Flag();

    bool readyForRemoval() const { return _readyForRemoval; }

    void strikeFlag(int strength);
    // Mends a torn flag.
    void revive();
    // A goblin has taken it.
    void tagForRemoval() { _readyForRemoval = true; }
    void updateFlag(bool blessed);

private:
    void _init() override;
    Clip* _addClip(std::string_view prefix);
    void _setTorn(bool torn);

    int _life;
    bool _blessed = false;
    bool _readyForRemoval = false;
    Clip* _flagAnim = nullptr;
    Clip* _flagDamagedAnim = nullptr;
    SparkleArea* _sparkleArea = nullptr;
};
