/*
 * Works out, for a given Moon sign, when Saturn's transits form Sade Sati periods and Dhaiya
 * stretches, and reads that timeline at a chosen moment. TraceSaturn finds Saturn's ingresses over
 * the requested window widened by eight years on each side and cuts that span into stretches of
 * constant sign. ComposeTimeline groups the stretches by their distance from the Moon's sign and
 * keeps the groups that overlap the requested window. Locate, FactsAt and TableRows query the
 * result. TimelinePosition holds pointers into the Timeline it came from, so that Timeline must
 * outlive it.
 */
#include "reading/Timeline.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Calendar.hpp"

namespace reading {
namespace {

constexpr double YearDays = 365.25;
// Saturn leaves the three signs of Sade Sati for some twenty years; an
// absence shorter than this is a retrograde dip inside one period.
constexpr double DipDays = 3 * YearDays;
// Padding on each side of the window, so a period crossing the window's edge keeps its real start
// and end, as long as those fall within eight years of the edge.
constexpr double LookBeyondDays = 8 * YearDays;

// The double modulo keeps the result in 0..11 when sign is below moon: sign 2, moon 5 gives -3 %
// 12 = -3, then +12 = 9.
int Away(int sign, int moon) { return ((sign - moon) % 12 + 12) % 12; }  // 0 = the Moon's own sign

std::optional<Phase> PhaseOf(int sign, int moon) {
    switch (Away(sign, moon)) {
        case 11: return Phase::Rising;
        case 0: return Phase::Peak;
        case 1: return Phase::Setting;
        default: return std::nullopt;
    }
}

std::optional<DhaiyaKind> DhaiyaOf(int sign, int moon) {
    switch (Away(sign, moon)) {
        case 3: return DhaiyaKind::Kantaka;
        case 7: return DhaiyaKind::Ashtama;
        default: return std::nullopt;
    }
}

// Strict comparisons, so a span that only touches the window at an endpoint does not count.
bool Overlaps(double start, double end, double spanStart, double spanEnd) { return start < spanEnd && end > spanStart; }

}  // namespace

std::string_view PhaseName(Phase phase) {
    switch (phase) {
        case Phase::Rising: return "Rising";
        case Phase::Peak: return "Peak";
        case Phase::Setting: return "Setting";
    }
    // Reached only for a value outside the three named phases.
    return {};
}

// Any kind other than Kantaka is named Ashtama.
std::string_view DhaiyaName(DhaiyaKind kind) { return kind == DhaiyaKind::Kantaka ? "Kantaka Shani" : "Ashtama Shani"; }

Timeline ComposeTimeline(int moon, double jdStart, double jdEnd, const std::vector<SignStretch>& stretches,
                         const std::vector<engine::SaturnIngress>& ingresses) {
    Timeline t;
    t.MoonSign = moon;
    t.Start = jdStart;
    t.End = jdEnd;
    // Ingresses exactly on either bound are kept.
    for (const auto& ingress : ingresses)
        if (ingress.JdUt >= jdStart && ingress.JdUt <= jdEnd) t.Ingresses.push_back(ingress);

    // Periods: stretches in the three signs, joined across short dips.
    std::vector<SadeSatiPeriod> periods;
    std::vector<DhaiyaStretch> dhaiya;
    for (const SignStretch& s : stretches) {
        if (const auto phase = PhaseOf(s.Sign, moon)) {
            // Stretches must come in time order. A new period starts only after a gap longer than
            // DipDays; otherwise the stretch joins the last period. With the previous End at day
            // 1000 and a stretch starting at day 1500, the gap is 500, under 1095.75, so they
            // join. The dip between them lies inside the period's span but has no phase entry.
            if (periods.empty() || s.Start - periods.back().End > DipDays) periods.push_back({s.Start, s.End, {}});
            periods.back().End = s.End;
            periods.back().Phases.push_back({*phase, s.Sign, s.Start, s.End});
        }
        if (const auto kind = DhaiyaOf(s.Sign, moon)) {
            // A stretch of the other kind also starts a new entry, so only same-kind stretches are
            // joined across a dip.
            if (dhaiya.empty() || dhaiya.back().Kind != *kind || s.Start - dhaiya.back().End > DipDays)
                dhaiya.push_back({*kind, s.Sign, s.Start, s.End});
            dhaiya.back().End = s.End;
        }
    }
    // Filtering comes after grouping, so a kept period keeps its full extent beyond the window.
    for (auto& p : periods)
        if (Overlaps(p.Start, p.End, jdStart, jdEnd)) t.Periods.push_back(std::move(p));
    for (auto& d : dhaiya)
        if (Overlaps(d.Start, d.End, jdStart, jdEnd)) t.Dhaiya.push_back(d);
    return t;
}

engine::Result<SaturnPath> TraceSaturn(engine::PreciseEphemeris& ephemeris, double jdStart, double jdEnd) {
    const double lookStart = jdStart - LookBeyondDays, lookEnd = jdEnd + LookBeyondDays;
    auto ingresses = engine::SaturnIngresses(ephemeris, lookStart, lookEnd);
    if (!ingresses) return ingresses.Error();
    // Saturn's sign at the padded start labels the first stretch.
    const engine::Result<int> first = engine::SaturnSign(ephemeris, lookStart);
    if (!first) return first.Error();
    SaturnPath path{jdStart, jdEnd, std::move(*ingresses), {}};
    double from = lookStart;
    int sign = *first;
    // Each ingress closes the current stretch and starts the next in its To sign, so the stretches
    // cover the padded span without gaps. With no ingresses, a single stretch covers it all.
    for (const auto& ingress : path.Ingresses) {
        path.Stretches.push_back({sign, from, ingress.JdUt});
        from = ingress.JdUt;
        sign = ingress.To;
    }
    path.Stretches.push_back({sign, from, lookEnd});
    return path;
}

Timeline TimelineOn(const SaturnPath& path, int moon) {
    return ComposeTimeline(moon, path.Start, path.End, path.Stretches, path.Ingresses);
}

engine::Result<Timeline> BuildTimeline(engine::PreciseEphemeris& ephemeris, int moon, double jdStart, double jdEnd) {
    const engine::Result<SaturnPath> path = TraceSaturn(ephemeris, jdStart, jdEnd);
    if (!path) return path.Error();
    return TimelineOn(*path, moon);
}

// All tests are half-open. A jd that falls in a dip inside a period sets Period but leaves
// CurrentPhase null. NextPeriod is the first period in vector order that starts after jd.
TimelinePosition Locate(const Timeline& t, double jd) {
    TimelinePosition at;
    for (const auto& period : t.Periods) {
        if (jd >= period.Start && jd < period.End) {
            at.Period = &period;
            for (const auto& phase : period.Phases)
                if (jd >= phase.Start && jd < phase.End) at.CurrentPhase = &phase;
        } else if (period.Start > jd && !at.NextPeriod) {
            at.NextPeriod = &period;
        }
    }
    return at;
}

std::vector<TableRow> TableRows(const Timeline& t, double jd) {
    // Blocks that keep together, ordered by their start: a period with its
    // phases, or one Dhaiya.
    std::vector<std::pair<double, std::vector<TableRow>>> blocks;
    for (std::size_t k = 0; k < t.Periods.size(); ++k) {
        const auto& p = t.Periods[k];
        // Periods are numbered from 1 in timeline order. Dhaiya rows leave Period at its default.
        const int number = static_cast<int>(k) + 1;
        std::vector<TableRow> rows;
        TableRow whole;
        whole.Period = number;
        whole.WholePeriod = true;
        whole.Start = p.Start;
        whole.End = p.End;
        rows.push_back(whole);
        // A phase row is flagged when its enum value is below the largest one already seen in the
        // same period.
        int furthest = -1;
        for (const auto& ph : p.Phases) {
            TableRow row;
            row.Period = number;
            row.Phase = ph.Phase;
            row.Sign = ph.Sign;
            row.Start = ph.Start;
            row.End = ph.End;
            const int order = static_cast<int>(ph.Phase);
            row.RetrogradeReturn = order < furthest;
            furthest = std::max(furthest, order);
            row.InForce = jd >= ph.Start && jd < ph.End;
            rows.push_back(row);
        }
        blocks.emplace_back(p.Start, std::move(rows));
    }
    for (const auto& d : t.Dhaiya) {
        TableRow row;
        row.Dhaiya = d.Kind;
        row.Sign = d.Sign;
        row.Start = d.Start;
        row.End = d.End;
        row.InForce = jd >= d.Start && jd < d.End;
        blocks.emplace_back(d.Start, std::vector<TableRow>{row});
    }
    // The sort is stable, so at an equal start a period block stays ahead of a Dhaiya block,
    // because periods were added first.
    std::stable_sort(blocks.begin(), blocks.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<TableRow> rows;
    for (auto& [start, block] : blocks) rows.insert(rows.end(), block.begin(), block.end());
    return rows;
}

PresentFacts FactsAt(const Timeline& t, double jd) {
    const TimelinePosition at = Locate(t, jd);
    PresentFacts facts;
    facts.Passing = at.Period != nullptr;
    if (at.Period) {
        facts.PeriodStart = at.Period->Start;
        facts.PeriodEnd = at.Period->End;
    }
    if (at.CurrentPhase) facts.CurrentPhase = *at.CurrentPhase;
    if (at.NextPeriod) facts.NextStart = at.NextPeriod->Start;
    // Dhaiya entries are built from consecutive stretches, so at most one contains jd.
    for (const auto& d : t.Dhaiya)
        if (jd >= d.Start && jd < d.End) facts.Dhaiya = d;
    return facts;
}

std::string LocalDateText(double jdUt, long zoneMinutes) {
    // zoneMinutes is subtracted. A value of -330 therefore moves the time 5.5 hours ahead of UT.
    const engine::CivilTime c = engine::CivilOfJulianDay(jdUt - zoneMinutes / 1440.0);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", c.Year, c.Month, c.Day, c.Hour, c.Minute);
    return text;
}

std::string UtcText(double jdUt) {
    const engine::CivilTime c = engine::CivilOfJulianDay(jdUt);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", c.Year, c.Month, c.Day, c.Hour, c.Minute,
                  c.Second);
    return text;
}

}  // namespace reading
