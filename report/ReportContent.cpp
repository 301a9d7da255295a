#include "report/ReportContent.hpp"

#include "app/DetailsText.hpp"
#include "app/Platform.hpp"
#include "engine/PositionText.hpp"
#include "reading/ResultLayout.hpp"

namespace report {
namespace {

// A current-day zone or place left empty stands for the birth's.
std::string OrAtBirth(bool birth, const std::string& degrees, const std::string& minutes, const std::string& text) {
    return !birth && engine::Trim(degrees).empty() && engine::Trim(minutes).empty() ? "as at birth" : text;
}

DetailsSection Details(const std::string& title, const app::PanelEntries& e, bool birth, const std::string& name) {
    const app::PanelDetails d = app::DetailsOf(e);
    DetailsSection s;
    s.Title = title;
    if (birth) s.Lines.push_back({"Name", name});
    s.Lines.push_back({birth ? "Date of Birth" : "Date", d.Date});
    s.Lines.push_back({birth ? "Time of Birth" : "Time", d.Time});
    s.Lines.push_back({"Time Zone", OrAtBirth(birth, e.ZoneHourText, e.ZoneMinuteText, d.Zone)});
    s.Lines.push_back({"Longitude", OrAtBirth(birth, e.LonDegText, e.LonMinText, d.Longitude)});
    s.Lines.push_back({"Latitude", OrAtBirth(birth, e.LatDegText, e.LatMinText, d.Latitude)});
    return s;
}

// Remedies one line each, as the reading joins them with CR LF.
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (true) {
        const auto end = text.find("\r\n");
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 2);
    }
    return lines;
}

// A moment as the report writes it: on the place's clocks, or in the
// current day's zone.
std::function<std::string(double, bool)> DateWriter(const app::Session& session, const PlaceClock* clock) {
    if (clock && clock->Text) return clock->Text;
    const long zone = session.CurrentZoneMinutes;
    return [zone](double jd, bool withTime) {
        return withTime ? reading::LocalDateText(jd, zone) : reading::LocalDayText(jd, zone);
    };
}

TimelineSection TimelineOf(app::Session& session, double years, const PlaceClock* clock) {
    TimelineSection t;
    t.Timeline = session.Timeline(years);
    t.Now = session.CurrentJd;
    const auto date = DateWriter(session, clock);
    t.Birth = session.BirthJd;
    t.Position = "By the Swiss Ephemeris: " +
                 reading::DescribePosition(t.Timeline, t.Now, [&date](double jd) { return date(jd, false); });
    const std::string clocks = clock && clock->Text              ? ", on the clocks of " + clock->ZoneId + ". "
                               : session.CurrentZoneMinutes == 0 ? std::string(", in universal time. ")
                                                                 : std::string(", in the current day's time zone. ");
    t.Note = "Dates from the " + session.Precise().Description() + clocks + session.AyanamsaSentence();
    // Periods with their phases and the Dhaiya stretches in one order of time.
    for (const reading::TableRow& r : reading::TableRows(t.Timeline, t.Now)) {
        std::string period, phase;
        if (r.WholePeriod) {
            period = "Sade Sati " + std::to_string(r.Period);
            phase = "Whole period";
        } else if (r.Dhaiya) {
            period = "Dhaiya";
            phase = std::string(reading::DhaiyaName(*r.Dhaiya));
        } else if (r.Phase) {
            phase = std::string(reading::PhaseName(*r.Phase));
        }
        if (r.RetrogradeReturn) phase += " (retrograde return)";
        if (r.InForce) phase += " (today)";
        t.Rows.push_back({period, phase, r.Sign < 0 ? std::string() : app::SignName(r.Sign), date(r.Start, true),
                          date(r.End, true)});
    }
    return t;
}

// Where the current day falls, by the timeline's ephemeris.
void VerdictFacts(Verdict& v, const TimelineSection& t, const std::function<std::string(double, bool)>& date) {
    const reading::TimelinePosition at = reading::Locate(t.Timeline, t.Now);
    const auto day = [&date](double jd) { return date(jd, false); };
    if (at.Period) {
        v.PeriodStart = day(at.Period->Start);
        v.PeriodEnd = day(at.Period->End);
    }
    if (at.CurrentPhase) {
        v.Phase = std::string(reading::PhaseName(at.CurrentPhase->Phase)) + " (Saturn in " +
                  app::SignName(at.CurrentPhase->Sign) + ")";
        v.PhaseDates = day(at.CurrentPhase->Start) + " to " + day(at.CurrentPhase->End);
    }
    if (at.NextPeriod) v.NextStart = day(at.NextPeriod->Start);
    for (const auto& d : t.Timeline.Dhaiya)
        if (t.Now >= d.Start && t.Now < d.End)
            v.DhaiyaNote = std::string(reading::DhaiyaName(d.Kind)) + " (Saturn in " + app::SignName(d.Sign) +
                           ") from " + day(d.Start) + " to " + day(d.End);
}

}  // namespace

ReportData ReportFromSession(app::Session& session, const Entered* entered, const std::string& madeOn,
                             double timelineYears, const PlaceClock* clock) {
    const reading::RashiReading& r = session.RashiReading;
    // The details as the reading used them (the birth place standing for an
    // empty current-day place), or none for a saved reading without them.
    Entered used;
    if (session.HasDetails) {
        used = {session.BirthDetails.Name,
                {session.UsedEntries[app::PersonalPanel], session.UsedEntries[app::CurrentDayPanel]}};
        entered = &used;
    } else {
        entered = nullptr;
    }
    ReportData data;
    data.Name = entered ? engine::Trim(entered->Name) : std::string();
    data.Title = data.Name.empty() ? "Sade Sati reading" : "Sade Sati reading for " + data.Name;
    if (entered) {
        data.Birth = Details("Date of Birth Details", entered->Panels[app::PersonalPanel], true, data.Name);
        data.Current = Details("Current Day Details", entered->Panels[app::CurrentDayPanel], false, data.Name);
    } else {
        data.OpenedNote = "A saved reading, told against Saturn's sign on " + reading::UtcText(session.CurrentJd) + ".";
    }
    data.MoonSign = r.VedicName;
    data.MoonSignEnglish = r.EnglishName;
    data.SaturnSign = session.ReadingSaturnSign;
    data.Verdict.Status = r.StatusText;
    data.Verdict.SaturnLine = reading::SaturnLine(r);
    data.InterpretationHeading = reading::InterpretationHeading;
    data.Interpretation = r.InterpretationText;
    data.RemediesHeading = reading::RemediesHeading;
    data.Remedies = SplitLines(r.RemediesText);
    for (const auto& label : reading::ResultLabels) {
        const auto page = static_cast<std::size_t>(label.SubPanel);
        if (data.SignPages.size() <= page) data.SignPages.resize(page + 1);
        data.SignPages[page].Caption = reading::RashiTabCaptions[page];
        data.SignPages[page].Values.push_back({std::string(label.Heading), r.*(label.Field)});
    }
    data.Timeline = TimelineOf(session, timelineYears, clock);
    VerdictFacts(data.Verdict, *data.Timeline, DateWriter(session, clock));
    // The report writes "Signs by the ...": the sentence's own full stop is left to it.
    std::string ayanamsa = session.AyanamsaSentence();
    if (ayanamsa.ends_with('.')) ayanamsa.pop_back();
    data.Ephemeris = session.EphemerisUsed + ". " + ayanamsa;
    if (const auto boundary = session.NatalMoonBoundary()) data.BoundaryNote = boundary->Sentence;
    data.DisagreementNote = session.ClassicDisagreement();
    data.MadeOn = madeOn;
    data.Program = app::WindowTitle;
    return data;
}

}  // namespace report
