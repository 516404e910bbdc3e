#pragma once

#include "engine/display/Sprite.h"
#include "widgets/Charge.h"

class Clip;
class SparkleArea;
struct DefenderRow;
struct Touch;

// A weapon set into a tower, which the player fires by hand. It recharges after each shot; enemy arrows first break
// and then destroy it, and a fairy's blessing brings it back. Its size is always that of its post, whatever it shows.
class Defender : public Sprite {
public:
    bool rightSide() const { return _rightSide; }
    int arrowStrength() const;
    bool destroyed() const { return _life <= 0; }
    bool isReady() const { return !destroyed() && _isCharged(); }

    // They start out disabled.
    void enableControls();
    void disableControls();

    // For a level without arrows: a wreck from the start.
    void disable();
    void strike(int strength);
    void revive();

protected:
    static constexpr int FIRE_FRAMES = 8;

    Defender(const DefenderRow& row, bool rightSide);

    // `clipPrefix` is what the names of its animations begin with, and `readyFrame` the pose in which it waits.
    void _addPost(const std::string& backgroundName, const std::string& clipPrefix, int readyFrame);
    void _addChargeBar(const Rect& area);
    void _addSparkleArea(const Rect& area);
    void _update(double multiplier, bool blessed);

    Sprite& _figure() const { return *_figureContainer; }
    bool _isCharged() const { return _charge.isFull(); }
    void _pose(int frame);
    void _fire(std::string_view eventName, std::any payload = {});

    virtual void _onTouch(const Touch& touch) = 0;
    // The player's hand has been taken off it.
    virtual void _letGo() {}

    Rect _boundsUnder(const Transform& transform) const override { return transform.apply(_post); }

private:
    void _wreck();
    void _showDamage();
    void _showRecharging(bool recharging);

    const DefenderRow& _row;
    bool _rightSide;
    int _life;
    Charge _charge;
    bool _blessed = false;

    Rect _post;
    int _readyFrame = 0;
    Sprite* _figureContainer = nullptr;
    // The whole and the broken figure keep in step, and one of the three clips shows.
    Clip* _wholeClip = nullptr;
    Clip* _brokenClip = nullptr;
    Clip* _destroyedClip = nullptr;
    Sprite* _bar = nullptr;
    DisplayObject* _barFill = nullptr;
    SparkleArea* _sparkleArea = nullptr;
};
