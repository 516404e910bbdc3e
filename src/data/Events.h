#pragma once

#include "data/EventNames.h"
#include "engine/core/Geometry.h"

#include <string>

// What the few events that carry something carry. Angles are in radians and points in stage pixels. For every other
// event the listener reads what it needs from the sender.

// EVENT_EXIT_SECTION
struct ExitSectionData {
    std::string sectionName;
};

// EVENT_RECEIVE_MESSAGE
struct MessageData {
    std::string msg;
};

// EVENT_ENEMY_FIRE_ARROW
struct EnemyArrowData {
    int arrowStrength = 0;
};

// EVENT_ENEMY_FIREELECTRICBALLATFLAG
struct ElectricBallData {
    int count = 1;
};

// EVENT_GROUNDSHAKE
struct GroundShakeData {
    double shakeAmount = 0;
};

// EVENT_FIRE_ARCHER
struct FireArcherData {
    double fireAngle = 0;
    Point firePoint;
};

// EVENT_MINIGAME_TRAVELLING_FIRE_COACHARCHER
struct FireCoachArcherData {
    double fireAngle = 0;
    Point pivotPoint;
    Point firePoint;
};

// EVENT_MINIGAME_MINIGOLF_HITBALL
struct HitBallData {
    double strikeAngle = 0;
    double powerPercentage = 0;
    Point targetPoint;
};
