/*
 * Builds a panel from nine tinted pictures whose corners keep their size while the edges and
 * centre stretch. The constructor adds the shadow first so that it lies beneath the panel. Each
 * resize works in a fixed order, because edges are measured from the corners, the centre from the
 * edges, and the shadow from the finished panel.
 */
#include "widgets/Box.h"

#include "data/Layout.h"
#include "data/Tuning.h"
#include "engine/core/Numbers.h"

namespace {

constexpr Point SHADOW_OFFSET{3, 3};
constexpr Colour DARK_SHADOW = 0x656565;

Image* addPiece(Sprite& box, const char* name) {
    return box.add<Image>(std::string("boxes/box-") + name);
}

} // namespace

Box::Box(Colour colour, double width, int height, bool shadow, bool darkShadow) {
    setTouchable(false);
    if (shadow)
        _addShadow(darkShadow);
    _center = addPiece(*this, "c");
    _tl = addPiece(*this, "tl");
    _tr = addPiece(*this, "tr");
    _br = addPiece(*this, "br");
    _bl = addPiece(*this, "bl");
    _top = addPiece(*this, "t");
    _btm = addPiece(*this, "b");
    _sider = addPiece(*this, "r");
    _sidel = addPiece(*this, "l");
    setColour(colour);
    reSizeBox(width, height);
}

int Box::boxW() const {
    return toInt(_boxW);
}

void Box::reSizeBox(double width, int height) {
    _boxW = width;
    _boxH = height;
    _tr->setPosition(width - _tr->width(), 0);
    _br->setPosition(width - _br->width(), height - _br->height());
    _bl->setPosition(0, height - _bl->height());

    _top->setPosition(_tl->width(), 0);
    // With a width of 100 and corners 10 wide, the right corner is at 90 and this edge covers the
    // 80 from 10 to 90.
    _top->setWidth(_tr->x() - _top->x());
    _btm->setPosition(_bl->width(), _bl->y());
    _btm->setWidth(_br->x() - _btm->x());
    _sider->setPosition(_tr->x(), _tr->height());
    _sider->setHeight(_br->y() - _sider->y());
    _sidel->setPosition(0, _tl->height());
    _sidel->setHeight(_bl->y() - _sidel->y());

    // A pixel under each edge, so that no seam shows.
    _center->setPosition(_tl->width() - 1, _tl->height() - 1);
    // In the same example the centre starts at 9 and is 82 wide, so it ends at 91.
    _center->setWidth(_top->width() + 2);
    _center->setHeight(_sidel->height() + 2);

    // All five shadow pieces are made together, so one pointer answers for them all.
    if (_trs)
        _layOutShadow();
}

void Box::setColour(Colour colour) {
    // The shadow pieces are left out and keep the tint they got when they were made.
    for (Image* piece : {_center, _tl, _tr, _br, _bl, _top, _btm, _sider, _sidel})
        piece->setColour(colour);
}

void Box::centerBox() {
    centerX();
    centerY();
}

void Box::centerX() {
    // Uses the panel's own width, so the shadow does not shift it from the middle.
    setX((Global::stageW() - _boxW) / 2);
}

void Box::centerY() {
    setY((Global::STAGEH - _boxH) / 2.0);
}

void Box::_addShadow(bool dark) {
    _trs = addPiece(*this, "shadow-tr");
    _siders = addPiece(*this, "shadow-r");
    _brs = addPiece(*this, "shadow-br");
    // The right side's picture serves for the bottom too, where it is stretched in width instead
    // of height.
    _btms = addPiece(*this, "shadow-r");
    _bls = addPiece(*this, "shadow-bl");
    for (Image* piece : {_trs, _siders, _brs, _btms, _bls})
        piece->setColour(dark ? DARK_SHADOW : Global::COL_WHITE);
}

void Box::_layOutShadow() {
    _trs->setPosition(_tr->position() + SHADOW_OFFSET);
    _siders->setPosition(_sider->position() + SHADOW_OFFSET);
    _siders->setHeight(_sider->height());
    // This one's picture has the offset drawn in.
    _brs->setPosition(_br->position());
    _btms->setPosition(_btm->position() + SHADOW_OFFSET);
    _btms->setWidth(_btm->width());
    _bls->setPosition(_bl->position() + SHADOW_OFFSET);
}
