#pragma once
// Everything a reading shows, worked out once: the person and both places,
// the Moon and Saturn signs, the verdict with its dates, the timeline, and
// the notes beside them, as data. The window, the printed report and the
// command line render this value; the sentences about it come from the
// wording module (wording/Reading.hpp), and nothing here is worded.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/ChartSettings.hpp"
#include "app/PanelEntries.hpp"
#include "app/ShownClock.hpp"
#include "reading/RashiReading.hpp"
#include "reading/Timeline.hpp"

namespace app {

// One panel of the input window as the reading used it (the current day's
// empty place completed from the birth's), with the atlas place when the
// place was chosen from the atlas.
struct PlaceFacts {
    PanelEntries Entries;
    std::optional<std::string> AtlasPlace;  // "Varanasi, Uttar Pradesh, India"
    std::string ZoneId;                     // its time zone, "Asia/Kolkata"
};

// Where the current moment falls for one natal Moon sign, Saturn placed by
// the Swiss Ephemeris; each date on the reading's clock.
struct SadeSatiDates {
    int MoonSign = 0;  // the Moon sign these dates are for
    bool Passing = false;
    struct Stay {
        int Sign = 0;  // Saturn's sign
        ShownDate Start, End;
    };
    std::optional<reading::Phase> Phase;  // empty between phases, or outside a Sade Sati
    std::optional<Stay> PhaseStay;
    std::optional<ShownDate> PeriodStart, PeriodEnd;
    std::optional<ShownDate> NextStart;  // the next Sade Sati to begin within the timeline
    std::optional<reading::DhaiyaKind> Dhaiya;
    std::optional<Stay> DhaiyaStay;
};

// A row of the timeline's table, its dates placed.
struct TimelineRowFacts {
    reading::TableRow Row;
    ShownDate Start, End;
};

// The natal Moon within a degree of a sign boundary.
struct BoundaryFacts {
    int NeighbourSign = 0;
    double Degrees = 0;        // from the boundary
    double Minutes = 0;        // of time to the boundary
    bool Earlier = false;      // a birth earlier (true) or later (false) had the neighbour
    bool VerdictKnown = true;  // a Saturn sign to tell the neighbour against
    bool ChangesVerdict = false;
    bool NeighbourPassing = false;  // the verdict with the neighbouring Moon sign
};

// The classic theory and the Swiss Ephemeris give another Saturn sign now or
// another natal Moon sign.
struct DisagreementFacts {
    std::string ClassicSaturn, PreciseSaturn;  // Sanskrit names
    std::string ClassicMoon, PreciseMoon;
    bool PrecisePassing = false;
    bool SameVerdict = true;
    // When the Moon signs differ: the dates for the Swiss Ephemeris' Moon.
    std::optional<SadeSatiDates> PreciseMoonDates;
};

enum class DetailsProblem { None, Unreadable, OtherMoonSign };

struct ReadingFacts {
    // The person and the places; none for a saved reading without details.
    std::string Name;
    bool HasDetails = false;
    std::array<PlaceFacts, 2> Places;  // birth, current day
    DetailsProblem DetailsNote = DetailsProblem::None;

    // The moments (UT): the birth's is empty for a reading opened without
    // details.
    std::optional<double> BirthJd;
    double NowJd = 0;

    // The verdict's signs by the ephemeris the reading was made with.
    std::string MoonSign;          // Sanskrit name
    std::string MoonPositionText;  // the natal Moon, "23 Kat 45"; empty without a birth
    double NatalMoonLongitude = 0;
    std::string SaturnSign;  // Sanskrit name
    bool Passing = false;
    reading::RashiReading RashiReading;
    // The planet table of the current moment: the engine's rows in classic
    // mode, the Swiss Ephemeris' (mean nodes) in precise; empty without
    // details.
    std::array<std::string, 11> PlanetTable;
    double ClassicAyanamsa = 0;  // the classic theory's own correction at the current moment

    // What the reading was made by, and what answered.
    ChartSettings Settings;
    std::string Ephemeris;           // "Classic theory", or the Swiss Ephemeris' description
    std::string SaturnEphemeris;     // what placed Saturn on the timeline: the Swiss Ephemeris
    double AyanamsaValue = 0;        // the chosen ayanamsa at the birth (else the current) moment
    std::string EphemerisFileFault;  // a damaged ephemeris file the built-in theory stood in for

    // The timeline and where the present falls on it, dated on `Clock`.
    ShownClock Clock;
    reading::Timeline Timeline;
    SadeSatiDates Today;
    std::vector<TimelineRowFacts> Rows;
    std::vector<ShownDate> UncertainIngresses;  // sign changes known only roughly
    bool TimelineMoonIsPrecise = true;          // the timeline's Moon sign is the Swiss Ephemeris' own

    std::optional<BoundaryFacts> Boundary;
    std::optional<DisagreementFacts> Disagreement;
};

// Where a moment falls on a timeline, its dates placed on the clock.
SadeSatiDates DatesAt(const reading::Timeline& timeline, double jdUt, const ShownClock& clock);

// The timeline's sign changes whose search stopped before it reached its
// precision: their dates are known only roughly.
std::vector<ShownDate> UncertainChanges(const reading::Timeline& timeline, const ShownClock& clock);

}  // namespace app
