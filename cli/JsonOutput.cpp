// The commands' results as JSON.
#include <cstdio>

#include "app/Session.hpp"
#include "app/TimeZones.hpp"
#include "cli/Output.hpp"
#include "reading/ResultLayout.hpp"
#include "wording/Reading.hpp"
#include "wording/Say.hpp"

namespace cli {
namespace {

// The verdict told by a reading: the status, the Saturn line and the record.
void AddVerdictJson(Json& j, const reading::RashiReading& r) {
    // ordered_json keeps insertion order, so the status is printed first, then the Saturn line,
    // then the full record.
    j["status"] = r.StatusText;
    j["saturnLine"] = reading::SaturnLine(r);
    j["reading"] = ReadingJson(r);
}

// The verdict's facts from the timeline (Saturn by the Swiss Ephemeris),
// dates as local days on the reading's clock, and the disagreement note
// that reconciles them with a classic verdict.
void AddVerdictFacts(Json& j, const app::ReadingFacts& f) {
    const app::SadeSatiDates& d = f.Today;
    // A date the facts lack becomes null rather than a missing key, so every sadeSati field always
    // appears; only the date's Day member is written.
    const auto day = [](const std::optional<app::ShownDate>& date) -> Json {
        return date ? Json(date->Day) : Json(nullptr);
    };
    const auto disagreement = wording::DisagreementNote(f);
    // Here an absent note is written as null; TimelineJson leaves the key out instead.
    j["classicDisagreement"] = disagreement ? Json(*disagreement) : Json(nullptr);
    j["position"] = wording::Position(f);
    j["sadeSati"] = {
        {"passing", d.Passing},
        {"phase", d.Phase ? Json(std::string(reading::PhaseName(*d.Phase))) : Json(nullptr)},
        {"periodStart", day(d.PeriodStart)},
        {"periodEnd", day(d.PeriodEnd)},
        {"nextStart", day(d.NextStart)},
        {"moonSign", app::SignName(d.MoonSign)},
    };
}

void AddAyanamsaJson(Json& j, const app::ReadingFacts& f) {
    // The name comes from the ayanamsa table row for the settings' choice, and the value is the
    // one stored in the facts.
    j["ayanamsaName"] = std::string(engine::AyanamsaOf(f.Settings.Ayanamsa).Name);
    j["ayanamsaValue"] = f.AyanamsaValue;
}

Json PanelJson(const app::PanelEntries& p) {
    // The panel's texts as entered. Coordinates are rejoined as "D:M" plus a side letter: "77",
    // "13" and East give "77:13E". Empty texts give just the colon and the letter.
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
Json DetailsJson(const app::ReadingFacts& f) {
    // Without details the key still appears, holding null.
    if (!f.HasDetails) return nullptr;
    return {{"name", f.Name},
            {"ephemeris", f.Settings.Ephemeris == engine::Ephemeris::Precise ? "precise" : "classic"},
            {"birth", PanelJson(f.Places[app::PersonalPanel].Entries)},
            {"now", PanelJson(f.Places[app::CurrentDayPanel].Entries)}};
}

Json SpanJson(double start, double end) { return {{"start", reading::UtcText(start)}, {"end", reading::UtcText(end)}}; }

// A phase or a Dhaiya: what it is, Saturn's sign in it and its span.
Json StretchJson(const char* key, std::string_view name, int sign, double start, double end) {
    // The first key is "phase" or "kind", so one helper serves both lists; update appends start
    // and end after the sign.
    Json j = {{key, name}, {"sign", app::SignName(sign)}};
    j.update(SpanJson(start, end));
    return j;
}

// What a place of the atlas and a place chosen from it both name.
template <class Place>
Json PlaceFieldsJson(const Place& p) {
    // Works for any type with these seven members; both atlas::Place and the chosen place in
    // PlaceFill are passed here.
    return {
        {"name", p.Name},         {"admin", p.Admin},         {"country", p.Country}, {"countryCode", p.CountryCode},
        {"latitude", p.Latitude}, {"longitude", p.Longitude}, {"timeZone", p.ZoneId}};
}

}  // namespace

std::string PanelDateText(const app::PanelEntries& p) {
    char date[16];
    // MonthIndex counts from zero, so 2 prints as "03"; the year and day texts are copied as they
    // stand.
    std::snprintf(date, sizeof date, "%s-%02d-%s", p.YearText.c_str(), p.MonthIndex + 1, p.DayText.c_str());
    return date;
}

std::string JsonText(const Json& j) { return j.dump(2, ' ', false, Json::error_handler_t::replace); }

Json ReadingJson(const reading::RashiReading& r) {
    Json j = Json::object();
    // Each SignFields entry pairs a key with a pointer to member, so a field added to that table
    // appears here with no change to this loop.
    for (const auto& f : reading::SignFields) j[std::string(f.Name)] = r.*(f.Field);
    j["interpretation"] = r.InterpretationText;
    j["remedies"] = r.RemediesText;
    return j;
}

Json CalculatedReadingJson(const app::ReadingFacts& f, const PlaceFill* birthPlace, const PlaceFill* nowPlace) {
    Json j;
    j["name"] = f.Name;
    j["moonSign"] = f.MoonSign;
    j["moonPosition"] = f.MoonPositionText;
    j["saturnSign"] = f.SaturnSign;
    j["planetTable"] = f.PlanetTable;
    // Fixed text: this value does not depend on the facts.
    j["planetTableNodes"] = "mean";
    // The classic ayanamsa goes under "ayanamsa", while AddAyanamsaJson below adds the settings'
    // ayanamsa under separate keys.
    j["ayanamsa"] = f.ClassicAyanamsa;
    AddVerdictJson(j, f.RashiReading);
    j["ephemeris"] = f.Ephemeris;
    // The key is present only when a boundary note exists.
    if (const auto boundary = wording::BoundaryNote(f)) j["moonBoundary"] = *boundary;
    AddVerdictFacts(j, f);
    AddAyanamsaJson(j, f);
    if (birthPlace) j["birthPlace"] = PlaceJson(*birthPlace);
    if (nowPlace) j["nowPlace"] = PlaceJson(*nowPlace);
    return j;
}

Json SavedReadingJson(const app::ReadingFacts& f) {
    Json j;
    j["moonSign"] = f.MoonSign;
    j["saturnSign"] = f.SaturnSign;
    AddVerdictJson(j, f.RashiReading);
    j["details"] = DetailsJson(f);
    const auto note = wording::DetailsNote(f);
    j["detailsNote"] = note ? Json(*note) : Json(nullptr);
    return j;
}

Json TimelineJson(const app::ReadingFacts& f, bool fromBirth) {
    const reading::Timeline& timeline = f.Timeline;
    const auto sign = [](int s) { return app::SignName(s); };
    Json j;
    j["moonSign"] = f.MoonSign;
    j["ephemeris"] =
        wording::Say(wording::Id::TimelineSources,
                     {f.SaturnEphemeris, fromBirth ? f.Ephemeris : wording::Say(wording::Id::NatalMoonGiven)});
    AddAyanamsaJson(j, f);
    j["start"] = reading::UtcText(timeline.Start);
    j["end"] = reading::UtcText(timeline.End);
    j["now"] = reading::UtcText(f.NowJd);
    j["position"] = wording::Position(f);
    Json ingresses = Json::array();
    for (const auto& i : timeline.Ingresses) {
        Json ingress = {{"time", reading::UtcText(i.JdUt)}, {"from", sign(i.From)}, {"to", sign(i.To)}};
        // Any solver status other than Converged marks the ingress; converged ones carry no
        // "approximate" key at all.
        if (i.Status != engine::SolverStatus::Converged) ingress["approximate"] = true;
        ingresses.push_back(ingress);
    }
    j["ingresses"] = ingresses;
    Json periods = Json::array();
    for (const auto& p : timeline.Periods) {
        // Each period's phases are nested inside that period's object, after its start and end.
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
    // Both notes are left out when absent, unlike the verdict JSON, which writes null.
    if (const auto boundary = wording::BoundaryNote(f)) j["moonBoundary"] = *boundary;
    if (const auto disagreement = wording::DisagreementNote(f)) j["classicDisagreement"] = *disagreement;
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
        // Only atlas matches carry a population; PlaceJson does not add one.
        row["population"] = p.Population;
        rows.push_back(row);
    }
    return rows;
}

namespace {

// Degrees of a "D:M" option text with its side ("25:19N", "3:42W"), North
// and East positive: the whole minutes the fields hold and the calculation
// takes.
double OptionDegrees(const std::string& text) {
    int degrees = 0, minutes = 0;
    char side = 'N';
    // Fields sscanf cannot read keep their defaults of 0 and 'N'. "25:19N" gives 25 + 19/60 ≈
    // 25.317, and "3:42W" gives -3.7. Only the side letter sets the sign.
    std::sscanf(text.c_str(), "%d:%d%c", &degrees, &minutes, &side);
    const double value = degrees + minutes / 60.0;
    return side == 'S' || side == 'W' ? -value : value;
}

}  // namespace

Json PlaceJson(const PlaceFill& fill) {
    Json j = PlaceFieldsJson(fill.Choice);
    // The coordinates the reading was made for; the atlas's own beside them.
    j["atlasLatitude"] = j["latitude"];
    j["atlasLongitude"] = j["longitude"];
    j["latitude"] = OptionDegrees(fill.Lat);
    j["longitude"] = OptionDegrees(fill.Lon);
    // The offset and the DST flag are those the zone had at the panel's moment; an empty note
    // becomes null.
    j["utcOffsetMinutes"] = fill.At.Zone.OffsetMinutes();
    j["daylightSaving"] = fill.At.Zone.DaylightSaving;
    j["line"] = fill.At.Line;
    j["note"] = fill.At.Note.empty() ? Json(nullptr) : Json(fill.At.Note);
    return j;
}

}  // namespace cli
