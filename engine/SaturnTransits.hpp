#pragma once
// The moments at which Saturn changes sidereal sign, found on the precise
// ephemeris: stations split the span into stretches where Saturn moves one
// way only, and each sign boundary inside such a stretch is found by root
// finding to within a minute of time. Retrograde returns are included.

#include <vector>

#include "engine/PreciseEphemeris.hpp"
#include "engine/SolverStatus.hpp"

namespace engine {

struct SaturnIngress {
    double JdUt = 0;  // the moment of the change
    int From = 0;     // sign index before
    int To = 0;       // sign index after
    // NoConvergence when the root finding (of the moment, or of the station
    // before it) stopped after its rounds with a bracket still wider than
    // its precision: the moment is then known only to within that bracket.
    SolverStatus Status = SolverStatus::Converged;
};

// One minute of time, in days: the precision of the found moments.
inline constexpr double IngressPrecisionDays = 1.0 / 1440;

// The sign changes between two moments, in time order, or why the ephemeris
// could not give Saturn's place.
Result<std::vector<SaturnIngress>> SaturnIngresses(PreciseEphemeris& ephemeris, double jdStart, double jdEnd);

// Saturn's sign (0..11) at a moment.
Result<int> SaturnSign(PreciseEphemeris& ephemeris, double jdUt);

}  // namespace engine
