#pragma once

#include "battle/enemies/states/State.h"

// The Prince dives in, bounces about below the wall, and now and then climbs it for a flag and drops back to gloat.
// A stun ends in a tantrum, which leaves him angry and much faster until he gets a flag; a tantrum thrown in anger may
// end in a leap out of sight and a slam back down.
class StateBossPrince : public State {
public:
    explicit StateBossPrince(Enemy& enemy);

    void Update() override;

private:
    enum class Act {
        DiveIn,
        Pause,
        BounceAround,
        Climb,
        DropBack,
        Stunned,
        Tantrum,
        LeapUp,
        WaitAbove,
        SlamDown,
        Recover
    };

    void _begin(Act act);
    void _perform();
    void _pause(int frames);

    void _diveIn();
    void _startBouncing();
    void _bounceAround();
    void _landBounce();
    void _startClimb();
    void _climb();
    void _dropBack();
    void _sitOutStun();
    void _endTantrum();
    void _hugeLeap();

    void _fall();
    bool _isDown() const;
    void _showFlying(bool angry);

    Act _act = Act::DiveIn;
    bool _angry = false;
    Point _velocity;
    int _actTimer = 0; // Of the tantrum and the two waits of the leap.
    int _pauseTimer = 0;
    int _bounceTimer = 0; // He will not stop for a flag before this runs out.
    int _bounceCount = 0;
    int _flyingAnimTimer = 0;
};
