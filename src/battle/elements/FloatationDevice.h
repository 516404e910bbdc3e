#pragma once

#include "engine/display/Sprite.h"

class Clip;

// A balloon or propeller that has lost its goblin and drifts free. Its position is its top-left corner.
class FloatationDevice : public Sprite {
public:
    // Global::FLOATATIONDEVICETYPE_BALLOON or _PROPELLER.
    explicit FloatationDevice(std::string_view type) : _type(type) {}

    const std::string& floatationDeviceType() const { return _type; }
    // The debris that it bursts into.
    const std::string& particleType() const { return _particleType; }
    void setParticleType(std::string_view type) { _particleType = type; }
    int centerX() const;
    int centerY() const;

    void updateFloatationDevice();

private:
    void _init() override;

    std::string _type;
    std::string _particleType;
    Clip* _clip = nullptr;
};
