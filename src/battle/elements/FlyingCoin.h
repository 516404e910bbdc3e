#pragma once

#include "engine/display/Image.h"

// A collected coin on its way to the counter. Its position is its centre.
class FlyingCoin : public Image {
public:
    explicit FlyingCoin(std::string_view type);

    int coinValue() const { return _value; }

private:
    int _value;
};
