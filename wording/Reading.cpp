/*
 * Puts a reading's facts into English by choosing a sentence Id case by case and filling it
 * through Say, with dates already in their shown day text and signs turned into names on the way.
 * Most of it reads f.Today, the current moment's SadeSatiDates, whose optional parts are read
 * under the flag that goes with them: Passing for the period, Phase or Dhaiya for their stays.
 * Each note returns nullopt when its fact is absent, and nothing is kept between calls. Position
 * is shared: SourcedPosition and KeyFacts prefix it through Sourced, and DisagreementNote tells
 * the precise Moon's dates with the same function.
 */
#include "wording/Reading.hpp"

#include <cmath>
#include <cstdio>

#include "app/Session.hpp"
#include "reading/RashiReading.hpp"
#include "reading/SignTables.hpp"
#include "wording/Say.hpp"

namespace wording {
namespace {

// Each helper returns an owning string, because Say takes string_views and a temporary lives until
// the Say call ends.
std::string Sign(int sign) { return app::SignName(sign); }
std::string PhaseTerm(reading::Phase phase) { return std::string(reading::PhaseName(phase)); }
std::string DhaiyaTerm(reading::DhaiyaKind kind) { return std::string(reading::DhaiyaName(kind)); }

// A sentence on the dates, prefixed with whose they are.
std::string Sourced(const app::ReadingFacts& f, const std::string& sentence) {
    // With a precise timeline Moon, only the Swiss Ephemeris is named; otherwise the sentence also
    // names the classic Moon sign the dates were worked for.
    if (f.TimelineMoonIsPrecise) return Say(Id::BySwissEphemeris, {sentence});
    return Say(Id::ForClassicMoon, {f.MoonSign, sentence});
}

}  // namespace

std::string DegreesText(double degrees) {
    const double magnitude = std::fabs(degrees);
    // Rounding the whole value to seconds first lets the carries fall into place: 23.99999 is
    // 86399.96 seconds, which rounds to 86400 and prints 24° 00' 00" rather than 60 seconds. The
    // sign comes from degrees and the digits from the magnitude, so -0.5 gives -0° 30' 00".
    const long seconds = std::lround(magnitude * 3600);
    char text[48];
    std::snprintf(text, sizeof text, "%s%ld\u00B0 %02ld' %02ld\"", degrees < 0 ? "-" : "", seconds / 3600,
                  seconds / 60 % 60, seconds % 60);
    return text;
}

std::string MinutesText(double minutes) {
    // Anything under one minute, zero and negatives included, gives the first sentence; otherwise
    // the value is rounded, so 1.4 says 1 minute and 1.5 says 2 minutes.
    if (minutes < 1) return Say(Id::LessThanAMinute);
    const long whole = std::lround(minutes);
    if (whole == 1) return Say(Id::OneMinute);
    return Say(Id::Minutes, {std::to_string(whole)});
}

std::string SignWithEnglish(const std::string& sanskrit) {
    // SignIndex gives an optional; with no index the name comes back unchanged, and with one the
    // index picks the English name from EnglishNames.
    const auto index = reading::SignIndex(sanskrit);
    if (!index) return sanskrit;
    return Say(Id::SignWithEnglish, {sanskrit, reading::EnglishNames[static_cast<std::size_t>(*index)]});
}

std::string VerdictText(bool passing) { return std::string(passing ? reading::PassingText : reading::NotPassingText); }

std::string Position(const app::SadeSatiDates& d) {
    // PeriodStart and PeriodEnd are dereferenced whenever Passing is set, and PhaseStay whenever
    // Phase is, so the dates must carry them together; Passing without a phase is the stepped-back
    // case.
    if (d.Passing) {
        if (d.Phase)
            return Say(Id::PositionInPhase,
                       {PhaseTerm(*d.Phase), Sign(d.PhaseStay->Sign), d.PeriodStart->Day, d.PeriodEnd->Day});
        return Say(Id::PositionBetweenPhases, {d.PeriodStart->Day, d.PeriodEnd->Day});
    }
    // Here a Dhaiya is told only when not passing, and its kind and sign are worked out once for
    // both Dhaiya sentences.
    if (d.Dhaiya) {
        const std::string kind = DhaiyaTerm(*d.Dhaiya), sign = Sign(d.DhaiyaStay->Sign);
        if (d.NextStart)
            return Say(Id::PositionDhaiyaNextBegins, {kind, sign, d.DhaiyaStay->End.Day, d.NextStart->Day});
        return Say(Id::PositionDhaiyaNoneBegins, {kind, sign, d.DhaiyaStay->End.Day});
    }
    if (d.NextStart) return Say(Id::PositionNextBegins, {d.NextStart->Day});
    return Say(Id::PositionNoneBegins);
}

std::string Position(const app::ReadingFacts& f) { return Position(f.Today); }

std::string SourcedPosition(const app::ReadingFacts& f) { return Sourced(f, Position(f)); }

std::vector<std::string> KeyFacts(const app::ReadingFacts& f) {
    std::vector<std::string> lines;
    // The Saturn sign joins the first line only when known; an empty SaturnSign leaves the Moon
    // line alone.
    lines.push_back(f.SaturnSign.empty()
                        ? Say(Id::MoonSignLine, {SignWithEnglish(f.MoonSign)})
                        : Say(Id::MoonAndSaturnLine, {SignWithEnglish(f.MoonSign), SignWithEnglish(f.SaturnSign)}));
    // The dates come from the timeline, Saturn on the Swiss Ephemeris
    // whichever ephemeris decided the verdict.
    const app::SadeSatiDates& d = f.Today;
    if (d.Passing) {
        if (d.Phase) {
            // Rising and Peak pick their own sentence, and any other phase takes the Setting one;
            // all three are filled with the phase name and the stay's start and end.
            const Id id = *d.Phase == reading::Phase::Rising ? Id::PhaseRising
                          : *d.Phase == reading::Phase::Peak ? Id::PhasePeak
                                                             : Id::PhaseSetting;
            lines.push_back(Sourced(f, Say(id, {PhaseTerm(*d.Phase), d.PhaseStay->Start.Day, d.PhaseStay->End.Day})));
        } else {
            lines.push_back(Sourced(f, Say(Id::BetweenPhases)));
        }
        // The period's dates get a line of their own, and unlike the phase line it has no source
        // prefix.
        lines.push_back(Say(Id::PeriodRuns, {d.PeriodStart->Day, d.PeriodEnd->Day}));
    } else {
        lines.push_back(Sourced(f, d.NextStart ? Say(Id::NextBegins, {d.NextStart->Day}) : Say(Id::NoneBegins)));
    }
    // Unlike Position, a Dhaiya is listed whether or not the period is passing.
    if (d.Dhaiya)
        lines.push_back(
            Say(Id::DhaiyaInForce, {DhaiyaTerm(*d.Dhaiya), Sign(d.DhaiyaStay->Sign), d.DhaiyaStay->End.Day}));
    return lines;
}

VerdictValues ReportVerdict(const app::ReadingFacts& f) {
    const app::SadeSatiDates& d = f.Today;
    VerdictValues v;
    // Each value is set only when its source is set, so the report leaves that field empty
    // otherwise.
    if (d.PeriodStart) v.PeriodStart = d.PeriodStart->Day;
    if (d.PeriodEnd) v.PeriodEnd = d.PeriodEnd->Day;
    if (d.Phase) {
        v.Phase = Say(Id::PhaseWithSign, {PhaseTerm(*d.Phase), Sign(d.PhaseStay->Sign)});
        v.PhaseDates = Say(Id::DateRange, {d.PhaseStay->Start.Day, d.PhaseStay->End.Day});
    }
    if (d.NextStart) v.NextStart = d.NextStart->Day;
    if (d.Dhaiya)
        v.Dhaiya = Say(Id::DhaiyaWithDates, {DhaiyaTerm(*d.Dhaiya), Sign(d.DhaiyaStay->Sign), d.DhaiyaStay->Start.Day,
                                             d.DhaiyaStay->End.Day});
    return v;
}

std::string AyanamsaSentence(const app::ReadingFacts& f) {
    const std::string value = DegreesText(f.AyanamsaValue);
    const std::string name(engine::AyanamsaOf(f.Settings.Ayanamsa).Name);
    const bool birth = f.BirthJd.has_value();
    // The classic ephemeris takes the sentence saying the ayanamsa applies only to the Swiss
    // Ephemeris; a BirthJd that holds a value picks the birth-moment form.
    if (f.Settings.Ephemeris == engine::Ephemeris::Classic)
        return Say(birth ? Id::AyanamsaClassicAtBirth : Id::AyanamsaClassicNow, {name, value});
    return Say(birth ? Id::AyanamsaAtBirth : Id::AyanamsaNow, {name, value});
}

// Two sentences joined by a single space.
std::string SignsBy(const app::ReadingFacts& f) { return Say(Id::SignsBy, {f.Ephemeris}) + " " + AyanamsaSentence(f); }

std::string DatesSource(const app::ReadingFacts& f) {
    std::string text;
    // Only PlaceRules names the zone id. Each uncertain ingress then appends its own sentence in
    // the order listed.
    switch (f.Clock.Which()) {
        case app::ShownClock::Kind::PlaceRules:
            text = Say(Id::DatesOnPlaceClocks, {f.SaturnEphemeris, f.Clock.ZoneId});
            break;
        case app::ShownClock::Kind::UniversalTime: text = Say(Id::DatesInUniversalTime, {f.SaturnEphemeris}); break;
        case app::ShownClock::Kind::FixedZone: text = Say(Id::DatesInCurrentZone, {f.SaturnEphemeris}); break;
    }
    for (const app::ShownDate& date : f.UncertainIngresses) text += " " + Say(Id::UncertainIngress, {date.Day});
    return text;
}

std::optional<std::string> EphemerisFault(const app::ReadingFacts& f) {
    // An empty fault text means there is no note.
    if (f.EphemerisFileFault.empty()) return std::nullopt;
    return Say(Id::EphemerisFileFault, {f.EphemerisFileFault});
}

std::optional<std::string> BoundaryNote(const app::ReadingFacts& f) {
    if (!f.Boundary) return std::nullopt;
    const app::BoundaryFacts& b = *f.Boundary;
    char degrees[16];
    // The distance is written with two decimals, so 0.4567 shows as 0.46, while the time goes
    // through MinutesText.
    std::snprintf(degrees, sizeof degrees, "%.2f", b.Degrees);
    std::string text = Say(b.Earlier ? Id::BoundaryEarlier : Id::BoundaryLater,
                           {degrees, Sign(b.NeighbourSign), MinutesText(b.Minutes)});
    // The verdict sentence is added only when the neighbour's verdict is known, and it names that
    // verdict only when it would change.
    if (b.VerdictKnown)
        text += " " +
                (b.ChangesVerdict ? Say(Id::VerdictChanges, {VerdictText(b.NeighbourPassing)}) : Say(Id::VerdictSame));
    return text;
}

std::optional<std::string> DisagreementNote(const app::ReadingFacts& f) {
    if (!f.Disagreement) return std::nullopt;
    const app::DisagreementFacts& d = *f.Disagreement;
    std::string text = Say(Id::DisagreeLead);
    // A disagreement line appears only where the two theories' signs differ, but the verdict line
    // always follows; the precise Moon's dates come last, when given.
    if (d.ClassicSaturn != d.PreciseSaturn) text += " " + Say(Id::DisagreeSaturn, {d.ClassicSaturn, d.PreciseSaturn});
    if (d.ClassicMoon != d.PreciseMoon) text += " " + Say(Id::DisagreeMoon, {d.ClassicMoon, d.PreciseMoon});
    text += " " + (d.SameVerdict ? Say(Id::DisagreeSameVerdict)
                                 : Say(Id::DisagreeOtherVerdict, {VerdictText(d.PrecisePassing)}));
    if (d.PreciseMoonDates) text += " " + Say(Id::DisagreeMoonDates, {d.PreciseMoon, Position(*d.PreciseMoonDates)});
    return text;
}

std::optional<std::string> DetailsNote(const app::ReadingFacts& f) {
    switch (f.DetailsNote) {
        case app::DetailsProblem::None: return std::nullopt;
        case app::DetailsProblem::Unreadable:
            // An Unreadable problem names its reason only when DetailsFault holds text.
            return f.DetailsFault.empty() ? Say(Id::DetailsUnreadable)
                                          : Say(Id::DetailsUnreadableBecause, {f.DetailsFault});
        case app::DetailsProblem::OtherMoonSign: return Say(Id::DetailsOtherMoonSign);
    }
    // This covers a DetailsProblem value outside the three cases.
    return std::nullopt;
}

std::string Title(const std::string& name) {
    return name.empty() ? Say(Id::ReadingUntitled) : Say(Id::ReadingFor, {name});
}

RowWords WindowRow(const app::TimelineRowFacts& r) {
    RowWords w;
    const reading::TableRow& row = r.Row;
    // Rows are tried in this order: whole period, then Dhaiya, then phase; a row that is none of
    // these keeps Period and Phase empty.
    if (row.WholePeriod) {
        w.Period = Say(Id::RowPeriod, {std::to_string(row.Period)});
        w.Phase = Say(Id::RowWholePeriod);
    } else if (row.Dhaiya) {
        w.Period = Say(Id::RowDhaiya);
        w.Phase = DhaiyaTerm(*row.Dhaiya);
    } else if (row.Phase) {
        w.Phase = PhaseTerm(*row.Phase);
    }
    // A negative sign leaves the sign column empty.
    if (row.Sign >= 0) w.Sign = Sign(row.Sign);
    // Both marks at once give one combined note rather than two.
    if (row.RetrogradeReturn && row.InForce) w.Note = Say(Id::NoteRetrogradeInForce);
    else if (row.RetrogradeReturn) w.Note = Say(Id::NoteRetrogradeReturn);
    else if (row.InForce) w.Note = Say(Id::NoteInForce);
    return w;
}

std::string ReportRowPhase(const app::TimelineRowFacts& r) {
    // The window's phase text is wrapped, retrograde first and today outside it, so a row with
    // both reads "X (retrograde return) (today)".
    std::string phase = WindowRow(r).Phase;
    if (r.Row.RetrogradeReturn) phase = Say(Id::ReportRowRetrograde, {phase});
    if (r.Row.InForce) phase = Say(Id::ReportRowToday, {phase});
    return phase;
}

std::string BandPhase(const reading::PhaseStretch& phase, const app::ShownClock& clock) {
    // clock.Place turns each stretch boundary into the shown clock's day text before filling.
    return Say(Id::BandPhase,
               {PhaseTerm(phase.Phase), Sign(phase.Sign), clock.Place(phase.Start).Day, clock.Place(phase.End).Day});
}

std::string BandDhaiya(const reading::DhaiyaStretch& d, const app::ShownClock& clock) {
    return Say(Id::BandDhaiya, {DhaiyaTerm(d.Kind), Sign(d.Sign), clock.Place(d.Start).Day, clock.Place(d.End).Day});
}

}  // namespace wording
