// The commands' results as JSON.
#include <cstdio>

#include "app/TimeZones.hpp"
#include "cli/Output.hpp"
#include "reading/ResultLayout.hpp"

namespace cli {
namespace {

// The verdict told by a reading: the status, the Saturn line and the record.
void AddVerdictJson(Json& j, const reading::RashiReading& r) {
    j["status"] = r.StatusText;
    j["saturnLine"] = reading::SaturnLine(r);
    j["reading"] = ReadingJson(r);
}

// The verdict's facts from the timeline (the Swiss Ephemeris), dates as
// local days on the clocks of the current day's place from the atlas, else
// in the current day's zone, and the disagreement note that reconciles them
// with a classic verdict.
void AddVerdictFacts(Json& j, app::Session& session, const std::string& placeZone) {
    const reading::Timeline timeline = session.Timeline();
    const long zone = session.CurrentZoneMinutes;
    const reading::PresentFacts facts = session.PresentFacts(timeline);
    const auto date = [&](double jd) { return ClockDateText(placeZone, zone, jd, false); };
    const auto day = [&](const std::optional<double>& jd) -> Json { return jd ? Json(date(*jd)) : Json(nullptr); };
    const auto disagreement = session.ClassicDisagreement();
    j["classicDisagreement"] = disagreement ? Json(*disagreement) : Json(nullptr);
    j["position"] = reading::DescribePosition(timeline, session.CurrentJd, date);
    j["sadeSati"] = {
        {"passing", facts.Passing},
        {"phase",
         facts.CurrentPhase ? Json(std::string(reading::PhaseName(facts.CurrentPhase->Phase))) : Json(nullptr)},
        {"periodStart", day(facts.PeriodStart)},
        {"periodEnd", day(facts.PeriodEnd)},
        {"nextStart", day(facts.NextStart)},
    };
}

void AddAyanamsaJson(Json& j, app::Session& session) {
    j["ayanamsaName"] = std::string(engine::AyanamsaOf(session.Settings.Ayanamsa).Name);
    j["ayanamsaValue"] = session.AyanamsaValue();
}

Json PanelJson(const app::PanelEntries& p) {
    return {{"date", PanelDateText(p)},
            {"hour", p.HourText},
            {"minute", p.MinuteText},
            {"zoneHour", p.ZoneHourText},
            {"zoneMinute", p.ZoneMinuteText},
            {"dst", p.DstState != 0},
            {"zoneSigned", p.ZoneSigned},
            {"longitude", p.LonDegText + ":" + p.LonMinText + (p.East ? "E" : "W")},
            {"latitude", p.LatDegText + ":" + p.LatMinText + (p.South ? "S" : "N")},
            {"city", p.CityText},
            {"state", p.StateText},
            {"country", p.CountryText}};
}

// The person's details a reading holds, or null.
Json DetailsJson(const app::Session& session) {
    if (!session.HasDetails) return nullptr;
    return {{"name", session.BirthDetails.Name},
            {"ephemeris", session.ReadingSettings.Ephemeris == engine::Ephemeris::Precise ? "precise" : "classic"},
            {"birth", PanelJson(session.UsedEntries[app::PersonalPanel])},
            {"now", PanelJson(session.UsedEntries[app::CurrentDayPanel])}};
}

Json SpanJson(double start, double end) { return {{"start", reading::UtcText(start)}, {"end", reading::UtcText(end)}}; }

// A phase or a Dhaiya: what it is, Saturn's sign in it and its span.
Json StretchJson(const char* key, std::string_view name, int sign, double start, double end) {
    Json j = {{key, name}, {"sign", app::SignName(sign)}};
    j.update(SpanJson(start, end));
    return j;
}

// What a place of the atlas and a place chosen from it both name.
template <class Place>
Json PlaceFieldsJson(const Place& p) {
    return {
        {"name", p.Name},         {"admin", p.Admin},         {"country", p.Country}, {"countryCode", p.CountryCode},
        {"latitude", p.Latitude}, {"longitude", p.Longitude}, {"timeZone", p.ZoneId}};
}

}  // namespace

std::string PanelDateText(const app::PanelEntries& p) {
    char date[16];
    std::snprintf(date, sizeof date, "%s-%02d-%s", p.YearText.c_str(), p.MonthIndex + 1, p.DayText.c_str());
    return date;
}

std::string JsonText(const Json& j) { return j.dump(2, ' ', false, Json::error_handler_t::replace); }

Json ReadingJson(const reading::RashiReading& r) {
    Json j = Json::object();
    for (const auto& f : reading::SignFields) j[std::string(f.Name)] = r.*(f.Field);
    j["interpretation"] = r.InterpretationText;
    j["remedies"] = r.RemediesText;
    return j;
}

Json CalculatedReadingJson(app::Session& session, const PlaceFill* birthPlace, const PlaceFill* nowPlace) {
    Json j;
    j["name"] = session.BirthDetails.Name;
    j["moonSign"] = session.MoonSign;
    j["moonPosition"] = session.BirthMoonPositionText;
    j["saturnSign"] = session.ReadingSaturnSign;
    j["planetTable"] = session.PlanetTable;
    j["planetTableNodes"] = "mean";
    j["ayanamsa"] = session.Engine.Results().AyanamsaCorrection;
    AddVerdictJson(j, session.RashiReading);
    j["ephemeris"] = session.EphemerisUsed;
    if (const auto boundary = session.NatalMoonBoundary()) j["moonBoundary"] = boundary->Sentence;
    AddVerdictFacts(j, session, nowPlace ? nowPlace->Choice.ZoneId : std::string());
    AddAyanamsaJson(j, session);
    if (birthPlace) j["birthPlace"] = PlaceJson(*birthPlace);
    if (nowPlace) j["nowPlace"] = PlaceJson(*nowPlace);
    return j;
}

Json SavedReadingJson(const app::Session& session) {
    Json j;
    j["moonSign"] = session.MoonSign;
    j["saturnSign"] = session.ReadingSaturnSign;
    AddVerdictJson(j, session.RashiReading);
    j["details"] = DetailsJson(session);
    j["detailsNote"] = session.DetailsNote.empty() ? Json(nullptr) : Json(session.DetailsNote);
    return j;
}

Json TimelineJson(app::Session& session, const TimelineFacts& facts, bool fromBirth) {
    const reading::Timeline& timeline = facts.Timeline;
    const auto sign = [](int s) { return app::SignName(s); };
    Json j;
    j["moonSign"] = session.MoonSign;
    j["ephemeris"] = "Saturn: " + session.Precise().Description() +
                     "; natal Moon: " + (fromBirth ? session.EphemerisUsed : std::string("given"));
    AddAyanamsaJson(j, session);
    j["start"] = reading::UtcText(timeline.Start);
    j["end"] = reading::UtcText(timeline.End);
    j["now"] = reading::UtcText(session.CurrentJd);
    j["position"] = facts.Position;
    Json ingresses = Json::array();
    for (const auto& i : timeline.Ingresses)
        ingresses.push_back({{"time", reading::UtcText(i.JdUt)}, {"from", sign(i.From)}, {"to", sign(i.To)}});
    j["ingresses"] = ingresses;
    Json periods = Json::array();
    for (const auto& p : timeline.Periods) {
        Json period = SpanJson(p.Start, p.End);
        Json phases = Json::array();
        for (const auto& ph : p.Phases) {
            phases.push_back(StretchJson("phase", reading::PhaseName(ph.Phase), ph.Sign, ph.Start, ph.End));
        }
        period["phases"] = phases;
        periods.push_back(period);
    }
    j["periods"] = periods;
    Json dhaiya = Json::array();
    for (const auto& d : timeline.Dhaiya)
        dhaiya.push_back(StretchJson("kind", reading::DhaiyaName(d.Kind), d.Sign, d.Start, d.End));
    j["dhaiya"] = dhaiya;
    if (facts.Boundary) j["moonBoundary"] = facts.Boundary->Sentence;
    if (facts.Disagreement) j["classicDisagreement"] = *facts.Disagreement;
    return j;
}

Json ZonesJson() {
    Json rows = Json::array();
    for (std::size_t i = 0; i < app::TimeZones.size(); ++i)
        rows.push_back({{"row", i},
                        {"text", app::TimeZones[i].DisplayText},
                        {"hour", app::ZoneHourText(app::TimeZones[i])},
                        {"minute", app::ZoneMinuteText(app::TimeZones[i])}});
    return rows;
}

Json PlacesJson(const std::vector<atlas::Place>& places) {
    Json rows = Json::array();
    for (const auto& p : places) {
        Json row = PlaceFieldsJson(p);
        row["population"] = p.Population;
        rows.push_back(row);
    }
    return rows;
}

Json PlaceJson(const PlaceFill& fill) {
    Json j = PlaceFieldsJson(fill.Choice);
    j["utcOffsetMinutes"] = fill.At.Zone.OffsetMinutes();
    j["daylightSaving"] = fill.At.Zone.DaylightSaving;
    j["line"] = fill.At.Line;
    j["note"] = fill.At.Note.empty() ? Json(nullptr) : Json(fill.At.Note);
    return j;
}

}  // namespace cli
