// The commands' results as text reports.
#include <cstdio>
#include <iomanip>
#include <ostream>
#include <sstream>

#include "app/Session.hpp"
#include "app/TimeZones.hpp"
#include "cli/Output.hpp"
#include "reading/ResultLayout.hpp"
#include "wording/Reading.hpp"
#include "wording/Say.hpp"

namespace cli {

// Word-wraps text at blanks, starting each line with indent. A run of blanks between words is kept
// within a line, but blanks at the very start and end are dropped, as is the gap at a line break.
// A word wider than the line is still written whole on its own line. With width 10 and no indent,
// "hello world" gives "hello" and then "world", since 5 + 1 + 5 = 11 exceeds 10.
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
        // The first word of a line never triggers a break, so an overlong word is not preceded by
        // an empty indented line.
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

// Writes a reading as title, status and Saturn line, the wrapped interpretation, the remedies, and
// then every result field under its tab caption.
void WriteReadingReport(std::ostream& out, const std::string& title, const reading::RashiReading& r) {
    out << title << "\n\n";
    out << r.StatusText << '\n' << reading::SaturnLine(r) << "\n\n";
    out << reading::InterpretationHeading << '\n';
    Wrapped(out, r.InterpretationText);
    out << '\n' << reading::RemediesHeading << '\n';
    std::string_view remedies = r.RemediesText;
    // Remedies are split on CRLF; an empty line becomes a blank line, and each other line is
    // wrapped with a two-space indent.
    while (!remedies.empty()) {
        const auto end = remedies.find("\r\n");
        const std::string_view line = remedies.substr(0, end);
        if (line.empty()) out << '\n';
        else Wrapped(out, line, "  ");
        remedies = end == std::string_view::npos ? std::string_view{} : remedies.substr(end + 2);
    }
    out << "\nMoon Sign (Rashi): " << r.VedicName << '\n';
    int panel = -1;
    // A caption is written whenever SubPanel differs from the previous label's, so the labels of
    // one sub-panel must be adjacent in ResultLabels or their caption appears again.
    for (const auto& label : reading::ResultLabels) {
        if (label.SubPanel != panel) {
            panel = label.SubPanel;
            out << '\n' << reading::RashiTabCaptions[static_cast<std::size_t>(panel)] << '\n';
        }
        // Field is a pointer to a string member of RashiReading, selecting this label's value.
        const std::string& value = r.*(label.Field);
        // A short pair stays on one line; a longer one puts the heading alone and wraps the value
        // four spaces in.
        if (value.size() + label.Heading.size() <= 70) {
            out << "  " << label.Heading << ": " << value << '\n';
        } else {
            out << "  " << label.Heading << ":\n";
            Wrapped(out, value, "    ");
        }
    }
}

void WriteCalculatedReading(std::ostream& out, const app::ReadingFacts& f) {
    WriteReadingReport(out, wording::Title(f.Name), f.RashiReading);
    out << '\n' << wording::Say(wording::Id::EphemerisLine, {f.Ephemeris}) << '\n';
    Wrapped(out, wording::AyanamsaSentence(f), "");
    if (const auto boundary = wording::BoundaryNote(f)) Wrapped(out, *boundary, "");
    if (const auto disagreement = wording::DisagreementNote(f)) Wrapped(out, *disagreement, "");
    Wrapped(out, wording::SourcedPosition(f), "");
}

void WriteSavedReading(std::ostream& out, const app::ReadingFacts& f, const std::string& path,
                       const app::UtcMoment& when) {
    // 32 bytes hold the 16-character "YYYY-MM-DD HH:MM" with room to spare, and snprintf truncates
    // rather than writing past the buffer.
    char moment[32];
    std::snprintf(moment, sizeof moment, "%04d-%02d-%02d %02d:%02d", when.Year, when.Month, when.Day, when.Hour,
                  when.Minute);
    WriteReadingReport(out, wording::Say(wording::Id::SavedReadingTold, {path, moment}), f.RashiReading);
    if (f.HasDetails) {
        const app::PanelEntries& b = f.Places[app::PersonalPanel].Entries;
        // Pads a one-digit minute, so hour "9" with minute "5" reads "9:05"; the hour is left
        // unpadded.
        const std::string time = b.HourText + ':' + (b.MinuteText.size() < 2 ? "0" : "") + b.MinuteText;
        out << '\n' << wording::Say(wording::Id::SavedFor, {f.Name, PanelDateText(b), time}) << '\n';
    } else {
        out << '\n' << wording::Say(wording::Id::NoDetailsInFile) << '\n';
    }
    if (const auto note = wording::DetailsNote(f)) Wrapped(out, *note, "");
}

void WriteTimeline(std::ostream& out, const app::ReadingFacts& f) {
    const reading::Timeline& timeline = f.Timeline;
    const auto sign = [](int s) { return app::SignName(s); };
    const auto dateText = [&](double jd) { return f.Clock.Place(jd).DayAndTime; };
    const auto dayText = [&](double jd) { return f.Clock.Place(jd).Day; };
    using wording::Id, wording::Say;
    // Only a clock following a place's rules names its zone in the heading; universal time and a
    // fixed zone have their own wordings.
    switch (f.Clock.Which()) {
        case app::ShownClock::Kind::PlaceRules:
            out << Say(Id::TimelineHeadingPlace, {f.MoonSign, f.Clock.ZoneId});
            break;
        case app::ShownClock::Kind::UniversalTime: out << Say(Id::TimelineHeadingUniversal, {f.MoonSign}); break;
        case app::ShownClock::Kind::FixedZone: out << Say(Id::TimelineHeadingZone, {f.MoonSign}); break;
    }
    out << '\n' << Say(Id::SaturnBy, {f.SaturnEphemeris}) << '\n';
    Wrapped(out, wording::AyanamsaSentence(f), "");
    out << '\n';
    Wrapped(out, wording::Position(f), "");
    if (const auto disagreement = wording::DisagreementNote(f)) Wrapped(out, *disagreement, "");
    if (const auto boundary = wording::BoundaryNote(f)) Wrapped(out, *boundary, "");
    for (const app::ShownDate& date : f.UncertainIngresses) Wrapped(out, Say(Id::UncertainIngress, {date.Day}), "");
    out << '\n';
    for (const auto& p : timeline.Periods) {
        out << Say(Id::TimelinePeriod, {dayText(p.Start), dayText(p.End)}) << '\n';
        // std::left stays set on out after this function. Phase rows show the day and time through
        // the clock, while period and Dhaiya rows show days only.
        for (const auto& ph : p.Phases)
            out << "  " << std::left << std::setw(8) << reading::PhaseName(ph.Phase) << std::setw(10) << sign(ph.Sign)
                << dateText(ph.Start) << "  to  " << dateText(ph.End) << '\n';
    }
    // The Dhaiya heading is written only when there is at least one row.
    if (!timeline.Dhaiya.empty()) out << '\n' << Say(Id::RowDhaiya) << '\n';
    for (const auto& d : timeline.Dhaiya)
        out << "  " << std::left << std::setw(14) << reading::DhaiyaName(d.Kind) << std::setw(10) << sign(d.Sign)
            << Say(Id::DateRange, {dayText(d.Start), dayText(d.End)}) << '\n';
}

// Lists app::TimeZones with each entry's index as its Row, right-aligned in fixed widths.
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
        // std::fixed and a precision of 4 stay set on out after the call returns.
        out << "  " << std::fixed << std::setprecision(4) << p.Latitude << ' ' << p.Longitude << "  " << p.ZoneId
            << "  " << p.Population << '\n';
    }
}

}  // namespace cli
