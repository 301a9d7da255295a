/*
 * Reads a panel's zone option in three forms and turns each into the panel's zone fields. The
 * plain H:M form is handed to PanelEntriesOf unchanged. For any other form, the other options are
 * parsed with the zone cleared, and a UTC or GMT offset or a tz database name is written into the
 * zone fields as signed picker texts. A tz name is resolved at the panel's own date and time,
 * which is why the other fields are parsed first.
 */
#include "cli/ZoneOption.hpp"

#include <cmath>
#include <cstdlib>
#include <regex>

#include "atlas/PlaceChoice.hpp"
#include "atlas/ZoneTime.hpp"
#include "cli/OptionValues.hpp"

namespace cli {
namespace {

// The picker's texts for an offset East of Greenwich in minutes: negative
// East, "-5" "-30" for UTC+5:30, "4" "0" for UTC-4.
void WriteSignedZone(app::PanelEntries& e, int minutesEast) {
    // Both texts carry the sign because integer division truncates toward zero: 330 minutes East
    // gives west -330, so "-5" and "-30".
    const int west = -minutesEast;
    e.ZoneHourText = std::to_string(west / 60);
    e.ZoneMinuteText = std::to_string(west % 60);
    e.ZoneSigned = true;
}

}  // namespace

app::PanelEntries EntriesOf(const PanelOptions& o, const std::string& prefix) {
    const std::string option = "--" + prefix + "-zone";
    static const std::regex fields(R"(-?\d{1,4}:-?\d{1,4})");
    if (o.Zone.empty() || std::regex_match(o.Zone, fields)) return PanelEntriesOf(o, prefix);

    // A copy with the zone cleared is parsed so that PanelEntriesOf never receives the zone text
    // in a form it does not read.
    PanelOptions rest = o;
    rest.Zone.clear();
    app::PanelEntries e = PanelEntriesOf(rest, prefix);
    const std::string forms = option +
                              " must be the zone fields' H:M (5:30, -5:-30), an offset from UTC (UTC+5:30, UTC-4, "
                              "UTC+5.5) or a tz database zone (Asia/Kolkata), got '" +
                              o.Zone + "'";

    // "UTC+5:30", "UTC-4", "UTC+5.5", "UTC+0": East positive.
    static const std::regex utc(R"((?:UTC|GMT)([+-])(\d{1,2})(?::(\d{2})|(\.\d+))?)", std::regex::icase);
    if (std::smatch m; std::regex_match(o.Zone, m, utc)) {
        const int hours = std::stoi(m[2]);
        double minutes = m[3].matched ? std::stoi(m[3]) : 0;
        // A decimal fraction of an hour replaces the minutes: "UTC+5.5" gives 0.5 x 60 = 30, so
        // east is 330.
        if (m[4].matched) minutes = std::stod("0" + m[4].str()) * 60;
        // Rejects a fraction that is not a whole number of minutes (UTC+5.51 is 30.6 minutes) and
        // any offset beyond 14 hours, East or West, since hours is unsigned here.
        if (minutes >= 60 || std::abs(minutes - std::round(minutes)) > 1e-9 || hours * 60 + minutes > 14 * 60)
            throw BadOption(forms);
        const int east = static_cast<int>(std::lround(hours * 60 + minutes));
        WriteSignedZone(e, m[1] == "-" ? -east : east);
        return e;
    }

    // A zone of the tz database, at the panel's own date and time.
    static const std::regex zoneName(R"([A-Za-z][A-Za-z0-9_+\-]*(?:/[A-Za-z0-9_+\-]+)*)");
    // A name beginning with a digit is refused, so a malformed H:M text ends in the forms message.
    if (std::regex_match(o.Zone, zoneName) && !std::regex_match(o.Zone, std::regex(R"(\d.*)"))) {
        // MonthIndex counts from zero, hence the + 1.
        const atlas::CivilMoment local{std::stoi(e.YearText), e.MonthIndex + 1, std::stoi(e.DayText),
                                       std::stoi(e.HourText), std::stoi(e.MinuteText)};
        const auto state = atlas::ZoneStateAt(o.Zone, local);
        if (!state) throw BadOption(option + ": '" + o.Zone + "' is not a zone of the tz database; " + forms);
        // The DST clash is checked only after the zone is found, so an unknown name is reported
        // first.
        if (o.Dst)
            throw BadOption("--" + prefix + "-dst cannot be used with " + option + " " + o.Zone +
                            ", whose daylight saving comes from the tz database");
        const atlas::ZoneFields written = atlas::ToZoneFields(*state);
        e.ZoneHourText = written.HourText;
        e.ZoneMinuteText = written.MinuteText;
        e.DstState = written.Dst ? 1 : 0;
        e.ZoneSigned = true;
        return e;
    }
    throw BadOption(forms);
}

}  // namespace cli
