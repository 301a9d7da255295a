/*
 * Turns the option texts of the command line into the values a reading takes: panel entries kept
 * as the window's texts, UTC moments, the save path and the ephemeris and ayanamsa choices. Each
 * parser first matches the whole text against a regular expression through MatchOrThrow, then
 * checks ranges, and throws BadOption with a message naming the option on any failure. SetMoment
 * writes texts in the same shapes that PanelEntriesOf parses.
 */
#include "cli/OptionValues.hpp"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <regex>

#include "app/PanelEntries.hpp"
#include "app/SavedReading.hpp"
#include "engine/Calendar.hpp"

namespace cli {
namespace {

// regex_match succeeds only when the whole string matches. The returned match holds iterators into
// `value`, so the string must outlive the match; every caller here passes an options member that
// does.
std::smatch MatchOrThrow(const std::string& value, const std::regex& pattern, const std::string& what) {
    std::smatch m;
    if (!std::regex_match(value, m, pattern)) throw BadOption(what);
    return m;
}

}  // namespace

app::PanelEntries PanelEntriesOf(const PanelOptions& o, const std::string& prefix) {
    app::PanelEntries p;
    // The day is checked against 1..31 only, not against the length of its month; ParseUtc does
    // the stricter check.
    static const std::regex date(R"((\d{4})-(\d{2})-(\d{2}))");
    const auto d = MatchOrThrow(o.Date, date, "--" + prefix + "-date must be YYYY-MM-DD, got '" + o.Date + "'");
    const int year = std::stoi(d[1]), month = std::stoi(d[2]), day = std::stoi(d[3]);
    if (year < app::FirstYear || year > app::LastYear)
        throw BadOption("--" + prefix + "-date: the year must lie in " + app::YearRangeText());
    if (month < 1 || month > 12) throw BadOption("--" + prefix + "-date: the month must lie in 01..12");
    if (day < 1 || day > 31) throw BadOption("--" + prefix + "-date: the day must lie in 01..31");
    // MonthIndex counts from zero. Day and year are stored as plain decimal texts, so "07" becomes
    // "7".
    p.MonthIndex = month - 1;
    p.DayText = std::to_string(day);
    p.YearText = std::to_string(year);

    // The hour may be one or two digits ("7:05" is accepted); minutes need two. The pattern holds
    // only digits, so no value can be negative.
    static const std::regex time(R"((\d{1,2}):(\d{2}))");
    const auto t = MatchOrThrow(o.Time, time, "--" + prefix + "-time must be HH:MM, got '" + o.Time + "'");
    const int hour = std::stoi(t[1]), minute = std::stoi(t[2]);
    if (hour > 23 || minute > 59) throw BadOption("--" + prefix + "-time: hours 0..23, minutes 0..59");
    p.HourText = std::to_string(hour);
    p.MinuteText = std::to_string(minute);

    // The zone is optional. Each part may carry a minus sign and up to four digits, and both are
    // stored as given, with no range check.
    if (!o.Zone.empty()) {
        static const std::regex zone(R"((-?\d{1,4}):(-?\d{1,4}))");
        const auto z = MatchOrThrow(o.Zone, zone,
                                    "--" + prefix + "-zone must be H:M (each may start with -), got '" + o.Zone + "'");
        p.ZoneHourText = z[1];
        p.ZoneMinuteText = z[2];
    }
    // A place left out keeps its fields empty: the calculation then takes the
    // birth place whole, hemispheres included. The flag is the one the
    // record reads: East, South.
    const auto place = [&](const std::string& value, const char* what, char other, char flagged, std::string& degrees,
                           std::string& minutes, bool& flag) {
        if (value.empty()) return;
        // The character class is built from the two side letters: `[WE]` for longitude, `[NS]` for
        // latitude.
        const std::regex pattern(std::string(R"((\d{1,4}):(\d{1,4})([)") + other + flagged + "])");
        const auto m = MatchOrThrow(value, pattern,
                                    "--" + prefix + "-" + what + " must be D:M followed by " + flagged + " or " +
                                        other + ", got '" + value + "'");
        degrees = m[1];
        minutes = m[2];
        // The flag is true only for the flagged letter: "77:13E" sets East, while "25:19N" leaves
        // South false.
        flag = m[3] == std::string(1, flagged);
    };
    place(o.Lon, "lon", 'W', 'E', p.LonDegText, p.LonMinText, p.East);
    place(o.Lat, "lat", 'N', 'S', p.LatDegText, p.LatMinText, p.South);
    p.DstState = o.Dst ? 1 : 0;
    return p;
}

app::UtcMoment ParseUtc(const std::string& text, const std::string& what) {
    // The trailing Z is optional; seconds are not accepted.
    static const std::regex utc(R"((\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2})Z?)");
    const auto m = MatchOrThrow(text, utc, what + " must be YYYY-MM-DDTHH:MM, got '" + text + "'");
    app::UtcMoment u{std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5])};
    // year_month_day::ok() rejects days past the end of the month, so 2023-02-29 throws here.
    const std::chrono::year_month_day date{std::chrono::year{u.Year},
                                           std::chrono::month{static_cast<unsigned>(u.Month)},
                                           std::chrono::day{static_cast<unsigned>(u.Day)}};
    if (u.Year < app::FirstYear || u.Year > app::LastYear || !date.ok() || u.Hour > 23 || u.Minute > 59)
        throw BadOption(what + ": '" + text + "' is not a moment of " + app::YearRangeText());
    return u;
}

app::UtcMoment SystemClockNow() {
    using namespace std::chrono;
    // The clock is floored to whole minutes before conversion, so seconds never reach the moment.
    // 2440587.5 is the Julian day of the Unix epoch, and the seconds are divided into days of
    // 86400.
    const auto minute = floor<minutes>(system_clock::now()).time_since_epoch();
    const engine::CivilTime c = engine::CivilOfJulianDay(2440587.5 + duration<double, days::period>(minute).count());
    return {c.Year, c.Month, c.Day, c.Hour, c.Minute};
}

void SetMoment(PanelOptions& o, int year, int month, int day, int hour, int minute) {
    char date[16], time[8];
    // Zero padding makes the texts match the date and time patterns that PanelEntriesOf expects.
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", year, month, day);
    std::snprintf(time, sizeof time, "%02d:%02d", hour, minute);
    o.Date = date;
    o.Time = time;
}

std::string SaveTarget(const std::string& path) {
    // A path ending in a separator has an empty filename and is refused, as are "." and "..".
    const std::string file = std::filesystem::path(path).filename().string();
    if (file.empty() || file == "." || file == "..") throw BadOption("--save needs a file name, got '" + path + "'");
    // A name with no dot gets ".vss" ("chart" becomes "chart.vss"); a name with any dot must
    // already pass HasSavedReadingExtension.
    if (file.find('.') == std::string::npos) return path + ".vss";
    if (!app::HasSavedReadingExtension(path)) throw BadOption("--save: the file name must end in .vss");
    return path;
}

engine::Ephemeris ToEphemeris(const std::string& name) {
    // Any name other than "precise", an unknown one included, gives Classic.
    return name == "precise" ? engine::Ephemeris::Precise : engine::Ephemeris::Classic;
}

engine::AyanamsaChoice ToAyanamsa(const std::string& key) {
    // An unknown key falls back to Lahiri instead of throwing.
    const engine::AyanamsaRow* row = engine::AyanamsaByKey(key);
    return row ? row->Choice : engine::AyanamsaChoice::Lahiri;
}

}  // namespace cli
