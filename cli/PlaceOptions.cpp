/*
 * Turns a panel's place option into the longitude, latitude, zone and DST option texts that the
 * rest of the command line reads. ApplyPlace refuses a place given alongside those options, reads
 * the panel's date and time, loads the atlas into the caller's optional on first use, and hands
 * off to ResolvePlaceOption. That takes the atlas's best match and warns on err when the runner-up
 * matches just as well or when the resolved moment carries a note. It then resolves the zone at
 * that local moment and formats the angles. The filled texts are written back into the options, so
 * later parsing sees a place as if the coordinates had been typed.
 */
#include "cli/PlaceOptions.hpp"

#include <cstdio>
#include <ostream>

#include "cli/OptionValues.hpp"

namespace cli {
namespace {

// Builds the degrees, colon, minutes and side-letter form, e.g. a longitude split into 82 and 1
// East gives "82:1E"; the sign is carried only by the letter.
std::string AngleOption(double degrees, char positive, char negative) {
    const atlas::AngleFields a = atlas::ToAngleFields(degrees);
    return std::to_string(a.Degrees) + ":" + std::to_string(a.Minutes) + (a.Negative ? negative : positive);
}

}  // namespace

atlas::Atlas LoadAtlas() {
    auto loaded = atlas::Atlas::BuiltIn();
    if (!loaded) throw std::runtime_error("the built-in place list cannot be read: " + loaded.Reason());
    return std::move(*loaded);
}

PlaceFill ResolvePlaceOption(const atlas::Atlas& atlas, const std::string& text, const std::string& option,
                             const atlas::CivilMoment& local, bool localMeanTime, std::ostream& err) {
    const auto found = atlas.Search(text, 4);
    if (found.empty()) throw PlaceOptionError(option + ": no place called '" + text + "' in the atlas");
    // A tie is judged on the Match of the first two results only; the first result is kept, and ",
    // ..." shows that a third result came back.
    if (found.size() > 1 && found[1].Match == found[0].Match) {
        err << "sadesati: " << option << ": several places match '" << text << "'; using " << found[0].Title()
            << " (also " << found[1].Title() << (found.size() > 2 ? ", ..." : "") << ")\n";
    }
    PlaceFill fill;
    fill.Choice = atlas::PlaceChoice::FromPlace(found[0]);
    fill.Choice.LocalMeanTime = localMeanTime;
    // Offset and DST come from the place's zone at this local date and time, so one place can fill
    // different zone texts for different panels.
    const auto at = atlas::ResolvePlace(fill.Choice, local);
    if (!at)
        throw PlaceOptionError(option + ": the time zone " + fill.Choice.ZoneId +
                               " is not in the system's tz database");
    fill.At = *at;
    fill.Lon = AngleOption(fill.Choice.Longitude, 'E', 'W');
    fill.Lat = AngleOption(fill.Choice.Latitude, 'N', 'S');
    fill.Zone = at->Fields.HourText + ":" + at->Fields.MinuteText;
    fill.Dst = at->Fields.Dst;
    if (!at->Note.empty()) err << "sadesati: " << option << ": " << fill.Choice.Title() << ": " << at->Note << '\n';
    return fill;
}

std::optional<PlaceFill> ApplyPlace(PanelOptions& o, const std::string& prefix, std::optional<atlas::Atlas>& atlas,
                                    std::ostream& err) {
    const std::string option = "--" + prefix + "-place";
    if (o.Place.empty()) {
        if (o.LocalMeanTime) throw PlaceOptionError("--" + prefix + "-lmt needs " + option);
        return std::nullopt;
    }
    if (!o.Lon.empty() || !o.Lat.empty() || !o.Zone.empty() || o.Dst)
        throw PlaceOptionError(option + " stands for --" + prefix + "-lon, --" + prefix + "-lat, --" + prefix +
                               "-zone and --" + prefix + "-dst: give either the place or those");
    PanelEntriesOf(o, prefix);  // the date and time must be well-formed first
    atlas::CivilMoment local;
    std::sscanf(o.Date.c_str(), "%d-%d-%d", &local.Year, &local.Month, &local.Day);
    std::sscanf(o.Time.c_str(), "%d:%d", &local.Hour, &local.Minute);
    // The atlas lives in the caller's optional, so it is read at most once however many panels
    // name a place.
    if (!atlas) atlas = LoadAtlas();
    PlaceFill fill = ResolvePlaceOption(*atlas, o.Place, option, local, o.LocalMeanTime, err);
    o.Lon = fill.Lon;
    o.Lat = fill.Lat;
    o.Zone = fill.Zone;
    o.Dst = fill.Dst;
    return fill;
}

}  // namespace cli
