#pragma once

#include "engine/display/Clip.h"
#include "engine/display/Sprite.h"

// A patch of twinkling stars that marks what lies beneath it as blessed or magic. It takes no touches, and stars that
// peep over its edge do not make its owner any bigger.
class SparkleArea : public Sprite {
public:
    // `colour` is "blue" or "purple".
    SparkleArea(double width, double height, double density = 1, std::string_view colour = "blue");

    // Once a frame. New stars appear only while it is active; the others play out.
    void updateSparkle(bool active);

private:
    void _init() override;
    Rect _boundsUnder(const Transform& transform) const override;
    void _addSparkle();
    void _checkForDeadSparkles();

    int _width;
    int _height;
    int _maximum;
    std::string _colour;
    // From the smallest to the biggest.
    Clip::Frames _stars;
    std::vector<Clip*> _sparkles;
};
