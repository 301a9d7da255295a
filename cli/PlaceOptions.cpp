#include "cli/PlaceOptions.hpp"

#include <iomanip>
#include <ostream>

namespace cli {
namespace {

using Json = nlohmann::ordered_json;

std::string AngleOption(double degrees, char positive, char negative) {
    const atlas::AngleFields a = atlas::ToAngleFields(degrees);
    return std::to_string(a.Degrees) + ":" + std::to_string(a.Minutes) + (a.Negative ? negative : positive);
}

Json PlaceRowJson(const atlas::Place& p) {
    return {{"name", p.Name},           {"admin", p.Admin},         {"country", p.Country},
            {"countryCode", p.CountryCode}, {"latitude", p.Latitude}, {"longitude", p.Longitude},
            {"timeZone", p.ZoneId},     {"population", p.Population}};
}

}  // namespace

atlas::Atlas LoadAtlas() {
    std::string error;
    auto loaded = atlas::Atlas::BuiltIn(error);
    if (!loaded) throw std::runtime_error("the built-in place list cannot be read: " + error);
    return std::move(*loaded);
}

PlaceFill ResolvePlaceOption(const atlas::Atlas& atlas, const std::string& text, const std::string& option,
                             const atlas::CivilMoment& local, bool localMeanTime, std::ostream& err) {
    const auto found = atlas.Search(text, 4);
    if (found.empty()) throw PlaceOptionError(option + ": no place called '" + text + "' in the atlas");
    if (found.size() > 1 && found[1].Match == found[0].Match) {
        err << "sadesati: " << option << ": several places match '" << text << "'; using " << found[0].Title()
            << " (also " << found[1].Title() << (found.size() > 2 ? ", ..." : "") << ")\n";
    }
    PlaceFill fill;
    fill.Choice = atlas::PlaceChoice::FromPlace(found[0]);
    fill.Choice.LocalMeanTime = localMeanTime;
    const auto at = atlas::ResolvePlace(fill.Choice, local);
    if (!at) throw PlaceOptionError(option + ": the time zone " + fill.Choice.ZoneId + " is not in the system's tz database");
    fill.At = *at;
    fill.Lon = AngleOption(fill.Choice.Longitude, 'E', 'W');
    fill.Lat = AngleOption(fill.Choice.Latitude, 'N', 'S');
    fill.Zone = at->Fields.HourText + ":" + at->Fields.MinuteText;
    fill.Dst = at->Fields.Dst;
    if (!at->Note.empty()) err << "sadesati: " << option << ": " << fill.Choice.Title() << ": " << at->Note << '\n';
    return fill;
}

Json PlaceJson(const PlaceFill& fill) {
    const atlas::PlaceChoice& c = fill.Choice;
    Json j = {{"name", c.Name},
              {"admin", c.Admin},
              {"country", c.Country},
              {"countryCode", c.CountryCode},
              {"latitude", c.Latitude},
              {"longitude", c.Longitude},
              {"timeZone", c.ZoneId},
              {"utcOffsetMinutes", fill.At.Zone.OffsetMinutes()},
              {"daylightSaving", fill.At.Zone.DaylightSaving},
              {"line", fill.At.Line}};
    j["note"] = fill.At.Note.empty() ? Json(nullptr) : Json(fill.At.Note);
    return j;
}

int RunPlaces(const std::string& query, std::size_t limit, bool json, std::ostream& out, std::ostream& err) {
    const atlas::Atlas atlas = LoadAtlas();
    const auto found = atlas.Search(query, limit);
    if (json) {
        Json rows = Json::array();
        for (const auto& p : found) rows.push_back(PlaceRowJson(p));
        out << rows.dump(2) << '\n';
    } else {
        for (const auto& p : found) {
            out << p.Title();
            if (!p.MatchedName.empty()) out << " (" << p.MatchedName << ")";
            out << "  " << std::fixed << std::setprecision(4) << p.Latitude << ' ' << p.Longitude << "  " << p.ZoneId
                << "  " << p.Population << '\n';
        }
    }
    if (found.empty()) {
        err << "sadesati: no place called '" << query << "' in the atlas\n";
        return 2;
    }
    return 0;
}

}  // namespace cli
