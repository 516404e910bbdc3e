#pragma once

#include <algorithm>

// The life of a banner, counted in updates: it fades in, stays until its time is up, and fades out as quickly.
class BannerFade {
public:
    static constexpr int LIFE = 360;

    explicit BannerFade(int fadeTime) : _fadeTime(fadeTime) {}

    void update() { ++_age; }

    // The update that ends its life is the first of the way out.
    bool isLeaving() const { return _age >= LIFE; }
    // True for one update only.
    bool hasJustGone() const { return _leavingTime() == _fadeTime; }
    double alpha() const {
        const int strength = isLeaving() ? _fadeTime - _leavingTime() : _age;
        return std::clamp(static_cast<double>(strength) / _fadeTime, 0.0, 1.0);
    }

private:
    int _leavingTime() const { return _age - LIFE + 1; }

    int _fadeTime;
    int _age = 0;
};
