#pragma once

#include "battle/field/ActorList.h"

class Bursts;
class Flag;

// The flags on the two towers, half on each. The battle is lost with the last of them.
class Flags {
public:
    Flags(Sprite& layer, physics::Space& space, Bursts& bursts, int count);

    void update(bool blessed);

    // One that has not been shot down or taken, at random; not present when there is none.
    Actor<Flag> drawStanding() const;
    // A goblin makes off with one.
    void removeRandomFlag();
    // The sight and sound of a flag's end.
    void showBreaking(const Flag& flag);
    void reviveRemaining();

    const ActorList<Flag>& list() const { return _list; }
    int countAtStart() const { return _countAtStart; }
    int countLost() const { return _countAtStart - _list.size(); }

private:
    Bursts& _bursts;
    ActorList<Flag> _list;
    int _countAtStart;
};
