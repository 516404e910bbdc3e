#pragma once

#include <random>
#include <string>
#include <vector>

// From -1 to 1, and the same on every standard library.
double randomSigned(std::mt19937& random);

// A two-pole resonant filter whose pitch may move from sample to sample.
class Resonator {
public:
    struct Output {
        double low;
        double band;
    };

    Output filter(double input, double hz, double q);

private:
    double _band = 0;
    double _low = 0;
};

// The raw sound of one strike, before its envelope: a set of partials, filtered noise or a goblin's throat.
class Timbre {
public:
    struct Partial {
        double ratio;
        double gain;
        double decay; // How much faster than the whole strike it dies away.
    };

    static bool exists(const std::string& name);

    Timbre(const std::string& name, double q, std::mt19937& random);

    // The next sample at this pitch; progress runs from 0 to 1 over the strike.
    double next(double hz, double progress);

private:
    enum class Kind { Partials, Hiss, Rumble, Throat };

    double _sumPartials(double hz, double progress) const;

    Kind _kind = Kind::Partials;
    std::vector<Partial> _partials;
    double _q;
    std::mt19937& _random;
    double _phase = 0;
    Resonator _first;
    Resonator _second;
};
