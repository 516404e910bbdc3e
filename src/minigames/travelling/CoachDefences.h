#pragma once

#include "engine/display/Sprite.h"

class CoachArcher;
class CoachWeapon;
class CoachMissiles;

namespace Journey {
struct Route;
}

// The weapons that a route gives the coach: rocks at the back against runners, arrows at the front against riders, and
// the marksman on the roof against gliders.
class CoachDefences : public Sprite {
public:
    CoachDefences(const Journey::Route& route, CoachMissiles& missiles) : _route(route), _missiles(missiles) {}

    // `coachDip` is how far the coach has sunk on its springs, and the marksman with it.
    void update(double coachDip);
    void enableControls();
    void disableControls();

private:
    void _init() override;
    void _addButton(const std::string& name, std::string_view text, double x, void (CoachMissiles::*launch)());
    void _addArcher();
    void _fireArcher(Event& event);

    const Journey::Route& _route;
    CoachMissiles& _missiles;
    std::vector<CoachWeapon*> _weapons;
    CoachArcher* _coachArcher = nullptr;
    double _coachArcherYPos = 0;
};
