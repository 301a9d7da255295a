#pragma once
// How a chart is reckoned: the ephemeris that decides the signs and the
// ayanamsa the Swiss Ephemeris uses. Chosen in the options, kept with a
// reading and written into a saved file beside the person's details.

#include "engine/PreciseEphemeris.hpp"

namespace app {

struct ChartSettings {
    // Which ephemeris decides the two signs and, when precise, every figure.
    engine::Ephemeris Ephemeris = engine::Ephemeris::Classic;
    // The ayanamsa of the Swiss Ephemeris (the classic theory keeps its own).
    engine::AyanamsaChoice Ayanamsa = engine::AyanamsaChoice::Lahiri;
    bool operator==(const ChartSettings&) const = default;
};

}  // namespace app
