#include "cli/Commands.hpp"

#include <optional>
#include <ostream>
#include <sstream>

#include "app/FileIo.hpp"
#include "app/SavedReading.hpp"
#include "app/Session.hpp"
#include "app/Validation.hpp"
#include "atlas/ZoneTime.hpp"
#include "cli/OptionValues.hpp"
#include "cli/Output.hpp"
#include "cli/PdfReport.hpp"
#include "cli/PlaceOptions.hpp"
#include "engine/Calendar.hpp"

namespace cli {
namespace {

// The calculation's view of the entries given as options.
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

// Sets the current day's date and time options to now on the clocks of its
// place from the atlas, when the place has a zone the system knows.
void SetNowAtPlace(PanelOptions& now, const atlas::Atlas& atlas) {
    const app::UtcMoment utc = SystemClockNow();
    now.Date.clear();
    now.Time.clear();
    const auto found = atlas.Search(now.Place, 1);
    if (found.empty()) throw PlaceOptionError("--now-place: no place called '" + now.Place + "' in the atlas");
    const double jd =
        engine::JulianDayNumber(utc.Month, utc.Day, utc.Year) - 0.5 + (utc.Hour + utc.Minute / 60.0) / 24.0;
    if (const auto local = atlas::CivilTimeAt(found[0].ZoneId, jd))
        SetMoment(now, local->Local.Year, local->Local.Month, local->Local.Day, local->Local.Hour, local->Local.Minute);
}

// A panel's entries from its options. A place from the atlas is named in
// them as the window names it, and its zone fields say their side of
// Greenwich by their sign.
app::PanelEntries EntriesAtPlace(const PanelOptions& o, const std::string& prefix,
                                 const std::optional<PlaceFill>& place) {
    app::PanelEntries e = PanelEntriesOf(o, prefix);
    if (place) {
        e.CityText = place->Choice.Name;
        e.StateText = place->Choice.Admin;
        e.CountryText = place->Choice.Country;
        e.PlaceText = place->Choice.ToText();
        e.ZoneSigned = true;
    }
    return e;
}

// The --pdf path, checked before anything is read or written: a file name,
// and not the file the command reads or saves (also through a link or a
// hard link), which the report would replace.
void CheckPdfTarget(const std::optional<std::string>& pdf, const std::string& other, const char* otherRole) {
    if (!pdf) return;
    if (pdf->empty()) throw BadOption("--pdf needs a file name");
    if (!other.empty() && app::SameFile(*pdf, other))
        throw BadOption("--pdf: '" + *pdf + "' is " + otherRole + "; the report would replace it");
}

}  // namespace

int RunReading(const ReadingOptions& o, std::ostream& out, std::ostream& err) {
    PanelOptions birth = o.Birth, now = o.Now;
    std::optional<atlas::Atlas> atlas;
    const auto birthPlace = ApplyPlace(birth, "birth", atlas, err);
    const auto nowPlace = ApplyPlace(now, "now", atlas, err);
    const app::PanelEntries birthEntries = EntriesAtPlace(birth, "birth", birthPlace);
    const app::PanelEntries nowEntries = EntriesAtPlace(now, "now", nowPlace);
    const std::string saveTarget = o.Save ? SaveTarget(*o.Save) : std::string();
    CheckPdfTarget(o.Pdf, saveTarget, "the file --save writes");
    OptionsView view(o.Name, birthEntries, nowEntries);
    app::Session session;
    session.Settings.Ephemeris = ToEphemeris(o.Ephemeris);
    session.Settings.Ayanamsa = ToAyanamsa(o.Ayanamsa);
    if (!session.RunCalculation(view)) {
        err << view.Failure()->Message << '\n';
        return 2;
    }
    // Dates on the clocks of the current day's place when it came from the atlas.
    const std::string nowZone = nowPlace ? nowPlace->Choice.ZoneId : std::string();
    // The whole report is made before anything is saved.
    std::ostringstream report;
    if (o.Json) {
        report << JsonText(CalculatedReadingJson(session, birthPlace ? &*birthPlace : nullptr,
                                                 nowPlace ? &*nowPlace : nullptr))
               << '\n';
    } else {
        WriteCalculatedReading(report, session, nowZone);
    }
    if (!saveTarget.empty()) {
        // The fixed message, then why, as the system gave it.
        const app::WriteResult saved = app::WriteFileAtomicallyWithReason(saveTarget, session.SavedContent());
        if (!saved.Ok) {
            err << app::NotSavedMessage << '\n';
            if (!saved.Reason.empty()) err << "sadesati: " << saveTarget << ": " << saved.Reason << '\n';
            return 1;
        }
    }
    const ReportDetails details{o.Name, birthEntries, nowEntries};
    // A report that cannot be written leaves the reading saved, and prints nothing.
    if (o.Pdf && WritePdfReport(session, &details, *o.Pdf, 100, nowZone, err) != 0) return 1;
    out << report.str();
    return 0;
}

int RunOpen(const OpenOptions& o, std::ostream& out, std::ostream& err) {
    const app::UtcMoment when = o.At.empty() ? SystemClockNow() : ParseUtc(o.At);
    CheckPdfTarget(o.Pdf, o.Path, "the saved reading being read");
    const auto content = app::HasSavedReadingExtension(o.Path) ? app::ReadWholeFile(o.Path) : std::nullopt;
    app::Session session;
    if (!content || !session.OpenSavedReading(*content, when)) {
        err << app::CheckTheFileMessage << '\n';
        return 1;
    }
    if (o.Pdf && WritePdfReport(session, nullptr, *o.Pdf, 100, std::string(), err) != 0) return 1;
    if (o.Json) out << JsonText(SavedReadingJson(session)) << '\n';
    else WriteSavedReading(out, session, o.Path, when);
    return 0;
}

int RunTimeline(const TimelineOptions& o, std::ostream& out, std::ostream& err) {
    CheckPdfTarget(o.Pdf, std::string(), "");
    app::Session session;
    session.Settings.Ephemeris = ToEphemeris(o.Ephemeris);
    session.Settings.Ayanamsa = ToAyanamsa(o.Ayanamsa);
    const bool fromBirth = o.MoonSign.empty();
    std::optional<ReportDetails> details;  // what the printed report shows as entered
    std::string placeZone;                 // the current day's place from the atlas: dates on its clocks
    if (fromBirth) {
        if (o.Birth.Date.empty() || o.Birth.Time.empty())
            throw BadOption("give --birth-date and --birth-time (with the birth place and zone), or --moon-sign");
        PanelOptions birth = o.Birth, now = o.Now;
        std::optional<atlas::Atlas> atlas;
        if (!now.Place.empty() && (now.Date.empty() || now.Time.empty())) {
            atlas = LoadAtlas();
            SetNowAtPlace(now, *atlas);
        }
        const auto birthPlace = ApplyPlace(birth, "birth", atlas, err);
        const auto nowPlace = ApplyPlace(now, "now", atlas, err);
        if (nowPlace) placeZone = nowPlace->Choice.ZoneId;
        if (now.Date.empty() || now.Time.empty()) {
            // Today, in universal time, unless a moment is given.
            const app::UtcMoment utc = SystemClockNow();
            SetMoment(now, utc.Year, utc.Month, utc.Day, utc.Hour, utc.Minute);
            if (now.Zone.empty()) now.Zone = "0:0";
        }
        const app::PanelEntries birthEntries = EntriesAtPlace(birth, "birth", birthPlace);
        details = ReportDetails{o.Name, birthEntries, EntriesAtPlace(now, "now", nowPlace)};
        OptionsView view(o.Name.empty() ? std::string("-") : o.Name, birthEntries, details->Now);
        if (!session.RunCalculation(view)) {
            err << view.Failure()->Message << '\n';
            return 2;
        }
    } else {
        if (!reading::SignIndex(o.MoonSign))
            throw BadOption(
                "--moon-sign must be one of Mesha, Vrishabha, Mithuna, Kataka, Simha, Kanya, Thula, "
                "Vrishcika, Dhanush, Makara, Kumbha, Meena");
        app::UtcMoment when = SystemClockNow();
        if (!o.Now.Date.empty() && !o.Now.Time.empty())
            when = ParseUtc(o.Now.Date + "T" + o.Now.Time, "--now-date and --now-time");
        session.OpenSavedReading(app::SavedReadingContent(o.MoonSign), when);
    }
    TimelineFacts facts;
    facts.Timeline = session.Timeline(o.Years);
    // Its dates as the table writes them: on the place's clocks when it came from the atlas.
    facts.Position = reading::DescribePosition(facts.Timeline, session.CurrentJd, [&](double jd) {
        return ClockDateText(placeZone, session.CurrentZoneMinutes, jd, false);
    });
    facts.Disagreement = session.ClassicDisagreement();
    facts.Boundary = session.NatalMoonBoundary();
    if (o.Pdf && WritePdfReport(session, details ? &*details : nullptr, *o.Pdf, o.Years, placeZone, err) != 0) return 1;
    if (o.Json) out << JsonText(TimelineJson(session, facts, fromBirth)) << '\n';
    else WriteTimeline(out, session, facts, placeZone);
    return 0;
}

int RunZones(const ZonesOptions& o, std::ostream& out, std::ostream&) {
    if (o.Json) out << JsonText(ZonesJson()) << '\n';
    else WriteZones(out);
    return 0;
}

int RunPlaces(const PlacesOptions& o, std::ostream& out, std::ostream& err) {
    const atlas::Atlas atlas = LoadAtlas();
    const auto found = atlas.Search(o.Query, o.Limit);
    if (o.Json) out << JsonText(PlacesJson(found)) << '\n';
    else WritePlaces(out, found);
    if (found.empty()) {
        err << "sadesati: no place called '" << o.Query << "' in the atlas\n";
        return 2;
    }
    return 0;
}

}  // namespace cli
