#pragma once
// A life's Sade Sati timeline: from Saturn's sign changes, the periods of
// Sade Sati with their phases, the Dhaiya stretches, and where a given moment
// falls among them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/SaturnTransits.hpp"

namespace reading {

enum class Phase { Rising, Peak, Setting };  // Saturn in the 12th, 1st, 2nd sign from the Moon
std::string_view PhaseName(Phase phase);

// Saturn in one sign without a break.
struct SignStretch {
    int Sign = 0;
    double Start = 0, End = 0;  // Julian days, UT
};

struct PhaseStretch {
    reading::Phase Phase = Phase::Rising;
    int Sign = 0;
    double Start = 0, End = 0;
};

// From Saturn's first entry into the twelfth sign from the Moon to its last
// exit from the second; each stretch in one of the three signs is a phase,
// so a retrograde return lists a phase twice.
struct SadeSatiPeriod {
    double Start = 0, End = 0;
    std::vector<PhaseStretch> Phases;
};

enum class DhaiyaKind { Kantaka, Ashtama };  // Saturn in the 4th, 8th sign from the Moon
std::string_view DhaiyaName(DhaiyaKind kind);

struct DhaiyaStretch {
    DhaiyaKind Kind = DhaiyaKind::Kantaka;
    int Sign = 0;
    double Start = 0, End = 0;  // first entry to last exit
};

struct Timeline {
    int MoonSign = 0;
    double Start = 0, End = 0;                     // the span asked for
    std::vector<engine::SaturnIngress> Ingresses;  // within the span
    std::vector<SadeSatiPeriod> Periods;           // overlapping the span, whole
    std::vector<DhaiyaStretch> Dhaiya;             // overlapping the span, whole
};

// Saturn's way through the signs over a span and eight years beyond either
// end of it, so that periods cut by its ends are whole: its sign changes and
// the stretches between them. One path serves the timeline of every Moon
// sign.
struct SaturnPath {
    double Start = 0, End = 0;  // the span asked for
    std::vector<engine::SaturnIngress> Ingresses;
    std::vector<SignStretch> Stretches;
};
engine::Result<SaturnPath> TraceSaturn(engine::PreciseEphemeris& ephemeris, double jdStart, double jdEnd);

// The timeline of a Moon sign on Saturn's path.
Timeline TimelineOn(const SaturnPath& path, int moonSign);

// The path and the timeline in one.
engine::Result<Timeline> BuildTimeline(engine::PreciseEphemeris& ephemeris, int moonSign, double jdStart, double jdEnd);

// The same from a ready list of sign stretches covering the looked-at span.
Timeline ComposeTimeline(int moonSign, double jdStart, double jdEnd, const std::vector<SignStretch>& stretches,
                         const std::vector<engine::SaturnIngress>& ingresses);

// Where a moment falls.
struct TimelinePosition {
    const SadeSatiPeriod* Period = nullptr;      // the period it lies in
    const PhaseStretch* CurrentPhase = nullptr;  // null between phases (a retrograde dip)
    const SadeSatiPeriod* NextPeriod = nullptr;  // the next one to begin, if any within the span
};
TimelinePosition Locate(const Timeline& timeline, double jdUt);

// The rows of the timeline's table: each Sade Sati (a whole-period row, then
// its phases) and each Dhaiya stretch, in one order of time.
struct TableRow {
    int Period = 0;            // the Sade Sati's number from 1; 0 for a Dhaiya
    bool WholePeriod = false;  // the period's own row
    std::optional<reading::Phase> Phase;
    std::optional<DhaiyaKind> Dhaiya;
    int Sign = -1;  // -1 on a whole-period row
    double Start = 0, End = 0;
    bool RetrogradeReturn = false;  // a phase after a later one: Saturn turned back
    bool InForce = false;           // a phase or Dhaiya that holds the given moment
};
std::vector<TableRow> TableRows(const Timeline& timeline, double jdUt);

// The facts of a moment beside the verdict: whether it lies in a Sade Sati,
// the phase in force with its dates, the period's start and end, the next
// period's start, and a Dhaiya in force.
struct PresentFacts {
    bool Passing = false;
    std::optional<PhaseStretch> CurrentPhase;
    std::optional<double> PeriodStart, PeriodEnd;
    std::optional<double> NextStart;
    std::optional<DhaiyaStretch> Dhaiya;
};
PresentFacts FactsAt(const Timeline& timeline, double jdUt);

// A Julian day (UT) as local date and time, "YYYY-MM-DD HH:MM", for a zone
// given as the minutes to add to local time to obtain universal time.
std::string LocalDateText(double jdUt, long zoneMinutes);
// "YYYY-MM-DDTHH:MM:SSZ".
std::string UtcText(double jdUt);

}  // namespace reading
