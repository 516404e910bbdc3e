#pragma once

#include "battle/field/Horde.h"

class Arrow;
struct Battlefield;

// One of the castle's arrows meeting one goblin. Arrows score only when they kill and never make a combo, but they go
// through the King's dome.
class ArrowStrike {
public:
    // `struckShape` is the type of the goblin's shape that was touched.
    ArrowStrike(Battlefield& field, Actor<Arrow> arrow, EnemyActor enemy, std::string_view struckShape)
        : _field(field), _arrow(arrow), _enemy(enemy), _struckShape(struckShape) {}

    void resolve();

private:
    void _strikeDevice();
    void _showImpact();
    void _strikeCorpse();
    void _strikeLiving();

    Battlefield& _field;
    Actor<Arrow> _arrow;
    EnemyActor _enemy;
    std::string_view _struckShape;
};
