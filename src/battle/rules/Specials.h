#pragma once

#include <string_view>

class Enemy;
struct Battlefield;
struct RockFallRow;
struct SpecialRow;

// The weapons that gems buy: a row of rocks from the sky all at once, a shower of them one by one, or ball lightning.
class Specials {
public:
    explicit Specials(Battlefield& field) : _field(field) {}

    // A shower that is still falling gives way to a new one.
    void trigger(std::string_view id);
    // Once a running frame.
    void update();

private:
    void _dropAllAtOnce(const RockFallRow& fall);
    void _addBallLightning(const SpecialRow& lightning);
    void _strikeWithLightning(int enemyID, int strength);

    Battlefield& _field;
    const RockFallRow* _shower = nullptr;
    int _rocksLeft = 0;
    // Frames until the next rock.
    int _timer = 0;
};
