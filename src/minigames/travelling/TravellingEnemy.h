#pragma once

#include "engine/display/Sprite.h"

class Clip;

// A goblin who makes straight for the coach: on foot from behind, on a boar from ahead, or under a wing from above. He
// sends EVENT_MINIGAME_TRAVELLING_ENEMY_SUCCESSFUL in every frame in which he is where he was heading.
class TravellingEnemy : public Sprite {
public:
    // One of Global::TRAVELLINGENEMYTYPE_*.
    explicit TravellingEnemy(std::string_view type);

    std::string_view enemyType() const { return _kind.type; }
    // The top left corner of his box. His owner moves the picture there.
    const Point& currPoint() const { return _currPoint; }
    // What a rock or an arrow has to hit.
    Rect box() const { return {_currPoint.x, _currPoint.y, _kind.size.x, _kind.size.y}; }

    void main();
    // He falls back the way he came, without turning round.
    void returnToOrigin() { _targetPoint = _kind.start; }

private:
    void _init() override;

    struct Kind {
        std::string_view type;
        Point size;
        Point start;
        Point target;
        std::string_view clip;
        int frames;
        int fps;
        Point clipOffset;
    };

    static Kind _kindOf(std::string_view type);

    Kind _kind;
    Point _currPoint;
    Point _targetPoint;
    Clip* _clip = nullptr;
};
