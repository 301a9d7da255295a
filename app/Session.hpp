#pragma once
// The calculation driver: takes the entries and the settings, works the
// reading out once, and keeps it (ReadingFacts) for the front ends to render.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/BirthDetails.hpp"
#include "app/ChartSettings.hpp"
#include "app/PanelEntries.hpp"
#include "app/Platform.hpp"
#include "app/ReadingFacts.hpp"
#include "engine/PreciseEphemeris.hpp"
#include "engine/Result.hpp"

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
    // The reading could not be worked out: why.
    virtual void ShowFailure(const std::string& reason) = 0;
};

// The Current Day Details entries as the calculation uses them: a longitude,
// latitude or zone left empty as a whole is the birth panel's, with its
// East/West or North/South choice.
PanelEntries CompleteCurrentDay(const PanelEntries& birth, PanelEntries currentDay);

// Fills the record from a panel's entries, in the driver's order. An entry
// that does not convert leaves its field as it was.
void ApplyPanel(BirthDetails& record, const PanelEntries& entries);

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

// The sign of the precise Moon or Saturn at a moment.
engine::Result<int> PreciseSign(engine::PreciseEphemeris& ephemeris, engine::PreciseBody body, double jdUt);

class Session {
public:
    Session();
    ~Session();
    Session(Session&&) noexcept;
    Session& operator=(Session&&) noexcept;

    // The ephemeris and ayanamsa the user chose for the next reading.
    ChartSettings Settings;
    // How many years from birth the timeline covers.
    double TimelineYears = 100;

    // Runs the view's checks, works the reading out from its entries by
    // Settings, keeps it and shows it. False (the last reading kept) when a
    // check fails, or when the ephemeris cannot give a position: the view is
    // told why.
    bool RunCalculation(CalculationView& view);

    // The reading of a saved file's Moon sign against Saturn's sign at `now`
    // (UT). A file with the person's details reruns the calculation from
    // them, by the settings saved with them (for this reading only: Settings
    // stays the user's), with the current day at that moment on the saved
    // current-day zone's clock. A file without them, or whose details do not
    // read or do not give the saved Moon sign, is told by Settings, its
    // dates in `zoneMinutes` (minutes to add to local time to obtain
    // universal time). Nothing changes when the content holds no sign name
    // or the ephemeris fails; the failure says which.
    engine::Result<void> OpenSavedReading(std::string_view fileContent, const UtcMoment& now, long zoneMinutes = 0);

    // The last reading again by Settings: from the details when there are
    // any, else the saved Moon sign against Saturn at `now`.
    engine::Result<void> Recalculate(const UtcMoment& now);

    // The last reading; empty until one is made.
    const ReadingFacts& Reading() const noexcept { return reading_; }
    bool HasReading() const noexcept { return !reading_.MoonSign.empty(); }
    // The birth-details record after the last calculation: the current day's
    // pass over the birth's.
    const app::BirthDetails& BirthDetails() const noexcept { return record_; }

    // What a saved file holds for the last reading: the Moon sign and, when
    // there are any, the details.
    std::string SavedContent() const;

private:
    engine::Result<ReadingFacts> Calculate(app::BirthDetails& record, const std::string& name,
                                           const PanelEntries& birth, const PanelEntries& currentDay,
                                           const ChartSettings& settings);
    engine::Result<ReadingFacts> Told(const std::string& moonSign, const UtcMoment& now, long zoneMinutes,
                                      DetailsProblem problem);
    // The timeline, where the present falls on it, and the notes.
    engine::Result<void> Complete(ReadingFacts& facts, long zoneMinutes);
    // The Swiss Ephemeris, opened when first needed, on the given ayanamsa.
    engine::PreciseEphemeris& Ephemeris(engine::AyanamsaChoice ayanamsa);

    ReadingFacts reading_;
    app::BirthDetails record_;
    // The Moon sign of the last chart: what the next birth pass keeps when
    // its Moon names no sign.
    std::string previousMoonSign_;
    std::unique_ptr<engine::PreciseEphemeris> precise_;
};

}  // namespace app
