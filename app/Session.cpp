#include "app/Session.hpp"

#include "app/Conversions.hpp"
#include "app/SavedReading.hpp"
#include "engine/Calendar.hpp"
#include "engine/MoonSeries.hpp"
#include "engine/PositionText.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace app {
namespace {

void Assign(std::int16_t& field, std::string_view text, bool magnitude = false) {
    if (const auto value = ToInt16(text, magnitude)) field = *value;
}

}  // namespace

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

void ApplyPanel(BirthDetails& r, const PanelEntries& e, bool currentDayPass) {
    r.Month = static_cast<std::int16_t>(e.MonthIndex + 1);
    Assign(r.Day, e.DayText);
    Assign(r.Year, e.YearText);
    Assign(r.ZoneHour, e.ZoneHourText, true);
    Assign(r.ZoneMinute, e.ZoneMinuteText, true);
    if (currentDayPass) {
        r.ZoneHourText = engine::Trim(e.ZoneHourText);
        r.ZoneMinuteText = engine::Trim(e.ZoneMinuteText);
    }
    Assign(r.Hour, e.HourText);
    Assign(r.Minute, e.MinuteText);
    Assign(r.LonDeg, e.LonDegText);
    Assign(r.LonMin, e.LonMinText);
    Assign(r.LatDeg, e.LatDegText);
    Assign(r.LatMin, e.LatMinText);
    r.DST = e.DstState != 0;
    r.East = e.East;
    r.South = e.South;
    r.ZoneEast.reset();
    if (e.ZoneSigned) {
        const auto hours = ToInt16(e.ZoneHourText), minutes = ToInt16(e.ZoneMinuteText);
        // Minutes to add to local time: negative East of Greenwich.
        const int toUniversal = hours && minutes ? 60 * *hours + *minutes : 0;
        if (toUniversal != 0) r.ZoneEast = toUniversal < 0;
    }
}

std::string SignOfPlanetRow(std::string_view row) {
    const std::string_view abbreviation = row.size() > 3 ? row.substr(3, 3) : std::string_view{};
    const std::string_view name = engine::SanskritNameOfAbbreviation(abbreviation);
    return std::string(name.empty() ? abbreviation : name);
}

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

std::string SignName(int sign) {
    return std::string(engine::SanskritSignNames[static_cast<std::size_t>(((sign % 12) + 12) % 12)]);
}

int PreciseSign(engine::PreciseEphemeris& ephemeris, engine::PreciseBody body, double jdUt) {
    return std::clamp(static_cast<int>(ephemeris.Sidereal(body, jdUt).Longitude / 30), 0, 11);
}

engine::PreciseEphemeris& Session::Precise() {
    if (!precise_) precise_ = std::make_unique<engine::PreciseEphemeris>();
    precise_->SetAyanamsa(Settings.Ayanamsa);
    return *precise_;
}

std::string DegreesText(double degrees) {
    const double magnitude = std::fabs(degrees);
    const long seconds = std::lround(magnitude * 3600);
    char text[48];
    std::snprintf(text, sizeof text, "%s%ld\u00B0 %02ld' %02ld\"", degrees < 0 ? "-" : "", seconds / 3600,
                  seconds / 60 % 60, seconds % 60);
    return text;
}

double Session::AyanamsaValue() { return Precise().AyanamsaValue(BirthJd.value_or(CurrentJd)); }

std::string Session::AyanamsaSentence() {
    const std::string value = DegreesText(AyanamsaValue());
    const std::string when = BirthJd ? " at the birth moment" : " at the current moment";
    const std::string name(engine::AyanamsaOf(Settings.Ayanamsa).Name);
    if (ReadingSettings.Ephemeris == engine::Ephemeris::Classic)
        return "The classic theory keeps its own ayanamsa; the " + name + " ayanamsa (" + value + when +
               ") applies to the Swiss Ephemeris.";
    return "Ayanamsa: " + name + ", " + value + when + ".";
}

std::string MinutesText(long minutes) {
    if (minutes < 1) return "less than a minute";
    if (minutes == 1) return "1 minute";
    return std::to_string(minutes) + " minutes";
}

bool Session::RunCalculation(CalculationView& view) {
    if (!view.ValidateBirthDetails()) return false;
    BirthDetails.Name = engine::Trim(view.NameText());
    const PanelEntries birth = view.Entries(PersonalPanel);
    Calculate(birth, CompleteCurrentDay(birth, view.Entries(CurrentDayPanel)));
    DetailsNote.clear();
    view.ShowResult();
    return true;
}

void Session::Calculate(const PanelEntries& birth, const PanelEntries& currentDay) {
    const bool precise = Settings.Ephemeris == engine::Ephemeris::Precise;
    ReadingSettings = Settings;

    ApplyPanel(BirthDetails, birth, false);
    // The birth pass needs only the Moon: the current-day pass gives the
    // sky frame and the planets.
    const engine::MoonChart birthMoon =
        engine::ComputeMoonChart(DeriveObserverValues(BirthDetails), Engine.Chart.MoonSignName);
    MoonSign = birthMoon.MoonSignName;
    BirthMoonPositionText = birthMoon.MoonPositionText;
    BirthJd = ObserverJulianDay(BirthDetails);
    NatalMoonLongitude = birthMoon.MoonLongitude;
    if (precise) {
        NatalMoonLongitude = Precise().Sidereal(engine::PreciseBody::Moon, *BirthJd).Longitude;
        MoonSign = SignName(static_cast<int>(NatalMoonLongitude / 30));
        BirthMoonPositionText = engine::PositionText(NatalMoonLongitude);
    }

    ApplyPanel(BirthDetails, currentDay, true);
    const engine::ObserverValues place = DeriveObserverValues(BirthDetails);
    Engine.Chart = engine::ComputeChart(place, PlanetTableMoment(BirthDetails), birthMoon.MoonSignName);
    CurrentJd = ObserverJulianDay(BirthDetails);
    CurrentZoneMinutes = ZoneMinutes(BirthDetails);
    PlanetTable = Engine.Chart.Rows;
    std::optional<int> saturnSign = Engine.Chart.RowSigns[engine::ShaniRow];
    if (precise) {
        // Every figure from the Swiss Ephemeris, so that no row names another
        // sign than the verdict uses.
        const auto longitudes = engine::PrecisePlanetLongitudes(Precise(), CurrentJd, place.Latitude, place.Longitude);
        for (std::size_t row = 0; row < longitudes.size(); ++row)
            PlanetTable[row] = engine::ShortPositionText(engine::PositionText(longitudes[row]));
        saturnSign = engine::PositionSign(longitudes[engine::ShaniRow]);
    }
    SaturnSign = SignOfRow(saturnSign, PlanetTable[engine::ShaniRow]);
    ReadingSaturnSign = SaturnSign;
    EphemerisUsed = precise ? Precise().Description() : "Classic theory";
    UsedEntries = {birth, currentDay};
    HasDetails = true;

    reading::ComposeReading(RashiReading, MoonSign, SaturnSign);
}

bool Session::OpenSavedReading(std::string_view fileContent, const UtcMoment& now) {
    const SavedReadingFile file = ParseSavedReading(fileContent);
    if (!file.MoonSign) return false;
    const double nowJd = engine::JulianDayUt(now.Year, now.Month, now.Day, now.Hour + now.Minute / 60.0);
    std::string note = file.DetailsDamaged ? "The birth details in this file could not be read." : "";

    if (file.Details) {
        const SavedDetails& d = *file.Details;
        const PanelEntries& birth = d.Panels[PersonalPanel];
        PanelEntries current = CompleteCurrentDay(birth, d.Panels[CurrentDayPanel]);
        // The present moment on the clock of the saved current-day zone.
        app::BirthDetails zone;
        ApplyPanel(zone, birth, false);
        ApplyPanel(zone, current, true);
        const engine::CivilTime local = engine::CivilOfJulianDay(nowJd - ZoneMinutes(zone) / 1440.0);
        current.MonthIndex = local.Month - 1;
        current.DayText = std::to_string(local.Day);
        current.YearText = std::to_string(local.Year);
        current.HourText = std::to_string(local.Hour);
        current.MinuteText = std::to_string(local.Minute);
        if (ValidateBirthDetails(d.Name, birth, current)) {
            note = "The birth details in this file could not be read.";
        } else {
            Session trial;
            trial.precise_ = std::move(precise_);
            trial.Settings = d.Settings;
            trial.BirthDetails.Name = engine::Trim(d.Name);
            trial.Calculate(birth, current);
            if (trial.MoonSign == *file.MoonSign) {
                *this = std::move(trial);
                return true;
            }
            precise_ = std::move(trial.precise_);
            note = "The birth details in this file do not give its Moon sign.";
        }
    }

    const bool precise = Settings.Ephemeris == engine::Ephemeris::Precise;
    ReadingSettings = Settings;
    MoonSign = *file.MoonSign;
    CurrentJd = nowJd;
    CurrentZoneMinutes = 0;
    SaturnSign = precise ? SignName(PreciseSign(Precise(), engine::PreciseBody::Saturn, CurrentJd))
                         : SaturnSignAt(now.Year, now.Month, now.Day, now.Hour, now.Minute);
    ReadingSaturnSign = SaturnSign;
    EphemerisUsed = precise ? Precise().Description() : "Classic theory";
    BirthJd.reset();
    PlanetTable = {};
    UsedEntries = {};
    HasDetails = false;
    DetailsNote = note;
    reading::ComposeReading(RashiReading, MoonSign, SaturnSign);
    return true;
}

void Session::Recalculate(const UtcMoment& now) {
    if (HasDetails) {
        const std::array<PanelEntries, 2> entries = UsedEntries;
        Calculate(entries[PersonalPanel], entries[CurrentDayPanel]);
        return;
    }
    const std::string note = DetailsNote;
    OpenSavedReading(SavedReadingContent(MoonSign), now);
    DetailsNote = note;
}

std::string Session::SavedContent() const {
    if (!HasDetails) return SavedReadingContent(MoonSign);
    return SavedReadingContent(MoonSign, SavedDetails{BirthDetails.Name, ReadingSettings, UsedEntries});
}

reading::PresentFacts Session::PresentFacts(const reading::Timeline& timeline) const {
    return reading::FactsAt(timeline, CurrentJd);
}

reading::Timeline Session::Timeline(double years) {
    const int moon = reading::SignIndex(MoonSign).value_or(0);
    constexpr double Year = 365.25;
    if (!BirthJd) return reading::BuildTimeline(Precise(), moon, CurrentJd - 30 * Year, CurrentJd + 60 * Year);
    // However long ago the birth, the span reaches the current moment (and a
    // day past it, so that a period beginning right now is on it too).
    return reading::BuildTimeline(Precise(), moon, std::min(*BirthJd, CurrentJd),
                                  std::max(*BirthJd + years * Year, CurrentJd + 1));
}

std::string Session::PreciseSaturnSignNow() {
    return SignName(PreciseSign(Precise(), engine::PreciseBody::Saturn, CurrentJd));
}

namespace {

bool Passing(std::string_view moonSign, std::string_view saturnSign) {
    const auto moon = reading::SignIndex(moonSign);
    const auto saturn = reading::SignIndex(saturnSign);
    return moon && saturn && reading::SadeSatiPosition(*moon, *saturn) != 0;
}

std::string StatusOf(bool passing) { return std::string(passing ? reading::PassingText : reading::NotPassingText); }

}  // namespace

std::optional<std::string> Session::ClassicDisagreement() {
    if (ReadingSettings.Ephemeris != engine::Ephemeris::Classic || ReadingSaturnSign.empty()) return std::nullopt;
    const std::string saturn = PreciseSaturnSignNow();
    const std::string moon = BirthJd ? SignName(PreciseSign(Precise(), engine::PreciseBody::Moon, *BirthJd)) : MoonSign;
    if (saturn == ReadingSaturnSign && moon == MoonSign) return std::nullopt;
    std::string text = "The classic theory and the Swiss Ephemeris disagree:";
    if (saturn != ReadingSaturnSign)
        text += " Saturn stands in " + ReadingSaturnSign + " now by the classic theory, in " + saturn +
                " by the Swiss Ephemeris.";
    if (moon != MoonSign)
        text +=
            " The natal Moon stood in " + MoonSign + " by the classic theory, in " + moon + " by the Swiss Ephemeris.";
    const bool precisePassing = Passing(moon, saturn);
    if (precisePassing == Passing(MoonSign, ReadingSaturnSign)) return text + " The verdict is the same by both.";
    return text + " By the Swiss Ephemeris the verdict would be: " + StatusOf(precisePassing);
}

std::optional<MoonBoundary> Session::NatalMoonBoundary() {
    if (!BirthJd) return std::nullopt;
    const double within = std::fmod(NatalMoonLongitude, 30.0);
    if (within >= 1 && within <= 29) return std::nullopt;
    const bool precise = ReadingSettings.Ephemeris == engine::Ephemeris::Precise;
    const auto moonAt = [&](double jd) {
        return precise ? Precise().Sidereal(engine::PreciseBody::Moon, jd).Longitude
                       : engine::SiderealMoonLongitude((jd - 2451545) / 36525);
    };
    const int sign = static_cast<int>(NatalMoonLongitude / 30);
    MoonBoundary b;
    b.Earlier = within < 1;  // near the sign's start: an earlier birth had the sign before
    b.NeighbourSign = b.Earlier ? (sign + 11) % 12 : (sign + 1) % 12;
    const double boundary = b.Earlier ? sign * 30.0 : (sign + 1) * 30.0;
    b.Degrees = b.Earlier ? within : 30 - within;
    // The Moon moves about half a degree an hour: the boundary lies within
    // a quarter of a day. Bisection on the distance to it.
    const auto beyond = [&](double jd) {
        double d = std::fmod(moonAt(jd) - boundary + 540.0, 360.0) - 180;  // signed distance
        return b.Earlier ? d < 0 : d >= 0;
    };
    double near = *BirthJd, far = *BirthJd + (b.Earlier ? -0.3 : 0.3);
    for (int i = 0; i < 40 && std::fabs(far - near) > 1.0 / 86400; ++i) {
        const double mid = (near + far) / 2;
        (beyond(mid) ? far : near) = mid;
    }
    const double minutes = std::fabs(far - *BirthJd) * 1440;
    b.Minutes = std::lround(minutes);
    const std::string neighbour = SignName(b.NeighbourSign);
    const bool passing = Passing(MoonSign, ReadingSaturnSign);
    b.ChangesVerdict = !ReadingSaturnSign.empty() && Passing(neighbour, ReadingSaturnSign) != passing;
    char degrees[16];
    std::snprintf(degrees, sizeof degrees, "%.2f", b.Degrees);
    b.Sentence = "The Moon stood " + std::string(degrees) + " degrees from the boundary of " + neighbour +
                 ": a birth " + (minutes < 1 ? std::string("less than a minute") : MinutesText(b.Minutes)) + " " +
                 (b.Earlier ? "earlier" : "later") + " would have had a " + neighbour + " Moon.";
    if (!ReadingSaturnSign.empty())
        b.Sentence += b.ChangesVerdict ? " With it the verdict would change: " + StatusOf(!passing)
                                       : " With it the verdict would be the same.";
    return b;
}

}  // namespace app
