#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Tracked.h"

#include <optional>

class AimImage;
class CastleTopDropArea;
class Hud;
struct Battlefield;
struct Touch;

// The player's finger on the battlefield. Over the wall it aims, and drops the chosen rock as it lifts; anywhere at all
// it sweeps up coins and pops electric balls.
class PlayerInput : public Tracked {
public:
    PlayerInput(Battlefield& field, const Hud& hud);

    // They start out disabled.
    void enableControls();
    void disableControls();

    // Shows whether letting go would drop a rock.
    void updateAim();
    // Where the stage is being touched, if it is.
    std::optional<Point> finger() const { return _finger; }
    const AimImage& aimImage() const { return *_aimImage; }

private:
    void _onStageTouch(const Touch& touch);
    void _popElectricBall(Point at);
    void _onDropAreaTouch(const Touch& touch);
    void _showAim(bool aiming, double areaAlpha);
    void _drop(Point at);

    Battlefield& _field;
    const Hud& _hud;
    CastleTopDropArea* _dropArea = nullptr;
    AimImage* _aimImage = nullptr;
    std::optional<Point> _finger;
    int _lastTouchPointX = 0;
};
