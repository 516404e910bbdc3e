#pragma once

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

// The tinted panel on which dialogs are drawn: four corners, four stretched edges and a centre, with a drop shadow to
// the right and below. Touches go through it.
class Box : public Sprite {
public:
    Box(Colour colour, double width, int height, bool shadow = true, bool darkShadow = false);

    // Without the shadow.
    int boxW() const;
    int boxH() const { return _boxH; }

    void reSizeBox(double width, int height);
    void setColour(Colour colour);

    // On the stage, and not rounded.
    void centerBox();
    void centerX();
    void centerY();

private:
    void _addShadow(bool dark);
    void _layOutShadow();

    double _boxW = 0;
    int _boxH = 0;
    Image *_center, *_tl, *_tr, *_br, *_bl, *_top, *_btm, *_sider, *_sidel;
    Image *_trs = nullptr, *_siders = nullptr, *_brs = nullptr, *_btms = nullptr, *_bls = nullptr;
};
