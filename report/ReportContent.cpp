/*
 * Gathers everything the printed report shows from a finished reading into a ReportData, as plain
 * strings and the timeline itself. The details sections appear only when the reading carries its
 * details; otherwise a note takes their place, giving the moment the reading was told. The
 * verdict, interpretation, remedies, sign pages, timeline rows and notes are copied or worded from
 * the reading. The result is ready for Render or PdfBytes.
 */
#include "report/ReportContent.hpp"

#include "app/DetailsText.hpp"
#include "app/Platform.hpp"
#include "reading/ResultLayout.hpp"
#include "wording/Reading.hpp"
#include "wording/Say.hpp"

namespace report {
namespace {

DetailsSection Details(const std::string& title, const app::PlaceFacts& place, bool birth, const std::string& name) {
    const app::PanelDetails d = app::DetailsOf(place.Entries);
    DetailsSection s;
    s.Title = title;
    // Only the birth section carries the name, and it also labels its date and time as those of
    // birth.
    if (birth) s.Lines.push_back({"Name", name});
    s.Lines.push_back({birth ? "Date of Birth" : "Date", d.Date});
    s.Lines.push_back({birth ? "Time of Birth" : "Time", d.Time});
    s.Lines.push_back({"Time Zone", d.Zone});
    s.Lines.push_back({"Longitude", d.Longitude});
    s.Lines.push_back({"Latitude", d.Latitude});
    s.PlaceName = place.AtlasPlace;
    // An empty zone id leaves the zone name out, so no empty Time Zone Name row is printed.
    if (!place.ZoneId.empty()) s.ZoneName = place.ZoneId;
    return s;
}

// Remedies one line each, as the reading joins them with CR LF.
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (true) {
        const auto end = text.find("\r\n");
        // Each piece runs up to the next CR LF. Text without one yields a single piece, and empty
        // text yields one empty string. For example, "a\r\n\r\nb" gives "a", "", "b", and the
        // empty piece widens the gap before "b" in the report.
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 2);
    }
    return lines;
}

TimelineSection TimelineOf(const app::ReadingFacts& f) {
    TimelineSection t;
    t.Timeline = f.Timeline;
    t.Now = f.NowJd;
    t.Birth = f.BirthJd;
    t.Position = wording::SourcedPosition(f);
    t.Note = wording::DatesSource(f) + " " + wording::AyanamsaSentence(f);
    // Periods with their phases and the Dhaiya stretches in one order of time.
    for (const app::TimelineRowFacts& r : f.Rows) {
        const wording::RowWords words = wording::WindowRow(r);
        // The period and sign words are those the window uses, but the phase cell has its own
        // report wording.
        t.Rows.push_back({words.Period, wording::ReportRowPhase(r), words.Sign, r.Start.DayAndTime, r.End.DayAndTime});
    }
    return t;
}

}  // namespace

ReportData ReportFromReading(const app::ReadingFacts& f, const std::string& madeOn) {
    const reading::RashiReading& r = f.RashiReading;
    ReportData data;
    // The details as the reading used them (the birth place standing for an
    // empty current-day place), or none for a saved reading without them.
    data.Name = f.HasDetails ? f.Name : std::string();
    data.Title = wording::Title(data.Name);
    if (f.HasDetails) {
        data.Birth = Details("Date of Birth Details", f.Places[app::PersonalPanel], true, data.Name);
        data.Current = Details("Current Day Details", f.Places[app::CurrentDayPanel], false, data.Name);
    } else {
        data.OpenedNote = wording::Say(wording::Id::SavedToldOn, {reading::UtcText(f.NowJd)});
    }
    data.MoonSign = r.VedicName;
    data.MoonSignEnglish = r.EnglishName;
    data.SaturnSign = f.SaturnSign;
    data.Verdict.Status = r.StatusText;
    data.Verdict.SaturnLine = reading::SaturnLine(r);
    const wording::VerdictValues v = wording::ReportVerdict(f);
    data.Verdict.Phase = v.Phase;
    data.Verdict.PhaseDates = v.PhaseDates;
    data.Verdict.PeriodStart = v.PeriodStart;
    data.Verdict.PeriodEnd = v.PeriodEnd;
    data.Verdict.NextStart = v.NextStart;
    data.Verdict.DhaiyaNote = v.Dhaiya;
    data.InterpretationHeading = reading::InterpretationHeading;
    data.Interpretation = r.InterpretationText;
    data.RemediesHeading = reading::RemediesHeading;
    data.Remedies = SplitLines(r.RemediesText);
    for (const auto& label : reading::ResultLabels) {
        // Each label's sub-panel index picks its page, and the list grows to reach it. The value
        // is read from the reading through the label's member pointer, in the order the labels are
        // listed.
        const auto page = static_cast<std::size_t>(label.SubPanel);
        if (data.SignPages.size() <= page) data.SignPages.resize(page + 1);
        data.SignPages[page].Caption = reading::RashiTabCaptions[page];
        data.SignPages[page].Values.push_back({std::string(label.Heading), r.*(label.Field)});
    }
    data.Timeline = TimelineOf(f);
    data.Ephemeris = wording::SignsBy(f);
    data.BoundaryNote = wording::BoundaryNote(f);
    data.DisagreementNote = wording::DisagreementNote(f);
    data.MadeOn = madeOn;
    data.Program = app::WindowTitle;
    return data;
}

}  // namespace report
