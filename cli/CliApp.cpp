#include "cli/CliApp.hpp"

#include <CLI/CLI.hpp>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <ostream>
#include <regex>
#include <sstream>

#include "app/FileIo.hpp"
#include "app/SavedReading.hpp"
#include "app/Session.hpp"
#include "app/TimeZones.hpp"
#include "app/Validation.hpp"
#include "cli/PdfReport.hpp"
#include "cli/PlaceOptions.hpp"
#include "engine/Calendar.hpp"
#include "engine/VedicEngine.hpp"
#include "reading/ResultLayout.hpp"
#include "reading/Timeline.hpp"

namespace cli {
namespace {

using Json = nlohmann::ordered_json;

// A malformed option value: reported with the usage, exit code 2.
struct BadOption : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct PanelOptions {
    std::string date, time, zone, lon, lat;
    bool dst = false;
    std::string place;  // a place of the atlas, standing for lon, lat, zone and dst
    bool localMeanTime = false;  // the place's own mean time instead of its zone
};

// JSON is UTF-8: a byte that is not, in a name or a folder as the user gave
// it, is written as U+FFFD rather than ending the program.
std::string JsonText(const Json& j) { return j.dump(2, ' ', false, Json::error_handler_t::replace); }

// A number option's check. CLI11's Range lets NaN through, since every
// comparison with it is false.
CLI::Validator FiniteRange(double min, double max) {
    const std::string range = "[" + CLI::detail::to_string(min) + " - " + CLI::detail::to_string(max) + "]";
    return CLI::Validator(
        [=](std::string& text) {
            double value = 0;
            if (!CLI::detail::lexical_cast(text, value) || !std::isfinite(value) || value < min || value > max)
                return "Value " + text + " not a finite number in range " + range;
            return std::string();
        },
        "FLOAT in " + range);
}

std::smatch MatchOrThrow(const std::string& value, const std::regex& pattern, const std::string& what) {
    std::smatch m;
    if (!std::regex_match(value, m, pattern)) throw BadOption(what);
    return m;
}

// Fills a panel's entries from the options, as the window's lists and
// fields would hold them.
app::PanelEntries Entries(const PanelOptions& o, const std::string& prefix, const app::PanelEntries* birth) {
    app::PanelEntries p;
    static const std::regex date(R"((\d{4})-(\d{2})-(\d{2}))");
    const auto d = MatchOrThrow(o.date, date, "--" + prefix + "-date must be YYYY-MM-DD, got '" + o.date + "'");
    const int year = std::stoi(d[1]), month = std::stoi(d[2]), day = std::stoi(d[3]);
    if (year < 1901 || year > 2050) throw BadOption("--" + prefix + "-date: the year must lie in 1901..2050");
    if (month < 1 || month > 12) throw BadOption("--" + prefix + "-date: the month must lie in 01..12");
    if (day < 1 || day > 31) throw BadOption("--" + prefix + "-date: the day must lie in 01..31");
    p.MonthIndex = month - 1;
    p.DayText = std::to_string(day);
    p.YearText = std::to_string(year);

    static const std::regex time(R"((\d{1,2}):(\d{2}))");
    const auto t = MatchOrThrow(o.time, time, "--" + prefix + "-time must be HH:MM, got '" + o.time + "'");
    const int hour = std::stoi(t[1]), minute = std::stoi(t[2]);
    if (hour > 23 || minute > 59) throw BadOption("--" + prefix + "-time: hours 0..23, minutes 0..59");
    p.HourText = std::to_string(hour);
    p.MinuteText = std::to_string(minute);

    if (!o.zone.empty()) {
        static const std::regex zone(R"((-?\d{1,4}):(-?\d{1,4}))");
        const auto z = MatchOrThrow(o.zone, zone, "--" + prefix + "-zone must be H:M (each may start with -), got '" + o.zone + "'");
        p.ZoneHourText = z[1];
        p.ZoneMinuteText = z[2];
    }
    // A place left out keeps its fields empty; its hemisphere choice follows
    // the birth place, so that the birth place stands as a whole. The flag
    // is the one the record reads: East, South.
    const auto place = [&](const std::string& value, const char* what, char other, char flagged, std::string& degrees,
                           std::string& minutes, bool& flag, bool birthFlag) {
        if (value.empty()) {
            if (birth) flag = birthFlag;
            return;
        }
        const std::regex pattern(std::string(R"((\d{1,4}):(\d{1,4})([)") + other + flagged + "])");
        const auto m = MatchOrThrow(value, pattern, "--" + prefix + "-" + what + " must be D:M followed by " + flagged +
                                                        " or " + other + ", got '" + value + "'");
        degrees = m[1];
        minutes = m[2];
        flag = m[3] == std::string(1, flagged);
    };
    place(o.lon, "lon", 'W', 'E', p.LonDegText, p.LonMinText, p.East, birth && birth->East);
    place(o.lat, "lat", 'N', 'S', p.LatDegText, p.LatMinText, p.South, birth && birth->South);
    p.DstState = o.dst ? 1 : 0;
    return p;
}

// Fills the longitude, latitude, zone and DST options of a panel from its
// place option, for the panel's date and time. Nothing when no place is
// named.
std::optional<PlaceFill> ApplyPlace(PanelOptions& o, const std::string& prefix, std::optional<atlas::Atlas>& atlas,
                                    std::ostream& err) {
    const std::string option = "--" + prefix + "-place";
    if (o.place.empty()) {
        if (o.localMeanTime) throw PlaceOptionError("--" + prefix + "-lmt needs " + option);
        return std::nullopt;
    }
    if (!o.lon.empty() || !o.lat.empty() || !o.zone.empty() || o.dst)
        throw PlaceOptionError(option + " stands for --" + prefix + "-lon, --" + prefix + "-lat, --" + prefix +
                               "-zone and --" + prefix + "-dst: give either the place or those");
    Entries(o, prefix, nullptr);  // the date and time must be well-formed first
    atlas::CivilMoment local;
    std::sscanf(o.date.c_str(), "%d-%d-%d", &local.Year, &local.Month, &local.Day);
    std::sscanf(o.time.c_str(), "%d:%d", &local.Hour, &local.Minute);
    if (!atlas) atlas = LoadAtlas();
    PlaceFill fill = ResolvePlaceOption(*atlas, o.place, option, local, o.localMeanTime, err);
    o.lon = fill.Lon;
    o.lat = fill.Lat;
    o.zone = fill.Zone;
    o.dst = fill.Dst;
    return fill;
}

void AddPlaceOption(CLI::App* cmd, PanelOptions& o, const std::string& prefix) {
    const std::string when = prefix == "birth" ? "of birth" : "of the current day";
    cmd->add_option("--" + prefix + "-place", o.place,
                    "place " + when + " from the atlas (\"Varanasi, IN\"), instead of --" + prefix + "-lon, -lat, -zone and -dst");
    cmd->add_flag("--" + prefix + "-lmt", o.localMeanTime,
                  "with --" + prefix + "-place: the place's local mean time (4 minutes a degree) instead of its zone");
}

class OptionsView : public app::CalculationView {
public:
    OptionsView(std::string name, app::PanelEntries birth, app::PanelEntries now)
        : name_(std::move(name)), panels_{std::move(birth), std::move(now)} {}
    bool ValidateBirthDetails() override {
        failure_ = app::ValidateBirthDetails(name_, panels_[0], panels_[1]);
        return !failure_;
    }
    std::string NameText() const override { return name_; }
    app::PanelEntries Entries(int panel) const override { return panels_[panel]; }
    void ShowResult() override {}
    const std::optional<app::ValidationFailure>& Failure() const { return failure_; }

private:
    std::string name_;
    app::PanelEntries panels_[2];
    std::optional<app::ValidationFailure> failure_;
};

// Word-wraps a paragraph under an indent. Runs of blanks inside a line are
// kept as they are; a line breaks only at a blank.
void Wrapped(std::ostream& out, std::string_view text, std::string_view indent = "  ", std::size_t width = 78) {
    out << indent;
    std::size_t column = indent.size();
    std::string gap;
    bool lineStart = true;
    while (!text.empty()) {
        const std::size_t blank = text.find(' ');
        const std::string_view word = text.substr(0, blank);
        text = blank == std::string_view::npos ? std::string_view{} : text.substr(blank + 1);
        if (word.empty()) {  // one more blank of a run
            gap += ' ';
            continue;
        }
        if (!lineStart && column + gap.size() + word.size() > width) {
            out << '\n' << indent;
            column = indent.size();
            gap.clear();
        } else if (!lineStart) {
            out << gap;
            column += gap.size();
        }
        out << word;
        column += word.size();
        gap = " ";
        lineStart = false;
    }
    out << '\n';
}

void WriteReport(std::ostream& out, const std::string& title, const reading::RashiReading& r) {
    out << title << "\n\n";
    out << r.StatusText << '\n' << reading::SaturnLine(r) << "\n\n";
    out << reading::InterpretationHeading << '\n';
    Wrapped(out, r.InterpretationText);
    out << '\n' << reading::RemediesHeading << '\n';
    std::string_view remedies = r.RemediesText;
    while (!remedies.empty()) {
        const auto end = remedies.find("\r\n");
        const std::string_view line = remedies.substr(0, end);
        if (line.empty()) out << '\n';
        else Wrapped(out, line, "  ");
        remedies = end == std::string_view::npos ? std::string_view{} : remedies.substr(end + 2);
    }
    out << "\nMoon Sign (Rashi): " << r.VedicName << '\n';
    int panel = -1;
    for (const auto& label : reading::ResultLabels) {
        if (label.SubPanel != panel) {
            panel = label.SubPanel;
            out << '\n' << reading::RashiTabCaptions[static_cast<std::size_t>(panel)] << '\n';
        }
        const std::string& value = r.*(label.Field);
        if (value.size() + label.Heading.size() <= 70) {
            out << "  " << label.Heading << ": " << value << '\n';
        } else {
            out << "  " << label.Heading << ":\n";
            Wrapped(out, value, "    ");
        }
    }
}

Json ReadingJson(const reading::RashiReading& r) {
    Json j = Json::object();
    for (const auto& f : reading::SignFields) j[std::string(f.Name)] = r.*(f.Field);
    j["interpretation"] = r.InterpretationText;
    j["remedies"] = r.RemediesText;
    return j;
}

// The verdict's facts from the timeline (the Swiss Ephemeris), dates as
// local days in the current day's zone, and the disagreement note that
// reconciles them with a classic verdict.
void AddVerdictFacts(Json& j, app::Session& session) {
    const reading::Timeline timeline = session.Timeline();
    const long zone = session.CurrentZoneMinutes;
    const reading::PresentFacts facts = session.PresentFacts(timeline);
    const auto day = [zone](const std::optional<double>& jd) -> Json {
        return jd ? Json(reading::LocalDayText(*jd, zone)) : Json(nullptr);
    };
    const auto disagreement = session.ClassicDisagreement();
    j["classicDisagreement"] = disagreement ? Json(*disagreement) : Json(nullptr);
    j["position"] = reading::DescribePosition(timeline, session.CurrentJd, zone);
    j["sadeSati"] = {
        {"passing", facts.Passing},
        {"phase", facts.CurrentPhase ? Json(std::string(reading::PhaseName(facts.CurrentPhase->Phase))) : Json(nullptr)},
        {"periodStart", day(facts.PeriodStart)},
        {"periodEnd", day(facts.PeriodEnd)},
        {"nextStart", day(facts.NextStart)},
    };
}

Json PanelJson(const app::PanelEntries& p) {
    char date[16];
    std::snprintf(date, sizeof date, "%s-%02d-%s", p.YearText.c_str(), p.MonthIndex + 1, p.DayText.c_str());
    return {{"date", date},
            {"hour", p.HourText},
            {"minute", p.MinuteText},
            {"zoneHour", p.ZoneHourText},
            {"zoneMinute", p.ZoneMinuteText},
            {"dst", p.DstState != 0},
            {"longitude", p.LonDegText + ":" + p.LonMinText + (p.East ? "E" : "W")},
            {"latitude", p.LatDegText + ":" + p.LatMinText + (p.South ? "S" : "N")}};
}

// The person's details a reading holds, or null.
Json DetailsJson(const app::Session& session) {
    if (!session.HasDetails) return nullptr;
    return {{"name", session.BirthDetails.Name},
            {"ephemeris", session.ReadingEphemeris == engine::Ephemeris::Precise ? "precise" : "classic"},
            {"birth", PanelJson(session.UsedEntries[app::PersonalPanel])},
            {"now", PanelJson(session.UsedEntries[app::CurrentDayPanel])}};
}

void AddPdfOption(CLI::App* cmd, std::string& path) {
    cmd->add_option("--pdf", path, "also write the printed report to this PDF file (A4 or Letter by the locale)");
}

using app::UtcMoment;

UtcMoment SystemClockNow() {
    using namespace std::chrono;
    const auto minute = floor<minutes>(system_clock::now()).time_since_epoch();
    const engine::CivilTime c = engine::CivilOfJulianDay(2440587.5 + duration<double, days::period>(minute).count());
    return {c.Year, c.Month, c.Day, c.Hour, c.Minute};
}

UtcMoment ParseUtc(const std::string& text, const std::string& what = "--at") {
    static const std::regex utc(R"((\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2})Z?)");
    const auto m = MatchOrThrow(text, utc, what + " must be YYYY-MM-DDTHH:MM, got '" + text + "'");
    UtcMoment u{std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5])};
    const std::chrono::year_month_day date{std::chrono::year{u.Year}, std::chrono::month{static_cast<unsigned>(u.Month)},
                                           std::chrono::day{static_cast<unsigned>(u.Day)}};
    if (u.Year < 1901 || u.Year > 2050 || !date.ok() || u.Hour > 23 || u.Minute > 59)
        throw BadOption(what + ": '" + text + "' is not a moment of 1901..2050");
    return u;
}

// The file a reading is saved to: ".vss" is added to a name without an
// extension; a path that names no file is refused.
std::string SaveTarget(const std::string& path) {
    const std::string file = std::filesystem::path(path).filename().string();
    if (file.empty() || file == "." || file == "..") throw BadOption("--save needs a file name, got '" + path + "'");
    if (file.find('.') == std::string::npos) return path + ".vss";
    if (!app::HasSavedReadingExtension(path)) throw BadOption("--save: the file name must end in .vss");
    return path;
}

// The timeline's options that go only together, and those a Moon sign
// given alone leaves nothing to apply to.
void CheckTimelineOptions(const CLI::App& cmd) {
    const auto given = [&](const std::string& name) { return cmd.count(name) > 0; };
    if (given("--now-date") != given("--now-time")) throw BadOption("give --now-date and --now-time together");
    if (!given("--moon-sign")) return;
    for (const char* name : {"--birth-date", "--birth-time", "--birth-zone", "--birth-lon", "--birth-lat", "--birth-dst"})
        if (given(name)) throw BadOption(std::string(name) + " cannot be used with --moon-sign, which stands for the birth");
    if (given("--years"))
        throw BadOption("--years counts from a birth; with --moon-sign the timeline runs from 30 years before to "
                        "60 years after the current moment");
    for (const char* name : {"--now-zone", "--now-lon", "--now-lat", "--now-dst"})
        if (given(name))
            throw BadOption(std::string(name) + " cannot be used with --moon-sign, whose --now-date and --now-time are "
                                                "universal time");
}

void AddPanelOptions(CLI::App* cmd, PanelOptions& o, const std::string& prefix, bool required,
                     bool momentRequired = true) {
    const std::string when = prefix == "birth" ? "of birth" : "of the current day";
    auto* date = cmd->add_option("--" + prefix + "-date", o.date, "date " + when + ", YYYY-MM-DD (1901..2050)");
    auto* time = cmd->add_option("--" + prefix + "-time", o.time, "local clock time " + when + ", HH:MM");
    if (momentRequired) {
        date->required();
        time->required();
    }
    auto* zone = cmd->add_option("--" + prefix + "-zone", o.zone,
                                 "time zone " + when + ", H:M as the zone fields hold it (- for East, as the picker writes)");
    auto* lon = cmd->add_option("--" + prefix + "-lon", o.lon, "longitude " + when + ", D:M then E or W");
    auto* lat = cmd->add_option("--" + prefix + "-lat", o.lat, "latitude " + when + ", D:M then N or S");
    if (!required) {
        zone->description(zone->get_description() + "; left out: the birth zone");
        lon->description(lon->get_description() + "; left out: the birth place");
        lat->description(lat->get_description() + "; left out: the birth place");
    }
    cmd->add_flag("--" + prefix + "-dst", o.dst, "daylight saving time in force " + when);
}

engine::Ephemeris ToEphemeris(const std::string& name) {
    return name == "precise" ? engine::Ephemeris::Precise : engine::Ephemeris::Classic;
}

// The --ayanamsa option, checked against the offered names.
void AddAyanamsaOption(CLI::App* cmd, std::string& key) {
    std::vector<std::string> keys;
    std::string list;
    for (const auto& row : engine::Ayanamsas) {
        keys.emplace_back(row.Key);
        list += (list.empty() ? "" : ", ") + std::string(row.Key);
    }
    cmd->add_option("--ayanamsa", key, "the ayanamsa of the Swiss Ephemeris (default lahiri): " + list)
        ->check(CLI::IsMember(keys));
}

engine::AyanamsaChoice ToAyanamsa(const std::string& key) {
    const engine::AyanamsaRow* row = engine::AyanamsaByKey(key);
    return row ? row->Choice : engine::AyanamsaChoice::Lahiri;
}

void AddAyanamsaJson(Json& j, app::Session& session) {
    j["ayanamsaName"] = std::string(engine::AyanamsaOf(session.Ayanamsa).Name);
    j["ayanamsaValue"] = session.AyanamsaValue();
}

struct TimelineOptions {
    std::string name;
    PanelOptions birth, now;
    std::string moonSign, ephemeris, ayanamsa;
    double years;
    bool json;
    std::string pdf;
};

Json SpanJson(double start, double end) { return {{"start", reading::UtcText(start)}, {"end", reading::UtcText(end)}}; }

int RunTimeline(const TimelineOptions& o, std::ostream& out, std::ostream& err) {
    app::Session session;
    session.EphemerisChoice = ToEphemeris(o.ephemeris);
    session.Ayanamsa = ToAyanamsa(o.ayanamsa);
    const bool fromBirth = o.moonSign.empty();
    std::optional<ReportDetails> details;  // what the printed report shows as entered
    std::string placeZone;  // the current day's place from the atlas: dates on its clocks
    if (fromBirth) {
        if (o.birth.date.empty() || o.birth.time.empty())
            throw BadOption("give --birth-date and --birth-time (with the birth place and zone), or --moon-sign");
        PanelOptions now = o.now;
        PanelOptions birth = o.birth;
        std::optional<atlas::Atlas> atlas;
        if (!now.place.empty() && (now.date.empty() || now.time.empty())) {
            // Now, on the clocks of the current day's place.
            const UtcMoment utc = SystemClockNow();
            now.date.clear();
            now.time.clear();
            if (!atlas) atlas = LoadAtlas();
            const auto found = atlas->Search(now.place, 1);
            if (found.empty()) throw PlaceOptionError("--now-place: no place called '" + now.place + "' in the atlas");
            const double jd =
                engine::JulianDayNumber(utc.Month, utc.Day, utc.Year) - 0.5 + (utc.Hour + utc.Minute / 60.0) / 24.0;
            if (const auto local = atlas::CivilTimeAt(found[0].ZoneId, jd)) {
                char date[16], time[8];
                std::snprintf(date, sizeof date, "%04d-%02d-%02d", local->Local.Year, local->Local.Month,
                              local->Local.Day);
                std::snprintf(time, sizeof time, "%02d:%02d", local->Local.Hour, local->Local.Minute);
                now.date = date;
                now.time = time;
            }
        }
        ApplyPlace(birth, "birth", atlas, err);
        if (const auto place = ApplyPlace(now, "now", atlas, err)) placeZone = place->Choice.ZoneId;
        if (now.date.empty() || now.time.empty()) {
            // Today, in universal time, unless a moment is given.
            const UtcMoment utc = SystemClockNow();
            char date[16], time[8];
            std::snprintf(date, sizeof date, "%04d-%02d-%02d", utc.Year, utc.Month, utc.Day);
            std::snprintf(time, sizeof time, "%02d:%02d", utc.Hour, utc.Minute);
            now.date = date;
            now.time = time;
            if (now.zone.empty()) now.zone = "0:0";
        }
        const app::PanelEntries birthEntries = Entries(birth, "birth", nullptr);
        details = ReportDetails{o.name, birthEntries, Entries(now, "now", &birthEntries)};
        OptionsView view(o.name.empty() ? std::string("-") : o.name, birthEntries, details->Now);
        if (!session.RunCalculation(view)) {
            err << view.Failure()->Message << '\n';
            return 2;
        }
    } else {
        if (!reading::SignIndex(o.moonSign))
            throw BadOption("--moon-sign must be one of Mesha, Vrishabha, Mithuna, Kataka, Simha, Kanya, Thula, "
                            "Vrishcika, Dhanush, Makara, Kumbha, Meena");
        UtcMoment when = SystemClockNow();
        if (!o.now.date.empty() && !o.now.time.empty())
            when = ParseUtc(o.now.date + "T" + o.now.time, "--now-date and --now-time");
        session.OpenSavedReading(app::SavedReadingContent(o.moonSign), when);
    }
    const reading::Timeline timeline = session.Timeline(o.years);
    const long zone = session.CurrentZoneMinutes;
    const std::string position = reading::DescribePosition(timeline, session.CurrentJd, zone);
    const std::optional<std::string> disagreement = session.ClassicDisagreement();
    const auto boundary = session.NatalMoonBoundary();
    const auto sign = [](int s) { return app::SignName(s); };
    if (!o.pdf.empty() && WritePdfReport(session, details ? &*details : nullptr, o.pdf, o.years, err) != 0) return 1;

    if (o.json) {
        Json j;
        j["moonSign"] = session.MoonSign;
        j["ephemeris"] = "Saturn: " + session.Precise().Description() + "; natal Moon: " +
                         (fromBirth ? session.EphemerisUsed : std::string("given"));
        AddAyanamsaJson(j, session);
        j["start"] = reading::UtcText(timeline.Start);
        j["end"] = reading::UtcText(timeline.End);
        j["now"] = reading::UtcText(session.CurrentJd);
        j["position"] = position;
        Json ingresses = Json::array();
        for (const auto& i : timeline.Ingresses)
            ingresses.push_back({{"time", reading::UtcText(i.JdUt)}, {"from", sign(i.From)}, {"to", sign(i.To)}});
        j["ingresses"] = ingresses;
        Json periods = Json::array();
        for (const auto& p : timeline.Periods) {
            Json period = SpanJson(p.Start, p.End);
            Json phases = Json::array();
            for (const auto& ph : p.Phases) {
                Json phase = {{"phase", reading::PhaseName(ph.Phase)}, {"sign", sign(ph.Sign)}};
                phase.update(SpanJson(ph.Start, ph.End));
                phases.push_back(phase);
            }
            period["phases"] = phases;
            periods.push_back(period);
        }
        j["periods"] = periods;
        Json dhaiya = Json::array();
        for (const auto& d : timeline.Dhaiya) {
            Json stretch = {{"kind", reading::DhaiyaName(d.Kind)}, {"sign", sign(d.Sign)}};
            stretch.update(SpanJson(d.Start, d.End));
            dhaiya.push_back(stretch);
        }
        j["dhaiya"] = dhaiya;
        if (boundary) j["moonBoundary"] = boundary->Sentence;
        if (disagreement) j["classicDisagreement"] = *disagreement;
        out << JsonText(j) << '\n';
        return 0;
    }

    // Dates on the clocks of the current day's place, daylight saving
    // included, when it came from the atlas; else in the current day's zone.
    const auto dateText = [&](double jd) {
        if (!placeZone.empty())
            if (const auto t = atlas::CivilTimeAt(placeZone, jd)) {
                char text[32];
                std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", t->Local.Year, t->Local.Month,
                              t->Local.Day, t->Local.Hour, t->Local.Minute);
                return std::string(text);
            }
        return reading::LocalDateText(jd, zone);
    };
    const auto dayText = [&](double jd) { return dateText(jd).substr(0, 10); };
    const std::string zoneText = !placeZone.empty() ? placeZone + " time" : zone == 0 ? "UT" : "the current day's zone";
    out << "Sade Sati timeline, Moon sign " << session.MoonSign << " (dates in " << zoneText << ")\n";
    out << "Saturn by the " << session.Precise().Description() << ".\n";
    Wrapped(out, session.AyanamsaSentence(), "");
    out << '\n';
    Wrapped(out, position, "");
    if (disagreement) Wrapped(out, *disagreement, "");
    if (boundary) Wrapped(out, boundary->Sentence, "");
    out << '\n';
    for (const auto& p : timeline.Periods) {
        out << "Sade Sati " << dayText(p.Start) << " to " << dayText(p.End) << '\n';
        for (const auto& ph : p.Phases)
            out << "  " << std::left << std::setw(8) << reading::PhaseName(ph.Phase) << std::setw(10) << sign(ph.Sign)
                << dateText(ph.Start) << "  to  " << dateText(ph.End) << '\n';
    }
    if (!timeline.Dhaiya.empty()) out << "\nDhaiya\n";
    for (const auto& d : timeline.Dhaiya)
        out << "  " << std::left << std::setw(14) << reading::DhaiyaName(d.Kind) << std::setw(10) << sign(d.Sign)
            << dayText(d.Start) << " to " << dayText(d.End) << '\n';
    return 0;
}

}  // namespace

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CLI::App program{"Shani Sade Sati calculator: the natal Moon sign, Saturn's sign today and the reading.",
                     "sadesati"};
    program.require_subcommand(1);
    program.set_help_all_flag("--help-all", "help for every command");

    // reading
    auto* readingCmd = program.add_subcommand("reading", "compute a reading from the moments and places of birth and of today");
    std::string name;
    PanelOptions birth, now;
    bool readingJson = false;
    std::string savePath;
    readingCmd->add_option("--name", name, "the person's name");
    AddPanelOptions(readingCmd, birth, "birth", true);
    AddPanelOptions(readingCmd, now, "now", false);
    AddPlaceOption(readingCmd, birth, "birth");
    AddPlaceOption(readingCmd, now, "now");
    std::string readingEphemeris = "classic";
    readingCmd->add_option("--ephemeris", readingEphemeris, "which ephemeris decides the two signs (default classic)")
        ->check(CLI::IsMember({"classic", "precise"}));
    std::string readingAyanamsa = "lahiri";
    AddAyanamsaOption(readingCmd, readingAyanamsa);
    readingCmd->add_flag("--json", readingJson, "write the reading as one JSON object");
    readingCmd->add_option("--save", savePath, "also save the reading to this .vss file");
    std::string readingPdf;
    AddPdfOption(readingCmd, readingPdf);

    // open
    auto* openCmd = program.add_subcommand("open", "show the reading of a saved .vss file, told against Saturn's sign now");
    std::string openPath, at;
    bool openJson = false;
    openCmd->add_option("file", openPath, "the saved reading")->required();
    openCmd->add_flag("--json", openJson, "write the reading as one JSON object");
    openCmd->add_option("--at", at, "the moment, in universal time, to take Saturn's sign for (YYYY-MM-DDTHH:MM; default now)");
    std::string openPdf;
    AddPdfOption(openCmd, openPdf);

    // timeline
    auto* timelineCmd = program.add_subcommand(
        "timeline", "every Sade Sati of a life: periods, phases and Dhaiya on the precise ephemeris");
    std::string timelineName, moonSignName, timelineEphemeris = "precise";
    PanelOptions tBirth, tNow;
    double years = 100;
    bool timelineJson = false;
    timelineCmd->add_option("--name", timelineName, "the person's name");
    AddPanelOptions(timelineCmd, tBirth, "birth", true, false);
    AddPanelOptions(timelineCmd, tNow, "now", false, false);
    AddPlaceOption(timelineCmd, tBirth, "birth");
    AddPlaceOption(timelineCmd, tNow, "now");
    timelineCmd->add_option("--moon-sign", moonSignName, "a Moon sign alone (Sanskrit name), instead of a birth");
    timelineCmd->add_option("--ephemeris", timelineEphemeris, "which ephemeris decides the natal Moon sign (default precise)")
        ->check(CLI::IsMember({"classic", "precise"}));
    timelineCmd->add_option("--years", years, "years from birth to cover (default 100)")->check(FiniteRange(1, 150));
    std::string timelineAyanamsa = "lahiri";
    AddAyanamsaOption(timelineCmd, timelineAyanamsa);
    timelineCmd->add_flag("--json", timelineJson, "write the timeline as one JSON object");
    std::string timelinePdf;
    AddPdfOption(timelineCmd, timelinePdf);

    // zones
    auto* zonesCmd = program.add_subcommand("zones", "list the named time zones and the zone fields each one fills");
    bool zonesJson = false;
    zonesCmd->add_flag("--json", zonesJson, "write the table as JSON");

    // places
    auto* placesCmd = program.add_subcommand("places", "find places in the atlas, in the order the City field suggests them");
    std::string placeQuery;
    std::size_t placeLimit = 10;
    bool placesJson = false;
    placesCmd->add_option("query", placeQuery, "a place name, optionally with state or country: \"Portland, Oregon\"")
        ->required();
    placesCmd->add_option("--limit", placeLimit, "at most this many places (default 10)")->check(CLI::Range(1, 1000));
    placesCmd->add_flag("--json", placesJson, "write the places as a JSON array");

    std::vector<std::string> reversed(args.rbegin(), args.rend() - (args.empty() ? 0 : 1));
    const auto usage = [&](const CLI::App* cmd) {
        err << cmd->help() << std::flush;
    };
    const CLI::App* parsed = &program;
    try {
        program.parse(reversed);
        for (const CLI::App* sub : program.get_subcommands()) parsed = sub;
    } catch (const CLI::CallForHelp&) {
        for (const CLI::App* sub : program.get_subcommands()) parsed = sub;
        out << parsed->help();
        return 0;
    } catch (const CLI::CallForAllHelp&) {
        out << program.help("", CLI::AppFormatMode::All);
        return 0;
    } catch (const CLI::ParseError& e) {
        for (const CLI::App* sub : program.get_subcommands()) parsed = sub;
        err << "sadesati: " << e.what() << "\n\n";
        usage(parsed);
        return 2;
    }

    try {
        if (parsed == readingCmd) {
            std::optional<atlas::Atlas> atlas;
            const auto birthPlace = ApplyPlace(birth, "birth", atlas, err);
            const auto nowPlace = ApplyPlace(now, "now", atlas, err);
            const app::PanelEntries birthEntries = Entries(birth, "birth", nullptr);
            const app::PanelEntries nowEntries = Entries(now, "now", &birthEntries);
            const std::string saveTarget = readingCmd->count("--save") ? SaveTarget(savePath) : std::string();
            OptionsView view(name, birthEntries, nowEntries);
            app::Session session;
            session.EphemerisChoice = ToEphemeris(readingEphemeris);
            session.Ayanamsa = ToAyanamsa(readingAyanamsa);
            if (!session.RunCalculation(view)) {
                err << view.Failure()->Message << '\n';
                return 2;
            }
            const auto& results = session.Engine.Results();
            // The reading consumed the Saturn sign; the session kept a copy.
            const std::string saturnSign = session.ReadingSaturnSign;
            // The whole report is made before anything is saved.
            std::ostringstream report;
            if (readingJson) {
                Json j;
                j["name"] = session.BirthDetails.Name;
                j["moonSign"] = session.MoonSign;
                j["moonPosition"] = session.BirthMoonPositionText;
                j["saturnSign"] = saturnSign;
                j["planetTable"] = session.PlanetTable;
                j["planetTableNodes"] = "mean";
                j["ayanamsa"] = results.AyanamsaCorrection;
                j["status"] = session.RashiReading.StatusText;
                j["saturnLine"] = reading::SaturnLine(session.RashiReading);
                j["reading"] = ReadingJson(session.RashiReading);
                j["ephemeris"] = session.EphemerisUsed;
                if (const auto boundary = session.NatalMoonBoundary()) j["moonBoundary"] = boundary->Sentence;
                AddVerdictFacts(j, session);
                AddAyanamsaJson(j, session);
                if (birthPlace) j["birthPlace"] = PlaceJson(*birthPlace);
                if (nowPlace) j["nowPlace"] = PlaceJson(*nowPlace);
                report << JsonText(j) << '\n';
            } else {
                WriteReport(report, "Sade Sati reading for " + session.BirthDetails.Name, session.RashiReading);
                report << "\nEphemeris: " << session.EphemerisUsed << '\n';
                Wrapped(report, session.AyanamsaSentence(), "");
                if (const auto boundary = session.NatalMoonBoundary()) Wrapped(report, boundary->Sentence, "");
                if (const auto disagreement = session.ClassicDisagreement()) Wrapped(report, *disagreement, "");
                const reading::Timeline timeline = session.Timeline();
                Wrapped(report, "By the Swiss Ephemeris: " +
                                    reading::DescribePosition(timeline, session.CurrentJd, session.CurrentZoneMinutes), "");
            }
            if (!saveTarget.empty() && !app::WriteFileAtomically(saveTarget, session.SavedContent())) {
                err << app::NotSavedMessage << '\n';
                return 1;
            }
            const ReportDetails details{name, birthEntries, nowEntries};
            if (!readingPdf.empty() && WritePdfReport(session, &details, readingPdf, 100, err) != 0) return 1;
            out << report.str();
            return 0;
        }
        if (parsed == openCmd) {
            const UtcMoment when = at.empty() ? SystemClockNow() : ParseUtc(at);
            const auto content = app::HasSavedReadingExtension(openPath) ? app::ReadWholeFile(openPath) : std::nullopt;
            app::Session session;
            if (!content || !session.OpenSavedReading(*content, when)) {
                err << app::CheckTheFileMessage << '\n';
                return 1;
            }
            if (!openPdf.empty() && WritePdfReport(session, nullptr, openPdf, 100, err) != 0) return 1;
            if (openJson) {
                Json j;
                j["moonSign"] = session.MoonSign;
                j["saturnSign"] = session.ReadingSaturnSign;
                j["status"] = session.RashiReading.StatusText;
                j["saturnLine"] = reading::SaturnLine(session.RashiReading);
                j["reading"] = ReadingJson(session.RashiReading);
                j["details"] = DetailsJson(session);
                j["detailsNote"] = session.DetailsNote.empty() ? Json(nullptr) : Json(session.DetailsNote);
                out << JsonText(j) << '\n';
            } else {
                std::ostringstream title;
                title << "Saved reading " << openPath << ", told against Saturn on " << std::setfill('0')
                      << std::setw(4) << when.Year << '-' << std::setw(2) << when.Month << '-' << std::setw(2)
                      << when.Day << ' ' << std::setw(2) << when.Hour << ':' << std::setw(2) << when.Minute << " UT";
                WriteReport(out, title.str(), session.RashiReading);
                if (session.HasDetails) {
                    const app::PanelEntries& b = session.UsedEntries[app::PersonalPanel];
                    out << "\nSaved for " << session.BirthDetails.Name << ", born " << PanelJson(b)["date"].get<std::string>()
                        << ' ' << b.HourText << ':' << (b.MinuteText.size() < 2 ? "0" : "") << b.MinuteText << '\n';
                } else {
                    out << "\nThe file holds no birth details.\n";
                }
                if (!session.DetailsNote.empty()) Wrapped(out, session.DetailsNote, "");
            }
            return 0;
        }
        if (parsed == timelineCmd) {
            CheckTimelineOptions(*timelineCmd);
            return RunTimeline(TimelineOptions{timelineName, tBirth, tNow, moonSignName, timelineEphemeris, timelineAyanamsa, years,
                                               timelineJson, timelinePdf},
                               out, err);
        }
        if (parsed == placesCmd) return RunPlaces(placeQuery, placeLimit, placesJson, out, err);
        if (parsed == zonesCmd) {
            if (zonesJson) {
                Json rows = Json::array();
                for (std::size_t i = 0; i < app::TimeZones.size(); ++i)
                    rows.push_back({{"row", i},
                                    {"text", app::TimeZones[i].DisplayText},
                                    {"hour", app::ZoneHourText(app::TimeZones[i])},
                                    {"minute", app::ZoneMinuteText(app::TimeZones[i])}});
                out << JsonText(rows) << '\n';
            } else {
                out << "Row  Hour  Min  Time zone\n";
                for (std::size_t i = 0; i < app::TimeZones.size(); ++i)
                    out << std::setw(3) << i << "  " << std::setw(4) << app::ZoneHourText(app::TimeZones[i]) << "  "
                        << std::setw(3) << app::ZoneMinuteText(app::TimeZones[i]) << "  "
                        << app::TimeZones[i].DisplayText << '\n';
            }
            return 0;
        }
    } catch (const BadOption& e) {
        err << "sadesati: " << e.what() << "\n\n";
        usage(parsed);
        return 2;
    } catch (const PlaceOptionError& e) {
        err << "sadesati: " << e.what() << '\n';
        return 2;
    } catch (const std::runtime_error& e) {
        err << "sadesati: " << e.what() << '\n';
        return 1;
    }
    return 2;
}

}  // namespace cli
