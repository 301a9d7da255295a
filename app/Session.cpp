#include "app/Session.hpp"

#include "app/Conversions.hpp"
#include "app/SavedReading.hpp"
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
}

std::string SignOfPlanetRow(std::string_view row) {
    const std::string_view abbreviation = row.size() > 3 ? row.substr(3, 3) : std::string_view{};
    const std::string_view name = engine::SanskritNameOfAbbreviation(abbreviation);
    return std::string(name.empty() ? abbreviation : name);
}

std::string SaturnSignAt(int year, int month, int day, int hour, int minute) {
    BirthDetails moment;
    moment.Year = static_cast<std::int16_t>(year);
    moment.Month = static_cast<std::int16_t>(month);
    moment.Day = static_cast<std::int16_t>(day);
    moment.Hour = static_cast<std::int16_t>(hour);
    moment.Minute = static_cast<std::int16_t>(minute);
    moment.ZoneHourText = "0";
    moment.ZoneMinuteText = "0";
    engine::VedicEngine engine;
    engine.ComputeSkyFrame(moment);
    engine.ComputeMoonChart(moment);
    engine.BuildPlanetTable(moment);
    return SignOfPlanetRow(engine.Results().PlanetTable[engine::ShaniRow]);
}

double ObserverJulianDay(const BirthDetails& r) {
    return engine::JulianDayUt(r.Year, r.Month, r.Day, engine::DeriveObserverValues(r).UT);
}

long ZoneMinutes(const BirthDetails& r) {
    const engine::UniversalMoment ut = engine::PlanetTableMoment(r);
    const double local = engine::JulianDayUt(r.Year, r.Month, r.Day, r.Hour + r.Minute / 60.0);
    const double universal = engine::JulianDayUt(ut.Year, ut.Month, ut.Day, ut.Hour + ut.Minute / 60.0);
    return std::lround((universal - local) * 1440);
}

std::string SignName(int sign) { return std::string(engine::SanskritSignNames[static_cast<std::size_t>(((sign % 12) + 12) % 12)]); }

int PreciseSign(engine::PreciseEphemeris& ephemeris, engine::PreciseBody body, double jdUt) {
    return std::clamp(static_cast<int>(ephemeris.Sidereal(body, jdUt).Longitude / 30), 0, 11);
}

engine::PreciseEphemeris& Session::Precise() {
    if (!precise_) precise_ = std::make_unique<engine::PreciseEphemeris>();
    return *precise_;
}

bool Session::RunCalculation(CalculationView& view) {
    if (!view.ValidateBirthDetails()) return false;
    const bool precise = EphemerisChoice == engine::Ephemeris::Precise;
    BirthDetails.Name = engine::Trim(view.NameText());

    ApplyPanel(BirthDetails, view.Entries(PersonalPanel), false);
    Engine.ComputeSkyFrame(BirthDetails);
    Engine.ComputeMoonChart(BirthDetails);
    MoonSign = Engine.Results().MoonSignName;
    BirthMoonPositionText = Engine.Results().MoonPositionText;
    BirthJd = ObserverJulianDay(BirthDetails);
    NatalMoonLongitude = Engine.Results().MoonLongitude;
    if (precise) {
        NatalMoonLongitude = Precise().Sidereal(engine::PreciseBody::Moon, *BirthJd).Longitude;
        MoonSign = SignName(static_cast<int>(NatalMoonLongitude / 30));
    }

    ApplyPanel(BirthDetails, view.Entries(CurrentDayPanel), true);
    Engine.ComputeSkyFrame(BirthDetails);
    Engine.ComputeMoonChart(BirthDetails);
    Engine.BuildPlanetTable(BirthDetails);
    CurrentJd = ObserverJulianDay(BirthDetails);
    CurrentZoneMinutes = ZoneMinutes(BirthDetails);
    SaturnSign = precise ? SignName(PreciseSign(Precise(), engine::PreciseBody::Saturn, CurrentJd))
                         : SignOfPlanetRow(Engine.Results().PlanetTable[engine::ShaniRow]);
    ReadingSaturnSign = SaturnSign;
    EphemerisUsed = precise ? Precise().Description() : "Classic theory";

    reading::ComposeReading(RashiReading, MoonSign, SaturnSign);
    view.ShowResult();
    return true;
}

bool Session::OpenSavedReading(std::string_view fileContent, const UtcMoment& now) {
    std::optional<std::string> sign = MoonSignOfSavedReading(fileContent);
    if (!sign) return false;
    const bool precise = EphemerisChoice == engine::Ephemeris::Precise;
    MoonSign = std::move(*sign);
    CurrentJd = engine::JulianDayUt(now.Year, now.Month, now.Day, now.Hour + now.Minute / 60.0);
    CurrentZoneMinutes = 0;
    SaturnSign = precise ? SignName(PreciseSign(Precise(), engine::PreciseBody::Saturn, CurrentJd))
                         : SaturnSignAt(now.Year, now.Month, now.Day, now.Hour, now.Minute);
    ReadingSaturnSign = SaturnSign;
    EphemerisUsed = precise ? Precise().Description() : "Classic theory";
    BirthJd.reset();
    reading::ComposeReading(RashiReading, MoonSign, SaturnSign);
    return true;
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

std::optional<std::string> Session::ClassicDisagreement() {
    if (EphemerisChoice != engine::Ephemeris::Classic || ReadingSaturnSign.empty()) return std::nullopt;
    const std::string precise = PreciseSaturnSignNow();
    if (precise == ReadingSaturnSign) return std::nullopt;
    return "The classic theory of this reading puts Saturn in " + ReadingSaturnSign +
           " at the current moment; the precise ephemeris puts it in " + precise + ".";
}

std::optional<MoonBoundary> Session::NatalMoonBoundary() {
    if (!BirthJd) return std::nullopt;
    const double within = std::fmod(NatalMoonLongitude, 30.0);
    if (within >= 1 && within <= 29) return std::nullopt;
    const bool precise = EphemerisChoice == engine::Ephemeris::Precise;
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
    b.Minutes = std::lround(std::fabs(far - *BirthJd) * 1440);
    char degrees[16];
    std::snprintf(degrees, sizeof degrees, "%.2f", b.Degrees);
    b.Sentence = "The Moon stood " + std::string(degrees) + " degrees from " + SignName(b.NeighbourSign) + ": a birth " +
                 std::to_string(b.Minutes) + " minutes " + (b.Earlier ? "earlier" : "later") + " would have had a " +
                 SignName(b.NeighbourSign) + " Moon.";
    return b;
}

}  // namespace app
