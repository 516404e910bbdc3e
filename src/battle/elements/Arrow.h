#pragma once

#include "engine/display/Sprite.h"

class Image;

// An arrow of either side. Its position is its point, and the shaft trails along the way that it has come.
class Arrow : public Sprite {
public:
    // `source` is one of Global::ARROWSOURCE_*.
    Arrow(bool friendly, int strength, std::string_view source)
        : _friendly(friendly), _strength(strength), _source(source) {}

    bool friendly() const { return _friendly; }
    int strength() const { return _strength; }
    const std::string& arrSource() const { return _source; }

    // Each frame: the first before the arrow is moved, the second after.
    void storeCurrPos() { _lastPoint = position(); }
    void rotateArrow();

private:
    void _init() override;

    bool _friendly;
    int _strength;
    std::string _source;
    Point _lastPoint;
    bool _hasTurned = false;
    Image* _arrowImage = nullptr;
};
