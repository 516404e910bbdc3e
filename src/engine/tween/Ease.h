#pragma once

enum class Ease { Linear, In, Out, OutElastic, InOutElastic };

// How far a tween has come when `ratio` of its time has passed; the elastic ones overshoot on the way.
double eased(Ease ease, double ratio);
