#include "app/Session.hpp"

#include "app/Conversions.hpp"
#include "app/SavedReading.hpp"
#include "engine/PositionText.hpp"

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

bool Session::RunCalculation(CalculationView& view) {
    if (!view.ValidateBirthDetails()) return false;
    BirthDetails.Name = engine::Trim(view.NameText());

    ApplyPanel(BirthDetails, view.Entries(PersonalPanel), false);
    Engine.ComputeSkyFrame(BirthDetails);
    Engine.ComputeMoonChart(BirthDetails);
    MoonSign = Engine.Results().MoonSignName;
    BirthMoonPositionText = Engine.Results().MoonPositionText;

    ApplyPanel(BirthDetails, view.Entries(CurrentDayPanel), true);
    Engine.ComputeSkyFrame(BirthDetails);
    Engine.ComputeMoonChart(BirthDetails);
    Engine.BuildPlanetTable(BirthDetails);
    SaturnSign = SignOfPlanetRow(Engine.Results().PlanetTable[engine::ShaniRow]);

    reading::ComposeReading(RashiReading, MoonSign, SaturnSign);
    view.ShowResult();
    return true;
}

bool Session::OpenSavedReading(std::string_view fileContent, std::string saturnSignNow) {
    std::optional<std::string> sign = MoonSignOfSavedReading(fileContent);
    if (!sign) return false;
    MoonSign = std::move(*sign);
    SaturnSign = std::move(saturnSignNow);
    reading::ComposeReading(RashiReading, MoonSign, SaturnSign);
    return true;
}

}  // namespace app
