#include "engine/SaturnTransits.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {
namespace {

// Saturn's stations are at least about 130 days apart (its retrograde arc
// lasts about four and a half months), so no sample step of 60 days holds
// two of them.
constexpr double SampleDays = 60;
constexpr double StationPrecisionDays = 1.0 / 24;
// How far beyond the ends of a 60-day step Saturn can reach before turning:
// its speed is at most 0.13 degrees a day.
constexpr double LoopMarginDegrees = 4;
constexpr int MaxRounds = 100;

int SignOf(double longitude) { return std::clamp(static_cast<int>(std::floor(longitude / 30)), 0, 11); }

// a - b brought into (-180, 180].
double Difference(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

struct Sample {
    double t;
    LongitudeAndSpeed v;
};

struct Bracketed {
    Sample Before, After;  // g < 0 at Before, g >= 0 at After
    SolverStatus Status;
};

// Illinois root finding between a (where g < 0) and b (where g >= 0); returns
// a bracket narrower than the precision, b on the far side, or after
// MaxRounds the bracket reached and NoConvergence.
template <class G>
Bracketed Bracket(Sample a, double ga, Sample b, double gb, double precision, G&& g) {
    int side = 0;
    for (int round = 0; round < MaxRounds && b.t - a.t > precision; ++round) {
        double t = (a.t * gb - b.t * ga) / (gb - ga);
        // Keep every step inside the bracket, and away from its ends so
        // that it always narrows.
        const double guard = std::min(precision / 2, (b.t - a.t) / 4);
        if (!(t > a.t + guard)) t = a.t + guard;
        if (!(t < b.t - guard)) t = b.t - guard;
        Sample c{t, {}};
        const double gc = g(c);
        if (gc < 0) {
            a = c;
            ga = gc;
            if (side == -1) gb /= 2;
            side = -1;
        } else {
            b = c;
            gb = gc;
            if (side == +1) ga /= 2;
            side = +1;
        }
    }
    return {a, b, b.t - a.t > precision ? SolverStatus::NoConvergence : SolverStatus::Converged};
}

class Finder {
public:
    Finder(PreciseEphemeris& e, std::vector<SaturnIngress>& out) : e_(e), out_(out) {}

    // A failed position ends the search: the first reason is kept, and the
    // samples after it stand still so that nothing more is found.
    Sample At(double t) {
        if (failure_) return {t, {}};
        Result<LongitudeAndSpeed> at = e_.Sidereal(PreciseBody::Saturn, t);
        if (!at) {
            failure_ = at.Error();
            return {t, {}};
        }
        return {t, *at};
    }
    const std::optional<Failure>& Failed() const { return failure_; }

    // The moment of the speed's change of sign between a and b.
    Bracketed Station(const Sample& a, const Sample& b) {
        const double direction = a.v.Speed < 0 ? -1 : 1;  // g < 0 on a's side
        auto g = [&](Sample& s) {
            s = At(s.t);
            return -direction * s.v.Speed;
        };
        return Bracket(a, -direction * a.v.Speed, b, -direction * b.v.Speed, StationPrecisionDays, g);
    }

    // Saturn moves one way only between a and b: every boundary it passes.
    // `ends` is NoConvergence when a or b is a station found imprecisely.
    void Crossings(const Sample& a, const Sample& b, SolverStatus ends = SolverStatus::Converged) {
        const double moved = Difference(b.v.Longitude, a.v.Longitude);
        if (moved == 0) return;
        const double direction = moved > 0 ? 1 : -1;
        int from = SignOf(a.v.Longitude);
        // Boundaries passed, in order: for direct motion the starts of the
        // following signs, for retrograde motion the starts of the signs left.
        const int count =
            direction > 0 ? static_cast<int>(std::floor((a.v.Longitude + moved) / 30) - std::floor(a.v.Longitude / 30))
                          : static_cast<int>(std::floor(a.v.Longitude / 30) - std::floor((a.v.Longitude + moved) / 30));
        for (int k = 0; k < count; ++k) {
            const int to = direction > 0 ? (from + 1) % 12 : (from + 11) % 12;
            const double boundary = direction > 0 ? to * 30.0 : from * 30.0;
            auto g = [&](Sample& s) {
                s = At(s.t);
                return direction * Difference(s.v.Longitude, boundary);
            };
            // g < 0 before the boundary, >= 0 beyond it.
            const double ga = direction * Difference(a.v.Longitude, boundary);
            const double gb = direction * Difference(b.v.Longitude, boundary);
            if (!(ga < 0 && gb >= 0)) break;  // nothing to find after all
            const Bracketed found = Bracket(a, ga, b, gb, IngressPrecisionDays, g);
            // The first moment found in the new sign.
            const SolverStatus status = ends == SolverStatus::Converged ? found.Status : ends;
            out_.push_back({found.After.t, from, to, status});
            from = to;
        }
    }

    void Step(const Sample& a, const Sample& b) {
        const bool turns = (a.v.Speed < 0) != (b.v.Speed < 0);
        if (!turns) {
            Crossings(a, b);
            return;
        }
        // Only when a boundary lies within Saturn's reach does the exact
        // turning point matter.
        const double low = std::min(a.v.Longitude, a.v.Longitude + Difference(b.v.Longitude, a.v.Longitude));
        const double high = std::max(a.v.Longitude, a.v.Longitude + Difference(b.v.Longitude, a.v.Longitude));
        if (std::floor((low - LoopMarginDegrees) / 30) == std::floor((high + LoopMarginDegrees) / 30)) return;
        const Bracketed station = Station(a, b);
        Crossings(a, station.After, station.Status);
        Crossings(station.After, b, station.Status);
    }

private:
    PreciseEphemeris& e_;
    std::vector<SaturnIngress>& out_;
    std::optional<Failure> failure_;
};

}  // namespace

Result<std::vector<SaturnIngress>> SaturnIngresses(PreciseEphemeris& ephemeris, double jdStart, double jdEnd) {
    std::vector<SaturnIngress> found;
    if (!(jdEnd > jdStart)) return found;
    Finder finder(ephemeris, found);
    Sample previous = finder.At(jdStart);
    for (double t = jdStart; t < jdEnd && !finder.Failed();) {
        const double next = std::min(t + SampleDays, jdEnd);
        const Sample current = finder.At(next);
        finder.Step(previous, current);
        previous = current;
        t = next;
    }
    if (finder.Failed()) return *finder.Failed();
    return found;
}

Result<int> SaturnSign(PreciseEphemeris& ephemeris, double jdUt) {
    const Result<LongitudeAndSpeed> at = ephemeris.Sidereal(PreciseBody::Saturn, jdUt);
    if (!at) return at.Error();
    return SignOf(at->Longitude);
}

}  // namespace engine
