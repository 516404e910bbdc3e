#pragma once

#include "battle/field/Horde.h"
#include "battle/field/Rocks.h"

class AreaEffects;
struct Battlefield;

// One rock meeting one goblin: the harm that it does, the points and coins that it earns, and what is left of the rock.
// Every living goblin that the same rock strikes raises the multiplier by one.
class RockStrike {
public:
    // `struckShape` is the type of the goblin's shape that was touched.
    RockStrike(Battlefield& field, AreaEffects& area, RockActor rock, EnemyActor enemy, std::string_view struckShape);

    void resolve();

private:
    void _strikeDevice();
    void _strikeLiving();
    void _kill();
    void _setOffDynamite();
    void _wound();
    void _strikeCorpse();
    void _reward();
    void _spendRock();
    void _log(std::string_view deed) const;

    Battlefield& _field;
    AreaEffects& _area;
    RockActor _rock;
    EnemyActor _enemy;
    std::string_view _struckShape;
    const WeaponRow& _weapon;
    const EnemyRow& _row;

    int _multiplier = 1;
    int _points = 0;
    int _coins = 0;
    bool _wounded = false;
};
