// The commands' results as text reports.
#include <cstdio>
#include <iomanip>
#include <ostream>
#include <sstream>

#include "app/TimeZones.hpp"
#include "atlas/ZoneTime.hpp"
#include "cli/Output.hpp"
#include "reading/ResultLayout.hpp"

namespace cli {

void Wrapped(std::ostream& out, std::string_view text, std::string_view indent, std::size_t width) {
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

void WriteReadingReport(std::ostream& out, const std::string& title, const reading::RashiReading& r) {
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

void WriteCalculatedReading(std::ostream& out, app::Session& session, const std::string& placeZone) {
    WriteReadingReport(out, "Sade Sati reading for " + session.BirthDetails.Name, session.RashiReading);
    out << "\nEphemeris: " << session.EphemerisUsed << '\n';
    Wrapped(out, session.AyanamsaSentence(), "");
    if (const auto boundary = session.NatalMoonBoundary()) Wrapped(out, boundary->Sentence, "");
    if (const auto disagreement = session.ClassicDisagreement()) Wrapped(out, *disagreement, "");
    const reading::Timeline timeline = session.Timeline();
    const auto day = [&](double jd) { return ClockDateText(placeZone, session.CurrentZoneMinutes, jd, false); };
    Wrapped(out, "By the Swiss Ephemeris: " + reading::DescribePosition(timeline, session.CurrentJd, day), "");
}

void WriteSavedReading(std::ostream& out, const app::Session& session, const std::string& path,
                       const app::UtcMoment& when) {
    std::ostringstream title;
    title << "Saved reading " << path << ", told against Saturn on " << std::setfill('0') << std::setw(4) << when.Year
          << '-' << std::setw(2) << when.Month << '-' << std::setw(2) << when.Day << ' ' << std::setw(2) << when.Hour
          << ':' << std::setw(2) << when.Minute << " UT";
    WriteReadingReport(out, title.str(), session.RashiReading);
    if (session.HasDetails) {
        const app::PanelEntries& b = session.UsedEntries[app::PersonalPanel];
        out << "\nSaved for " << session.BirthDetails.Name << ", born " << PanelDateText(b) << ' ' << b.HourText << ':'
            << (b.MinuteText.size() < 2 ? "0" : "") << b.MinuteText << '\n';
    } else {
        out << "\nThe file holds no birth details.\n";
    }
    if (!session.DetailsNote.empty()) Wrapped(out, session.DetailsNote, "");
}

std::string ClockDateText(const std::string& placeZone, long zoneMinutes, double jd, bool withTime) {
    // "YYYY-MM-DD HH:MM EDT" on the place's clocks, cut to the date and time.
    if (!placeZone.empty())
        if (const auto local = atlas::CivilTimeText(placeZone, jd)) return local->substr(0, withTime ? 16 : 10);
    return withTime ? reading::LocalDateText(jd, zoneMinutes) : reading::LocalDayText(jd, zoneMinutes);
}

void WriteTimeline(std::ostream& out, app::Session& session, const TimelineFacts& facts, const std::string& placeZone) {
    const reading::Timeline& timeline = facts.Timeline;
    const long zone = session.CurrentZoneMinutes;
    const auto sign = [](int s) { return app::SignName(s); };
    // Dates on the clocks of the current day's place, daylight saving
    // included, when it came from the atlas; else in the current day's zone.
    const auto dateText = [&](double jd) { return ClockDateText(placeZone, zone, jd, true); };
    const auto dayText = [&](double jd) { return ClockDateText(placeZone, zone, jd, false); };
    const std::string zoneText = !placeZone.empty() ? placeZone + " time" : zone == 0 ? "UT" : "the current day's zone";
    out << "Sade Sati timeline, Moon sign " << session.MoonSign << " (dates in " << zoneText << ")\n";
    out << "Saturn by the " << session.Precise().Description() << ".\n";
    Wrapped(out, session.AyanamsaSentence(), "");
    out << '\n';
    Wrapped(out, facts.Position, "");
    if (facts.Disagreement) Wrapped(out, *facts.Disagreement, "");
    if (facts.Boundary) Wrapped(out, facts.Boundary->Sentence, "");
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
}

void WriteZones(std::ostream& out) {
    out << "Row  Hour  Min  Time zone\n";
    for (std::size_t i = 0; i < app::TimeZones.size(); ++i)
        out << std::setw(3) << i << "  " << std::setw(4) << app::ZoneHourText(app::TimeZones[i]) << "  " << std::setw(3)
            << app::ZoneMinuteText(app::TimeZones[i]) << "  " << app::TimeZones[i].DisplayText << '\n';
}

void WritePlaces(std::ostream& out, const std::vector<atlas::Place>& places) {
    for (const auto& p : places) {
        out << p.Title();
        if (!p.MatchedName.empty()) out << " (" << p.MatchedName << ")";
        out << "  " << std::fixed << std::setprecision(4) << p.Latitude << ' ' << p.Longitude << "  " << p.ZoneId
            << "  " << p.Population << '\n';
    }
}

}  // namespace cli
