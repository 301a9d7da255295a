#include "atlas/ZoneTime.hpp"

#include <date/tz.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "atlas/PosixRule.hpp"

namespace atlas {
namespace {

using std::chrono::seconds;

// Debian's tzdata installs the compiled zones here; the date library reads
// the same folder.
constexpr std::string_view ZoneInfoDir = "/usr/share/zoneinfo/";
// The zone files list transitions up to 2037 and then a POSIX rule for
// the years after; the date library reads only the list.
constexpr int LastListedYear = 2037;
// The date library ends the last listed period far in the future.
constexpr date::sys_days EndOfListing = date::sys_days{date::year{2100} / 1 / 1};
// Steps through a zone's history when looking for the standard time that a
// daylight-saving period departs from.
constexpr int StandardSearchSteps = 12;

const date::time_zone* Locate(std::string_view id) {
    try {
        return date::locate_zone(id);
    } catch (const std::exception&) {
        return nullptr;
    }
}

// The POSIX rule at the end of a zone file ("EST5EDT,M3.2.0,M11.1.0").
std::optional<std::string> FooterRule(std::string_view id) {
    if (id.find("..") != std::string_view::npos) return std::nullopt;
    std::ifstream file(std::string(ZoneInfoDir) + std::string(id), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    if (bytes.size() < 2 || bytes.back() != '\n') return std::nullopt;
    const std::size_t start = bytes.rfind('\n', bytes.size() - 2);
    if (start == std::string::npos) return std::nullopt;
    const std::string rule = bytes.substr(start + 1, bytes.size() - start - 2);
    if (rule.empty()) return std::nullopt;
    return rule;
}

// How far a daylight-saving period moves the clock: its offset less that of
// the nearest standard-time period before it (or after it, for a zone that
// began on daylight saving). Zero or less is no daylight saving at all, as
// Ireland's winter "negative" saving in the tz database.
int SavingSeconds(const date::time_zone& zone, const date::sys_info& info) {
    date::sys_info step = info;
    for (int i = 0; i < StandardSearchSteps && step.begin > date::sys_seconds::min() + seconds{1}; ++i) {
        step = zone.get_info(step.begin - seconds{1});
        if (step.save == std::chrono::minutes{0}) return static_cast<int>((info.offset - step.offset).count());
    }
    step = info;
    for (int i = 0; i < StandardSearchSteps && step.end < date::sys_seconds::max() - seconds{1}; ++i) {
        step = zone.get_info(step.end);
        if (step.save == std::chrono::minutes{0}) return static_cast<int>((info.offset - step.offset).count());
    }
    return 3600;
}

std::string Two(int v) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", v);
    return text;
}

std::string DateText(const CivilMoment& m) { return std::to_string(m.Year) + "-" + Two(m.Month) + "-" + Two(m.Day); }

std::string ClockText(const CivilMoment& m) { return Two(m.Hour) + ":" + Two(m.Minute); }

}  // namespace

int ZoneState::OffsetMinutes() const noexcept { return static_cast<int>(std::lround(OffsetSeconds / 60.0)); }

std::string ZoneState::SavingKind(const CivilMoment& at) const {
    if (!DaylightSaving) return {};
    if (SavingMinutes >= 120) return "double summer time";
    const int day = at.Year * 10000 + at.Month * 100 + at.Day;
    const bool wartime = day >= 19390901 && day <= 19451231;
    if (wartime || (Abbreviation.size() > 2 && Abbreviation.ends_with("WT"))) return "war time";
    return "daylight saving";
}

std::optional<ZoneState> ZoneStateAt(std::string_view zoneId, const CivilMoment& local) {
    const date::time_zone* zone = Locate(zoneId);
    if (!zone) return std::nullopt;
    const date::year_month_day ymd{date::year{local.Year}, date::month{static_cast<unsigned>(local.Month)},
                                   date::day{static_cast<unsigned>(local.Day)}};
    const date::local_seconds clock =
        date::local_days{ymd} + std::chrono::hours{local.Hour} + std::chrono::minutes{local.Minute};

    ZoneState state;
    state.ZoneId = std::string(zoneId);
    const date::local_info listed = zone->get_info(clock);
    if (local.Year > LastListedYear && listed.first.end > EndOfListing) {
        const auto rule = FooterRule(zoneId);
        if (const auto info = rule ? detail::PosixRuleAtLocal(*rule, clock.time_since_epoch().count()) : std::nullopt) {
            // The POSIX rule knows its own saving.
            state.OffsetSeconds = info->OffsetSeconds;
            state.Abbreviation = info->Abbreviation;
            state.SavingMinutes = info->SaveMinutes;
            state.DaylightSaving = state.SavingMinutes > 0;
            state.Clock = info->Result == 1   ? ClockTime::Skipped
                          : info->Result == 2 ? ClockTime::Repeated
                                              : ClockTime::Normal;
            state.OtherOffsetSeconds = info->OtherOffsetSeconds;
            return state;
        }
    }
    const date::sys_info& taken = listed.first;
    state.OffsetSeconds = static_cast<int>(taken.offset.count());
    state.Abbreviation = taken.abbrev;
    // The zone files mark daylight saving but not its size.
    state.SavingMinutes = taken.save != std::chrono::minutes{0} ? SavingSeconds(*zone, taken) / 60 : 0;
    state.DaylightSaving = state.SavingMinutes > 0;
    if (listed.result == date::local_info::nonexistent) state.Clock = ClockTime::Skipped;
    if (listed.result == date::local_info::ambiguous) state.Clock = ClockTime::Repeated;
    if (state.Clock != ClockTime::Normal) state.OtherOffsetSeconds = static_cast<int>(listed.second.offset.count());
    state.LocalMeanTime = taken.abbrev == "LMT";
    return state;
}

ZoneState LocalMeanTimeAt(double longitude) {
    ZoneState state;
    // Whole seconds, the fraction dropped (toward zero): rounding these to
    // the minute rounds the exact offset once. Rounded to the second first,
    // -4:39:29.66 would become -4:39:30 and then -4:40.
    state.OffsetSeconds = static_cast<int>(std::trunc(longitude * 240.0));
    state.Abbreviation = "LMT";
    state.LocalMeanTime = true;
    return state;
}

std::string OffsetTextWithSeconds(int seconds) {
    const int a = std::abs(seconds);
    std::string text = "UTC" + std::string(seconds < 0 ? "-" : "+") + std::to_string(a / 3600) + ":" + Two(a / 60 % 60);
    if (a % 60 != 0) text += ":" + Two(a % 60);
    return text;
}

std::string OffsetText(int minutes) { return OffsetTextWithSeconds(minutes * 60); }

std::string ZoneNote(const ZoneState& state, const CivilMoment& local) {
    const std::string when = ClockText(local) + " on " + DateText(local);
    const std::string taken = OffsetText(state.OffsetMinutes());
    const std::string other = OffsetText(static_cast<int>(std::lround(state.OtherOffsetSeconds / 60.0)));
    std::string note;
    if (state.Clock == ClockTime::Skipped)
        note = when + " never happened (the clocks went forward from " + taken + " to " + other + "); read with " +
               taken + ", the offset before the change.";
    else if (state.Clock == ClockTime::Repeated)
        note = when + " happened twice (the clocks went back from " + taken + " to " + other +
               "); read as the first, " + taken + ".";
    if (state.LocalMeanTime) {
        if (!note.empty()) note += ' ';
        note += state.ZoneId.empty() ? "Local mean time from the longitude, 4 minutes a degree."
                                     : "Local mean time of " + state.ZoneId + ", before standard time.";
    }
    if (state.Rounded()) {
        if (!note.empty()) note += ' ';
        note += OffsetTextWithSeconds(state.OffsetSeconds) + " rounded to " + taken + ".";
    }
    return note;
}

std::optional<ZonedCivilTime> CivilTimeAt(std::string_view zoneId, double julianDayUt) {
    const date::time_zone* zone = Locate(zoneId);
    if (!zone || !std::isfinite(julianDayUt)) return std::nullopt;
    // Julian day 2440587.5 is 1970-01-01 00:00 UT.
    const double secondsSinceEpoch = std::round((julianDayUt - 2440587.5) * 86400.0);
    if (std::abs(secondsSinceEpoch) > 1e11) return std::nullopt;
    const date::sys_seconds moment{seconds{static_cast<long long>(secondsSinceEpoch)}};
    date::local_seconds local;
    date::sys_info info = zone->get_info(moment);
    const auto year = static_cast<int>(date::year_month_day{date::floor<date::days>(moment)}.year());
    if (year > LastListedYear && info.end > EndOfListing) {
        const auto rule = FooterRule(zoneId);
        if (const auto r =
                rule ? detail::PosixRuleAtUniversal(*rule, moment.time_since_epoch().count()) : std::nullopt) {
            info.offset = seconds{r->OffsetSeconds};
            info.abbrev = r->Abbreviation;
        }
    }
    local = date::local_seconds{moment.time_since_epoch() + info.offset};
    const auto day = date::floor<date::days>(local);
    const date::year_month_day ymd{day};
    const date::hh_mm_ss<seconds> time{local - day};
    const CivilMoment m{static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                        static_cast<int>(static_cast<unsigned>(ymd.day())), static_cast<int>(time.hours().count()),
                        static_cast<int>(time.minutes().count())};
    return ZonedCivilTime{m, info.abbrev};
}

std::optional<std::string> CivilTimeText(std::string_view zoneId, double julianDayUt) {
    const auto t = CivilTimeAt(zoneId, julianDayUt);
    if (!t) return std::nullopt;
    return DateText(t->Local) + " " + ClockText(t->Local) + " " + t->Abbreviation;
}

}  // namespace atlas
