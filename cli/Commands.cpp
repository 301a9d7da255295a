#include "cli/Commands.hpp"

#include <chrono>
#include <optional>
#include <ostream>
#include <sstream>

#include "app/ChartInput.hpp"
#include "app/FileIo.hpp"
#include "app/SavedReading.hpp"
#include "app/Session.hpp"
#include "app/Validation.hpp"
#include "atlas/ZoneTime.hpp"
#include "cli/OptionValues.hpp"
#include "cli/Output.hpp"
#include "cli/PdfReport.hpp"
#include "cli/PlaceOptions.hpp"
#include "cli/Suggestions.hpp"
#include "cli/ZoneOption.hpp"
#include "engine/PreciseEphemeris.hpp"
#include "reading/SignTables.hpp"
#include "wording/Reading.hpp"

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
    void ShowFailure(const std::string& reason) override { reason_ = reason; }
    // What stopped the reading, and the exit status it gives: 2 for a check
    // that failed, 1 for an ephemeris that could not answer.
    int Report(std::ostream& err) const {
        if (failure_) {
            err << failure_->Message << '\n';
            return 2;
        }
        err << "sadesati: " << reason_ << '\n';
        return 1;
    }

private:
    std::string name_;
    app::PanelEntries panels_[2];
    std::optional<app::ValidationFailure> failure_;
    std::string reason_;
};

// A damaged ephemeris file is named on standard error; the reading goes on
// by the built-in theory.
void TellEphemerisFault(const app::ReadingFacts& facts, std::ostream& err) {
    if (const auto fault = wording::EphemerisFault(facts)) err << "sadesati: " << *fault << '\n';
}

// Sets the current day's date and time options to now on the clocks of its
// place from the atlas, when the place has a zone the system knows.
void SetNowAtPlace(PanelOptions& now, const atlas::Atlas& atlas) {
    const app::UtcMoment utc = SystemClockNow();
    now.Date.clear();
    now.Time.clear();
    const auto found = atlas.Search(now.Place, 1);
    if (found.empty()) throw PlaceOptionError("--now-place: no place called '" + now.Place + "' in the atlas");
    const double jd = engine::JulianDayUt(utc.Year, utc.Month, utc.Day, utc.Hour + utc.Minute / 60.0);
    if (const auto local = atlas::CivilTimeAt(found[0].ZoneId, jd))
        SetMoment(now, local->Local.Year, local->Local.Month, local->Local.Day, local->Local.Hour, local->Local.Minute);
}

// Sets the current day's date and time options to now on the clock of its
// zone (the birth zone and place when they are left out), as the window's
// Current Day Details panel opens on the present.
void SetNowOnItsZone(PanelOptions& now, const app::PanelEntries& birth) {
    using namespace std::chrono;
    const app::UtcMoment utc = SystemClockNow();
    SetMoment(now, utc.Year, utc.Month, utc.Day, utc.Hour, utc.Minute);
    app::BirthDetails record;
    app::ApplyPanel(record, app::CompleteCurrentDay(birth, EntriesOf(now, "now")));
    const sys_time<minutes> at = sys_days{year{utc.Year} / utc.Month / utc.Day} + hours{utc.Hour} +
                                 minutes{utc.Minute} - minutes{app::ZoneMinutes(record)};
    const sys_days day = floor<days>(at);
    const year_month_day date{day};
    const hh_mm_ss<minutes> time{at - day};
    SetMoment(now, static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
              static_cast<int>(static_cast<unsigned>(date.day())), static_cast<int>(time.hours().count()),
              static_cast<int>(time.minutes().count()));
}

// A panel's entries from its options. A place from the atlas is named in
// them as the window names it, and its zone fields say their side of
// Greenwich by their sign.
app::PanelEntries EntriesAtPlace(const PanelOptions& o, const std::string& prefix,
                                 const std::optional<PlaceFill>& place) {
    app::PanelEntries e = EntriesOf(o, prefix);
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
    // Without --now-date and --now-time, the present moment.
    const bool present = now.Date.empty() && now.Time.empty();
    if (present && !now.Place.empty()) {
        atlas = LoadAtlas();
        SetNowAtPlace(now, *atlas);
    }
    const auto birthPlace = ApplyPlace(birth, "birth", atlas, err);
    const app::PanelEntries birthEntries = EntriesAtPlace(birth, "birth", birthPlace);
    if (present && now.Place.empty()) SetNowOnItsZone(now, birthEntries);
    const auto nowPlace = ApplyPlace(now, "now", atlas, err);
    const app::PanelEntries nowEntries = EntriesAtPlace(now, "now", nowPlace);
    const std::string saveTarget = o.Save ? SaveTarget(*o.Save) : std::string();
    CheckPdfTarget(o.Pdf, saveTarget, "the file --save writes");
    OptionsView view(o.Name, birthEntries, nowEntries);
    app::Session session;
    session.Settings.Ephemeris = ToEphemeris(o.Ephemeris);
    session.Settings.Ayanamsa = ToAyanamsa(o.Ayanamsa);
    if (!session.RunCalculation(view)) return view.Report(err);
    const app::ReadingFacts& facts = session.Reading();
    TellEphemerisFault(facts, err);
    // The whole report is made before anything is saved.
    std::ostringstream report;
    if (o.Json) {
        report << JsonText(CalculatedReadingJson(facts, birthPlace ? &*birthPlace : nullptr,
                                                 nowPlace ? &*nowPlace : nullptr))
               << '\n';
    } else {
        WriteCalculatedReading(report, facts);
    }
    if (!saveTarget.empty()) {
        // The fixed message, then why, as the system gave it.
        const engine::Result<void> saved = app::WriteFileAtomically(saveTarget, session.SavedContent());
        if (!saved.Ok()) {
            err << app::NotSavedMessage << '\n';
            if (!saved.Reason().empty()) err << "sadesati: " << saveTarget << ": " << saved.Reason() << '\n';
            return 1;
        }
    }
    // A report that cannot be written leaves the reading saved, and prints nothing.
    if (o.Pdf && WritePdfReport(facts, *o.Pdf, err) != 0) return 1;
    out << report.str();
    return 0;
}

int RunOpen(const OpenOptions& o, std::ostream& out, std::ostream& err) {
    const app::UtcMoment when = o.At.empty() ? SystemClockNow() : ParseUtc(o.At);
    CheckPdfTarget(o.Pdf, o.Path, "the saved reading being read");
    const auto content = app::HasSavedReadingExtension(o.Path) ? app::ReadWholeFile(o.Path) : std::nullopt;
    app::Session session;
    if (!content) {
        err << app::CheckTheFileMessage << '\n';
        return 1;
    }
    if (const auto opened = session.OpenSavedReading(*content, when); !opened) {
        err << (opened.Reason() == app::CheckTheFileMessage ? "" : "sadesati: ") << opened.Reason() << '\n';
        return 1;
    }
    const app::ReadingFacts& facts = session.Reading();
    TellEphemerisFault(facts, err);
    if (o.Pdf && WritePdfReport(facts, *o.Pdf, err) != 0) return 1;
    if (o.Json) out << JsonText(SavedReadingJson(facts)) << '\n';
    else WriteSavedReading(out, facts, o.Path, when);
    return 0;
}

int RunTimeline(const TimelineOptions& o, std::ostream& out, std::ostream& err) {
    CheckPdfTarget(o.Pdf, std::string(), "");
    app::Session session;
    session.Settings.Ephemeris = ToEphemeris(o.Ephemeris);
    session.Settings.Ayanamsa = ToAyanamsa(o.Ayanamsa);
    session.TimelineYears = o.Years;
    const bool fromBirth = o.MoonSign.empty();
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
        if (now.Date.empty() || now.Time.empty()) {
            // Today, in universal time, unless a moment is given.
            const app::UtcMoment utc = SystemClockNow();
            SetMoment(now, utc.Year, utc.Month, utc.Day, utc.Hour, utc.Minute);
            if (now.Zone.empty()) now.Zone = "0:0";
        }
        OptionsView view(o.Name.empty() ? std::string("-") : o.Name, EntriesAtPlace(birth, "birth", birthPlace),
                         EntriesAtPlace(now, "now", nowPlace));
        if (!session.RunCalculation(view)) return view.Report(err);
    } else {
        const std::optional<int> sign = SignFromName(o.MoonSign);
        if (!sign)
            throw BadOption(
                "--moon-sign must be one of Mesha, Vrishabha, Mithuna, Kataka, Simha, Kanya, Thula, "
                "Vrishcika, Dhanush, Makara, Kumbha, Meena");
        const std::string moonSign(reading::VedicNames[static_cast<std::size_t>(*sign)]);
        app::UtcMoment when = SystemClockNow();
        if (!o.Now.Date.empty() && !o.Now.Time.empty())
            when = ParseUtc(o.Now.Date + "T" + o.Now.Time, "--now-date and --now-time");
        if (const auto opened = session.OpenSavedReading(app::SavedReadingContent(moonSign), when); !opened) {
            err << "sadesati: " << opened.Reason() << '\n';
            return 1;
        }
    }
    const app::ReadingFacts& facts = session.Reading();
    TellEphemerisFault(facts, err);
    if (o.Pdf && WritePdfReport(facts, *o.Pdf, err) != 0) return 1;
    if (o.Json) out << JsonText(TimelineJson(facts, fromBirth)) << '\n';
    else WriteTimeline(out, facts);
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
