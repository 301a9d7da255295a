/*
 * Holds the current reading and the birth record behind it, and builds readings in two ways:
 * Calculate works from both panels' entries, and Told works from a Moon sign alone. Both end in
 * Complete, which traces Saturn over a span of years and adds the timeline, the comparison of
 * classic with precise signs, and the check for a Moon near a sign boundary. RunCalculation,
 * OpenSavedReading and Recalculate commit record_ and reading_ only after a successful result.
 * previousMoonSign_ carries the last chart's Moon sign into the next birth Moon computation. The
 * precise ephemeris is created once and shared by every step.
 */
#include "app/Session.hpp"

#include "app/ChartInput.hpp"
#include "app/Conversions.hpp"
#include "app/SavedReading.hpp"
#include "atlas/PlaceChoice.hpp"
#include "engine/Calendar.hpp"
#include "engine/MoonSeries.hpp"
#include "engine/PositionText.hpp"
#include "engine/VedicEngine.hpp"
#include "reading/RashiReading.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace app {
namespace {

// A text that does not convert leaves the field as it was, so the result depends on what the
// record already held.
void Assign(std::int16_t& field, std::string_view text, bool magnitude = false) {
    if (const auto value = ToInt16(text, magnitude)) field = *value;
}

}  // namespace

// Fills blank current-day fields from the birth panel in groups: the longitude pair with East, the
// latitude pair with South, and the zone pair with ZoneSigned. A group with either field typed is
// kept as typed. The date and time are never copied.
PanelEntries CompleteCurrentDay(const PanelEntries& birth, PanelEntries now) {
    const auto blank = [](const std::string& text) { return engine::Trim(text).empty(); };
    // The whole place left empty: the birth place stands, as the atlas chose it.
    if (blank(now.LonDegText) && blank(now.LonMinText) && blank(now.LatDegText) && blank(now.LatMinText) &&
        now.PlaceText.empty())
        now.PlaceText = birth.PlaceText;
    if (blank(now.LonDegText) && blank(now.LonMinText)) {
        now.LonDegText = birth.LonDegText;
        now.LonMinText = birth.LonMinText;
        now.East = birth.East;
    }
    if (blank(now.LatDegText) && blank(now.LatMinText)) {
        now.LatDegText = birth.LatDegText;
        now.LatMinText = birth.LatMinText;
        now.South = birth.South;
    }
    if (blank(now.ZoneHourText) && blank(now.ZoneMinuteText)) {
        now.ZoneHourText = birth.ZoneHourText;
        now.ZoneMinuteText = birth.ZoneMinuteText;
        now.ZoneSigned = birth.ZoneSigned;
    }
    return now;
}

// Calculate applies the birth panel and then the current-day panel onto the same record. Any
// current-day number that fails to convert therefore keeps the birth value.
void ApplyPanel(BirthDetails& r, const PanelEntries& e) {
    r.Month = static_cast<std::int16_t>(e.MonthIndex + 1);
    Assign(r.Day, e.DayText);
    Assign(r.Year, e.YearText);
    Assign(r.ZoneHour, e.ZoneHourText, true);
    Assign(r.ZoneMinute, e.ZoneMinuteText, true);
    Assign(r.Hour, e.HourText);
    Assign(r.Minute, e.MinuteText);
    Assign(r.LonDeg, e.LonDegText);
    Assign(r.LonMin, e.LonMinText);
    Assign(r.LatDeg, e.LatDegText);
    Assign(r.LatMin, e.LatMinText);
    // Both ticked (1) and grey (2) count as daylight saving.
    r.DST = e.DstState != 0;
    r.East = e.East;
    r.South = e.South;
    // Cleared first, so a zone side from an earlier panel never carries over.
    r.ZoneEast.reset();
    if (e.ZoneSigned) {
        const auto hours = ToInt16(e.ZoneHourText), minutes = ToInt16(e.ZoneMinuteText);
        // Minutes to add to local time: negative East of Greenwich.
        const int toUniversal = hours && minutes ? 60 * *hours + *minutes : 0;
        if (toUniversal != 0) r.ZoneEast = toUniversal < 0;
    }
}

// Takes up to three characters from offset 3 of a planet row as an abbreviation and maps it to the
// Sanskrit name. When no name is found, the abbreviation itself is returned; a row of three
// characters or fewer gives an empty one.
std::string SignOfPlanetRow(std::string_view row) {
    const std::string_view abbreviation = row.size() > 3 ? row.substr(3, 3) : std::string_view{};
    const std::string_view name = engine::SanskritNameOfAbbreviation(abbreviation);
    return std::string(name.empty() ? abbreviation : name);
}

// A computed sign index wins over the row's text.
std::string SignOfRow(const std::optional<int>& sign, std::string_view row) {
    return sign ? SignName(*sign) : SignOfPlanetRow(row);
}

std::string SaturnSignAt(int year, int month, int day, int hour, int minute) {
    // Universal time: a zone of nothing at Greenwich.
    BirthDetails moment;
    moment.Year = static_cast<std::int16_t>(year);
    moment.Month = static_cast<std::int16_t>(month);
    moment.Day = static_cast<std::int16_t>(day);
    moment.Hour = static_cast<std::int16_t>(hour);
    moment.Minute = static_cast<std::int16_t>(minute);
    const engine::ChartValues chart = engine::ComputeChart(DeriveObserverValues(moment), PlanetTableMoment(moment), "");
    return SignOfRow(chart.RowSigns[engine::ShaniRow], chart.Rows[engine::ShaniRow]);
}

// Wraps any integer into 0..11: -1 gives index 11 and 13 gives index 1.
std::string SignName(int sign) {
    return std::string(engine::SanskritSignNames[static_cast<std::size_t>(((sign % 12) + 12) % 12)]);
}

// Whole signs by truncation: 95.0 degrees gives 3. The clamp keeps a longitude of exactly 360 at
// 11 rather than 12.
engine::Result<int> PreciseSign(engine::PreciseEphemeris& ephemeris, engine::PreciseBody body, double jdUt) {
    const auto at = ephemeris.Sidereal(body, jdUt);
    if (!at) return at.Error();
    return std::clamp(static_cast<int>(at->Longitude / 30), 0, 11);
}

namespace {

// The mean Julian year, used only to turn year spans into days.
constexpr double YearDays = 365.25;

// False when either name is not a sign; otherwise true when SadeSatiPosition reports a nonzero
// position.
bool Passing(std::string_view moonSign, std::string_view saturnSign) {
    const auto moon = reading::SignIndex(moonSign);
    const auto saturn = reading::SignIndex(saturnSign);
    return moon && saturn && reading::SadeSatiPosition(*moon, *saturn) != 0;
}

// The entries are kept as typed; the atlas title and zone id are added only when PlaceText reads
// as a place choice.
PlaceFacts PlaceOf(const PanelEntries& entries) {
    PlaceFacts place{entries, std::nullopt, {}};
    if (const auto chosen = atlas::PlaceChoice::FromText(entries.PlaceText)) {
        place.AtlasPlace = chosen->Title();
        place.ZoneId = chosen->ZoneId;
    }
    return place;
}

}  // namespace

Session::Session() = default;
Session::~Session() = default;
Session::Session(Session&&) noexcept = default;
Session& Session::operator=(Session&&) noexcept = default;

// Created on first use. The ayanamsa is set on every call, so the shared object holds whatever the
// last caller chose, which is why Complete calls this again with the reading's own choice.
engine::PreciseEphemeris& Session::Ephemeris(engine::AyanamsaChoice ayanamsa) {
    if (!precise_) precise_ = std::make_unique<engine::PreciseEphemeris>();
    precise_->SetAyanamsa(ayanamsa);
    return *precise_;
}

// Works on a copy of record_, so a failed calculation leaves both record_ and reading_ untouched.
bool Session::RunCalculation(CalculationView& view) {
    if (!view.ValidateBirthDetails()) return false;
    const PanelEntries birth = view.Entries(PersonalPanel);
    app::BirthDetails record = record_;
    auto facts =
        Calculate(record, view.NameText(), birth, CompleteCurrentDay(birth, view.Entries(CurrentDayPanel)), Settings);
    if (!facts) {
        view.ShowFailure(facts.Reason());
        return false;
    }
    record_ = record;
    reading_ = std::move(*facts);
    view.ShowResult();
    return true;
}

// record is both input and output: it is filled in place, and callers keep it only on success.
engine::Result<ReadingFacts> Session::Calculate(app::BirthDetails& record, const std::string& name,
                                                const PanelEntries& birth, const PanelEntries& currentDay,
                                                const ChartSettings& settings) {
    const bool precise = settings.Ephemeris == engine::Ephemeris::Precise;
    ReadingFacts f;
    f.Settings = settings;
    f.Name = engine::Trim(name);
    record.Name = f.Name;
    engine::PreciseEphemeris& ephemeris = Ephemeris(settings.Ayanamsa);

    ApplyPanel(record, birth);
    // The birth pass needs only the Moon: the current-day pass gives the
    // sky frame and the planets.
    const engine::MoonChart birthMoon = engine::ComputeMoonChart(DeriveObserverValues(record), previousMoonSign_);
    f.MoonSign = birthMoon.MoonSignName;
    f.MoonPositionText = birthMoon.MoonPositionText;
    // BirthJd is set only here, which later tells Complete that the reading has a birth.
    f.BirthJd = ObserverJulianDay(record);
    f.NatalMoonLongitude = birthMoon.MoonLongitude;
    // The precise Moon replaces the classic longitude, sign and text; birthMoon keeps its classic
    // sign for the chart below.
    if (precise) {
        const auto moon = ephemeris.Sidereal(engine::PreciseBody::Moon, *f.BirthJd);
        if (!moon) return moon.Error();
        f.NatalMoonLongitude = moon->Longitude;
        // For example, 95.0 degrees gives sign 3.
        f.MoonSign = SignName(static_cast<int>(f.NatalMoonLongitude / 30));
        f.MoonPositionText = engine::PositionText(f.NatalMoonLongitude);
    }

    ApplyPanel(record, currentDay);
    const engine::ObserverValues place = DeriveObserverValues(record);
    const engine::ChartValues chart = engine::ComputeChart(place, PlanetTableMoment(record), birthMoon.MoonSignName);
    f.NowJd = ObserverJulianDay(record);
    f.PlanetTable = chart.Rows;
    f.ClassicAyanamsa = chart.AyanamsaCorrection;
    // The classic chart's Saturn sign, replaced below for a precise reading.
    std::optional<int> saturnSign = chart.RowSigns[engine::ShaniRow];
    if (precise) {
        // Every figure from the Swiss Ephemeris, so that no row names another
        // sign than the verdict uses.
        const auto longitudes = engine::PrecisePlanetLongitudes(ephemeris, f.NowJd, place.Latitude, place.Longitude);
        if (!longitudes) return longitudes.Error();
        for (std::size_t row = 0; row < longitudes->size(); ++row)
            f.PlanetTable[row] = engine::ShortPositionText(engine::PositionText((*longitudes)[row]));
        saturnSign = engine::PositionSign((*longitudes)[engine::ShaniRow]);
    }
    f.SaturnSign = SignOfRow(saturnSign, f.PlanetTable[engine::ShaniRow]);
    f.Ephemeris = precise ? ephemeris.Description() : "Classic theory";
    f.HasDetails = true;
    f.Places = {PlaceOf(birth), PlaceOf(currentDay)};
    // Starts from the current reading's text. ComposeReading gets a copy of the Saturn sign, so
    // f.SaturnSign stays as computed.
    f.RashiReading = reading_.RashiReading;
    std::string consumed = f.SaturnSign;
    reading::ComposeReading(f.RashiReading, f.MoonSign, consumed);
    // Updated before Complete runs, so it changes even when Complete then fails.
    previousMoonSign_ = chart.MoonSignName;
    // The zone comes from the record as last applied, that is, from the current-day panel.
    if (auto done = Complete(f, ZoneMinutes(record)); !done) return done.Error();
    return f;
}

// With no birth, BirthJd stays empty and HasDetails stays false, so Complete uses the 30/60-year
// span and skips the boundary check.
engine::Result<ReadingFacts> Session::Told(const std::string& moonSign, const UtcMoment& now, long zoneMinutes,
                                           DetailsProblem problem) {
    const bool precise = Settings.Ephemeris == engine::Ephemeris::Precise;
    engine::PreciseEphemeris& ephemeris = Ephemeris(Settings.Ayanamsa);
    ReadingFacts f;
    f.Settings = Settings;
    f.MoonSign = moonSign;
    // The hour is fractional: 18:30 becomes 18.5.
    f.NowJd = engine::JulianDayUt(now.Year, now.Month, now.Day, now.Hour + now.Minute / 60.0);
    if (precise) {
        const auto saturn = PreciseSign(ephemeris, engine::PreciseBody::Saturn, f.NowJd);
        if (!saturn) return saturn.Error();
        f.SaturnSign = SignName(*saturn);
    } else {
        f.SaturnSign = SaturnSignAt(now.Year, now.Month, now.Day, now.Hour, now.Minute);
    }
    f.Ephemeris = precise ? ephemeris.Description() : "Classic theory";
    f.DetailsNote = problem;
    f.RashiReading = reading_.RashiReading;
    std::string consumed = f.SaturnSign;
    reading::ComposeReading(f.RashiReading, f.MoonSign, consumed);
    if (auto done = Complete(f, zoneMinutes); !done) return done.Error();
    return f;
}

engine::Result<void> Session::Complete(ReadingFacts& f, long zoneMinutes) {
    engine::PreciseEphemeris& ephemeris = Ephemeris(f.Settings.Ayanamsa);
    f.Passing = Passing(f.MoonSign, f.SaturnSign);
    f.Clock = {f.HasDetails ? f.Places[CurrentDayPanel].ZoneId : std::string(), zoneMinutes};

    // A reading from birth covers its years, and however long ago the birth
    // the current moment (and a day past it, so that a period beginning
    // right now is on it too); one opened without a birth, 30 years before
    // to 60 after the current moment. Saturn always by the Swiss Ephemeris.
    const double start = f.BirthJd ? std::min(*f.BirthJd, f.NowJd) : f.NowJd - 30 * YearDays;
    const double end =
        f.BirthJd ? std::max(*f.BirthJd + TimelineYears * YearDays, f.NowJd + 1) : f.NowJd + 60 * YearDays;
    const auto path = reading::TraceSaturn(ephemeris, start, end);
    if (!path) return path.Error();
    // A Moon sign SignIndex does not accept falls back to sign 0.
    f.Timeline = reading::TimelineOn(*path, reading::SignIndex(f.MoonSign).value_or(0));
    f.Today = DatesAt(f.Timeline, f.NowJd, f.Clock);
    for (const reading::TableRow& row : reading::TableRows(f.Timeline, f.NowJd))
        f.Rows.push_back({row, f.Clock.Place(row.Start), f.Clock.Place(row.End)});
    for (const auto& ingress : f.Timeline.Ingresses)
        if (ingress.Status != engine::SolverStatus::Converged)
            f.UncertainIngresses.push_back(f.Clock.Place(ingress.JdUt));
    // Taken at birth when there is one, otherwise at the present moment.
    const auto ayanamsa = ephemeris.AyanamsaValue(f.BirthJd.value_or(f.NowJd));
    if (!ayanamsa) return ayanamsa.Error();
    f.AyanamsaValue = *ayanamsa;

    // The classic theory against the Swiss Ephemeris.
    if (f.Settings.Ephemeris == engine::Ephemeris::Classic && !f.SaturnSign.empty()) {
        const auto saturn = PreciseSign(ephemeris, engine::PreciseBody::Saturn, f.NowJd);
        if (!saturn) return saturn.Error();
        std::string moon = f.MoonSign;
        // A reading opened without a birth compares its Moon sign with itself, so only Saturn can
        // disagree there.
        if (f.BirthJd) {
            const auto precise = PreciseSign(ephemeris, engine::PreciseBody::Moon, *f.BirthJd);
            if (!precise) return precise.Error();
            moon = SignName(*precise);
        }
        if (SignName(*saturn) != f.SaturnSign || moon != f.MoonSign) {
            DisagreementFacts d{f.SaturnSign, SignName(*saturn), f.MoonSign, moon, Passing(moon, SignName(*saturn)),
                                true,         std::nullopt};
            d.SameVerdict = d.PrecisePassing == f.Passing;
            if (moon != f.MoonSign) {
                d.PreciseMoonDates =
                    DatesAt(reading::TimelineOn(*path, reading::SignIndex(moon).value_or(0)), f.NowJd, f.Clock);
                // The shown timeline uses the classic Moon sign, which the precise sign now
                // contradicts.
                f.TimelineMoonIsPrecise = false;
            }
            f.Disagreement = d;
        }
    }
    f.SaturnEphemeris = ephemeris.Description();
    f.EphemerisFileFault = ephemeris.FileFault();

    // The natal Moon within a degree of a sign boundary, by the reading's
    // ephemeris.
    const double within = std::fmod(f.NatalMoonLongitude, 30.0);
    // Only a Moon within one degree of either sign edge goes on: 61.4 gives 1.4 and returns, while
    // 30.6 gives 0.6 and continues.
    if (!f.BirthJd || (within >= 1 && within <= 29)) return {};
    const bool precise = f.Settings.Ephemeris == engine::Ephemeris::Precise;
    std::optional<engine::Failure> failed;
    const auto moonAt = [&](double jd) {
        // The classic theory takes Julian centuries from the J2000.0 epoch.
        if (!precise) return engine::SiderealMoonLongitude((jd - 2451545) / 36525);
        const auto at = ephemeris.Sidereal(engine::PreciseBody::Moon, jd);
        // On failure, the natal longitude is returned and failed is set, which ends the loop
        // below.
        if (!at) failed = at.Error();
        return at ? at->Longitude : f.NatalMoonLongitude;
    };
    const int sign = static_cast<int>(f.NatalMoonLongitude / 30);
    BoundaryFacts b;
    b.Earlier = within < 1;  // near the sign's start: an earlier birth had the sign before
    // Sign 0 near its start has neighbour 11; sign 11 near its end has neighbour 0.
    b.NeighbourSign = b.Earlier ? (sign + 11) % 12 : (sign + 1) % 12;
    const double boundary = b.Earlier ? sign * 30.0 : (sign + 1) * 30.0;
    b.Degrees = b.Earlier ? within : 30 - within;
    // The Moon moves about half a degree an hour: the boundary lies within
    // a quarter of a day. Bisection on the distance to it.
    const auto beyond = [&](double jd) {
        // The distance falls in -180..180: a Moon at 29.8 with the boundary at 30 gives -0.2.
        double d = std::fmod(moonAt(jd) - boundary + 540.0, 360.0) - 180;  // signed distance
        return b.Earlier ? d < 0 : d >= 0;
    };
    // The search starts from the birth and a point 0.3 day before or after it, on the side where
    // the neighbouring sign lies.
    double near = *f.BirthJd, far = *f.BirthJd + (b.Earlier ? -0.3 : 0.3);
    // Stops once the bracket is one second wide, after 40 halvings, or on a failure.
    for (int i = 0; i < 40 && std::fabs(far - near) > 1.0 / 86400 && !failed; ++i) {
        const double mid = (near + far) / 2;
        (beyond(mid) ? far : near) = mid;
    }
    if (failed) return *failed;
    // far is the first moment found beyond the boundary, so this is its distance from the birth in
    // minutes.
    b.Minutes = std::fabs(far - *f.BirthJd) * 1440;
    b.VerdictKnown = !f.SaturnSign.empty();
    b.NeighbourPassing = Passing(SignName(b.NeighbourSign), f.SaturnSign);
    b.ChangesVerdict = b.VerdictKnown && b.NeighbourPassing != f.Passing;
    f.Boundary = b;
    return {};
}

// A file without a readable Moon sign fails with CheckTheFileMessage. When valid details are
// present, they are recalculated with the current day set to the present moment. The result is
// used only if its Moon sign matches the file's; otherwise the reading is told from the sign
// alone, with a note saying why.
engine::Result<void> Session::OpenSavedReading(std::string_view fileContent, const UtcMoment& now, long zoneMinutes) {
    const SavedReadingFile file = ParseSavedReading(fileContent);
    if (!file.MoonSign) return engine::Failure{std::string(CheckTheFileMessage)};
    const double nowJd = engine::JulianDayUt(now.Year, now.Month, now.Day, now.Hour + now.Minute / 60.0);
    DetailsProblem problem = file.DetailsDamaged ? DetailsProblem::Unreadable : DetailsProblem::None;

    if (file.Details) {
        const SavedDetails& d = *file.Details;
        const PanelEntries& birth = d.Panels[PersonalPanel];
        PanelEntries current = CompleteCurrentDay(birth, d.Panels[CurrentDayPanel]);
        // The present moment on the clock of the saved current-day zone.
        app::BirthDetails zone;
        ApplyPanel(zone, birth);
        ApplyPanel(zone, current);
        // The present moment, shifted by the saved zone's minutes, gives the local civil date and
        // time that replace the saved current day.
        const engine::CivilTime local = engine::CivilOfJulianDay(nowJd - ZoneMinutes(zone) / 1440.0);
        current.MonthIndex = local.Month - 1;
        current.DayText = std::to_string(local.Day);
        current.YearText = std::to_string(local.Year);
        current.HourText = std::to_string(local.Hour);
        current.MinuteText = std::to_string(local.Minute);
        // Any problem ValidateBirthDetails reports means the details are treated as unreadable.
        if (ValidateBirthDetails(d.Name, birth, current)) {
            problem = DetailsProblem::Unreadable;
        } else {
            // A record of its own, and the file's settings for this reading only.
            app::BirthDetails record;
            // The file's Moon is computed without the sign the last chart left; the old value is
            // restored whenever this result is not kept.
            const std::string previous = previousMoonSign_;
            previousMoonSign_.clear();
            auto facts = Calculate(record, d.Name, birth, current, d.Settings);
            if (facts && facts->MoonSign == *file.MoonSign) {
                record_ = record;
                reading_ = std::move(*facts);
                return {};
            }
            previousMoonSign_ = previous;
            // A failed calculation is returned as a failure, not told from the sign.
            if (!facts) return facts.Error();
            problem = DetailsProblem::OtherMoonSign;
        }
    }
    auto facts = Told(*file.MoonSign, now, zoneMinutes, problem);
    if (!facts) return facts.Error();
    reading_ = std::move(*facts);
    return {};
}

// With details, the reading is recomputed from its stored entries and the current Settings, and
// now is not used. Without details, it is told again at now with the stored zone and note.
engine::Result<void> Session::Recalculate(const UtcMoment& now) {
    if (reading_.HasDetails) {
        app::BirthDetails record = record_;
        auto facts = Calculate(record, reading_.Name, reading_.Places[PersonalPanel].Entries,
                               reading_.Places[CurrentDayPanel].Entries, Settings);
        if (!facts) return facts.Error();
        record_ = record;
        reading_ = std::move(*facts);
        return {};
    }
    auto facts = Told(reading_.MoonSign, now, reading_.Clock.ZoneMinutes, reading_.DetailsNote);
    if (!facts) return facts.Error();
    reading_ = std::move(*facts);
    return {};
}

// A reading with details writes both panels as typed, with the reading's own settings.
std::string Session::SavedContent() const {
    if (!reading_.HasDetails) return SavedReadingContent(reading_.MoonSign);
    return SavedReadingContent(reading_.MoonSign, SavedDetails{reading_.Name,
                                                               reading_.Settings,
                                                               {reading_.Places[PersonalPanel].Entries,
                                                                reading_.Places[CurrentDayPanel].Entries}});
}

}  // namespace app
