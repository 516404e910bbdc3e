#pragma once

#include "engine/display/Sprite.h"
#include "panels/results/BattleResult.h"

class Image;
class Scheduler;
class StarBursts;

// The heraldry of the results screen: the banner with a goblin peering over it, and the honours that are stamped down
// around it in a burst of stars. It shares the screen's coordinates and its clock.
class ResultsBanner : public Sprite {
public:
    ResultsBanner(BattleResult::Kind kind, Scheduler& tweens, StarBursts& stars);

    const Rect& area() const { return _area; }
    // Hangs three shields below the banner and fills as many as the rating. Returns the box around the two small ones.
    Rect addShields(int rating);
    void awardGem();
    void announceRecord();
    void update();

private:
    void _init() override;
    Rect _addShield(std::string_view size, Point centre, std::string_view metal, double delay);
    void _popIn(DisplayObject* honour, const Rect& burstArea, std::string_view starType, double delay = 0);

    BattleResult::Kind _kind;
    Scheduler& _tweens;
    StarBursts& _stars;
    Rect _area;
    Image* _flare = nullptr;
};
