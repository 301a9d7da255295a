#pragma once
// The calculation driver and the state it owns: the birth-details record,
// the Moon and Saturn sign texts, the chart values and the reading.

#include <array>
#include <string>
#include <string_view>

#include <memory>
#include <optional>

#include "app/BirthDetails.hpp"
#include "app/ChartInput.hpp"
#include "app/ChartSettings.hpp"
#include "app/PanelEntries.hpp"
#include "app/Platform.hpp"
#include "engine/PreciseEphemeris.hpp"
#include "engine/VedicEngine.hpp"
#include "reading/RashiReading.hpp"
#include "reading/Timeline.hpp"

namespace app {

// What the driver needs of the input window.
class CalculationView {
public:
    virtual ~CalculationView() = default;
    // Runs the checks; shows the failed check's message itself.
    virtual bool ValidateBirthDetails() = 0;
    virtual std::string NameText() const = 0;
    virtual PanelEntries Entries(int panel) const = 0;
    // Shows the result and hides the input.
    virtual void ShowResult() = 0;
};

// The Current Day Details entries as the calculation uses them: a longitude,
// latitude or zone left empty as a whole is the birth panel's, with its
// East/West or North/South choice.
PanelEntries CompleteCurrentDay(const PanelEntries& birth, PanelEntries currentDay);

// Fills the record from a panel's entries, in the driver's order. An entry
// that does not convert leaves its field as it was. The zone texts are
// copied on the current-day pass only.
void ApplyPanel(BirthDetails& record, const PanelEntries& entries, bool currentDayPass);

// Sanskrit name of the sign in characters 4 to 6 of a planet table row, or
// those three characters when they name no sign.
std::string SignOfPlanetRow(std::string_view row);

// The sign a planet table row shows: the sign it names by number, or for a
// row that names none (a longitude of 360 or more) its characters 4 to 6.
std::string SignOfRow(const std::optional<int>& sign, std::string_view row);

// Saturn's sign at a moment in universal time by the classic theory: the
// sign a reading opened from a file is told against.
std::string SaturnSignAt(int year, int month, int day, int hour, int minute);

// Sanskrit name of sign 0..11.
std::string SignName(int sign);

// When the natal Moon stood within one degree of a sign boundary: the
// neighbouring sign and how much earlier or later a birth would have had it.
struct MoonBoundary {
    int NeighbourSign = 0;
    double Degrees = 0;           // from the boundary
    long Minutes = 0;             // of time to the boundary
    bool Earlier = false;         // a birth earlier (true) or later (false)
    bool ChangesVerdict = false;  // the neighbouring Moon sign gives the other verdict
    std::string Sentence;
};

// Degrees, minutes and seconds: 23° 51' 09".
std::string DegreesText(double degrees);

// "less than a minute", "1 minute", "25 minutes".
std::string MinutesText(long minutes);

// The chart of a calculation's last pass, the current day's. Its Moon sign
// name is what the next calculation's birth pass keeps when its Moon names
// no sign.
struct LastChart {
    engine::ChartValues Chart;
    const engine::ChartValues& Results() const noexcept { return Chart; }
};

struct Session {
    app::BirthDetails BirthDetails;
    std::string MoonSign;
    std::string SaturnSign;
    // Read as Engine.Results(): the name the command line knows it by.
    LastChart Engine;
    reading::RashiReading RashiReading;

    // The ephemeris and ayanamsa chosen for the next reading.
    ChartSettings Settings;
    // The planet table of the current moment by the ephemeris used: the
    // engine's in classic mode, the Swiss Ephemeris' (mean nodes) in precise.
    std::array<std::string, 11> PlanetTable;
    // Both panels' entries as the last reading used them (the current day
    // completed from the birth place), and whether there are any: a reading
    // opened from a file without details has none.
    std::array<PanelEntries, 2> UsedEntries;
    bool HasDetails = false;
    // Set when a saved file's details could not be used: why.
    std::string DetailsNote;
    // What answered for the last reading, and the settings it was made by.
    std::string EphemerisUsed;
    ChartSettings ReadingSettings;

    // The results of the birth pass, which the current-day pass overwrites.
    std::string BirthMoonPositionText;
    // The moments of the two passes (UT) and the natal Moon's sidereal
    // longitude by the ephemeris used; the birth moment is empty for a
    // reading opened from a file.
    std::optional<double> BirthJd;
    double CurrentJd = 0;
    double NatalMoonLongitude = 0;
    // The Saturn sign of the last reading, before the reading consumed it.
    std::string ReadingSaturnSign;
    // The zone of the current-day panel, minutes to add to local time.
    long CurrentZoneMinutes = 0;

    // Returns false (and changes nothing) when the checks fail.
    bool RunCalculation(CalculationView& view);

    // Composes the reading of a saved file's Moon sign against Saturn's sign
    // at the given moment (UT). A file with the person's details reruns the
    // calculation from them, by the ephemeris saved with them, with the
    // current day at that moment in the saved current-day zone and place.
    // A file without them, or whose details do not read or do not give the
    // saved Moon sign, is told by the chosen ephemeris with an engine of its
    // own, the record untouched (DetailsNote says why for damaged details).
    // False, with nothing changed, when the content holds no sign name.
    bool OpenSavedReading(std::string_view fileContent, const UtcMoment& now);

    // The last reading again, by the ephemeris now chosen: from the details
    // when there are any, else the saved Moon sign against Saturn at `now`.
    void Recalculate(const UtcMoment& now);

    // What a saved file holds for the last reading: the Moon sign and, when
    // there are any, the details.
    std::string SavedContent() const;

    // The Swiss Ephemeris, opened when first needed.
    engine::PreciseEphemeris& Precise();

    // The timeline of the last reading: from birth for `years` years, or for
    // a reading opened from a file from 30 years before to 60 years after
    // its current moment; either way the current moment lies on it. Always
    // on the precise ephemeris.
    reading::Timeline Timeline(double years = 100);

    // Saturn's sign on the precise ephemeris at the current moment.
    std::string PreciseSaturnSignNow();

    // When the reading's ephemeris is the classic one and the Swiss
    // Ephemeris gives another Saturn sign now or another natal Moon sign:
    // what each gives and what the verdict would be.
    std::optional<std::string> ClassicDisagreement();

    // The chosen ayanamsa's value at the birth moment (the current moment for
    // a reading without a birth), degrees; and a sentence naming it.
    double AyanamsaValue();
    std::string AyanamsaSentence();

    // Where the current moment falls on a timeline, as a verdict's facts.
    reading::PresentFacts PresentFacts(const reading::Timeline& timeline) const;

    // The near-boundary note for the natal Moon, by the ephemeris used.
    std::optional<MoonBoundary> NatalMoonBoundary();

private:
    void Calculate(const PanelEntries& birth, const PanelEntries& currentDay);
    std::unique_ptr<engine::PreciseEphemeris> precise_;
};

// The sign of the precise Moon or Saturn at a moment.
int PreciseSign(engine::PreciseEphemeris& ephemeris, engine::PreciseBody body, double jdUt);

}  // namespace app
