/*
 * Holds the program's sentence table: an enumeration of identities and a constexpr array pairing
 * each identity with its English template, checked at compile time. Template in Say.cpp finds a
 * sentence by casting its Id to an index into the array, so the array's order and length are what
 * make a lookup land on the right text. A new sentence needs its Id and its entry at the same
 * place in both lists; the static_asserts stop the build otherwise.
 */
#pragma once
// Every sentence a reading is told in, each under an identity, its numbers,
// dates and names left as placeholders (%1, %2, ...) to be filled in whole:
// a translation takes a sentence as a whole, never pieces glued together.
// The English text is also the sentence's key in a message catalogue.

#include <array>
#include <string_view>

namespace wording {

// Numbered from 0 in declaration order, and that number is each sentence's index in Sentences.
enum class Id {
    // Where the current moment falls on the timeline.
    PositionInPhase,
    // This sentence takes only the period's start and end, with no sign.
    PositionBetweenPhases,
    PositionNextBegins,
    PositionNoneBegins,
    // Takes four arguments: Dhaiya kind, sign, Dhaiya end and next start, which Position gives in
    // that order.
    PositionDhaiyaNextBegins,
    PositionDhaiyaNoneBegins,
    // Whose dates these are.
    BySwissEphemeris,
    // %1 is the Moon sign and %2 the whole date sentence, so a translation places that sentence
    // within its own.
    ForClassicMoon,
    // The facts beside the verdict.
    SignWithEnglish,
    MoonSignLine,
    // The run of spaces between the two signs is part of the text and is kept as written.
    MoonAndSaturnLine,
    // The three phase sentences differ only in the sign counted from the Moon; KeyFacts picks one
    // by the phase and fills it with the phase name, start and end.
    PhaseRising,
    PhasePeak,
    PhaseSetting,
    // BetweenPhases, NextBegins and NoneBegins begin in lower case because they follow the colon
    // of BySwissEphemeris or ForClassicMoon.
    BetweenPhases,
    PeriodRuns,
    NextBegins,
    NoneBegins,
    DhaiyaInForce,
    // The printed report's verdict.
    PhaseWithSign,
    DateRange,
    DhaiyaWithDates,
    // The ayanamsa.
    AyanamsaClassicAtBirth,
    AyanamsaClassicNow,
    AyanamsaAtBirth,
    AyanamsaNow,
    SignsBy,
    // What the dates come from.
    DatesOnPlaceClocks,
    DatesInUniversalTime,
    DatesInCurrentZone,
    // Appended once for each uncertain date, each after a space.
    UncertainIngress,
    EphemerisFileFault,
    // The natal Moon near a sign boundary.
    BoundaryEarlier,
    BoundaryLater,
    // These three fill the boundary sentences' %3, chosen by MinutesText.
    LessThanAMinute,
    OneMinute,
    Minutes,
    VerdictSame,
    // %1 is a whole verdict sentence, as VerdictText gives it.
    VerdictChanges,
    // The classic theory against the Swiss Ephemeris.
    DisagreeLead,
    DisagreeSaturn,
    DisagreeMoon,
    DisagreeSameVerdict,
    DisagreeOtherVerdict,
    DisagreeMoonDates,
    // The timeline's table and picture.
    RowPeriod,
    RowWholePeriod,
    RowDhaiya,
    NoteRetrogradeReturn,
    NoteInForce,
    // This is a sentence of its own rather than the two notes joined, so a translation gets it
    // whole.
    NoteRetrogradeInForce,
    // Both wrap the phase text, and ReportRowPhase can nest them.
    ReportRowRetrograde,
    ReportRowToday,
    BandPhase,
    BandDhaiya,
    TimelinePeriod,
    // Titles and the details.
    ReadingFor,
    ReadingUntitled,
    SavedToldOn,
    DetailsUnreadable,
    DetailsOtherMoonSign,
    NoDetailsHeld,
    AsAtBirth,
    TimelineHeadingPlace,
    TimelineHeadingUniversal,
    TimelineHeadingZone,
    SaturnBy,
    EphemerisLine,
    SavedReadingTold,
    SavedFor,
    NoDetailsInFile,
    TimelineSources,
    NatalMoonGiven,
    DetailsUnreadableBecause,
    // The place of a panel of the input window.
    PlaceStale,
    PlaceNotInAtlas,
    // The blank line sits inside the one entry, so the statement and the question are translated
    // together, and %1 appears in both.
    KeepPlaceQuestion,
    PersonalPanelCheck,
    // The result window.
    WindowTitleFor,
    ReadingSavedTo,
    ReportSavedTo,
    // The command line's refusals.
    NotACommand,
    NotACommandGuess,
    NotAnOption,
    NotAnOptionGuess,
    // %1 takes a whole refusal sentence.
    SeeHelp,
};

// Key repeats the Id only so the table can be checked against the enumeration; lookups never read
// it and go by position.
struct Sentence {
    Id Key;
    std::string_view English;
};

// clang-format off
inline constexpr std::array Sentences = std::to_array<Sentence>({
    {Id::PositionInPhase,          "You are in the %1 phase of Sade Sati (Saturn in %2); this Sade Sati began on %3 and ends on %4."},
    {Id::PositionBetweenPhases,    "You are in Sade Sati, with Saturn stepped back out of its three signs for a while; this Sade Sati began on %1 and ends on %2."},
    {Id::PositionNextBegins,       "You are not in Sade Sati; the next Sade Sati begins on %1."},
    {Id::PositionNoneBegins,       "You are not in Sade Sati; none begins within this timeline."},
    {Id::PositionDhaiyaNextBegins, "You are not in Sade Sati, but Saturn is in your %1 Dhaiya (%2) until %3; the next Sade Sati begins on %4."},
    {Id::PositionDhaiyaNoneBegins, "You are not in Sade Sati, but Saturn is in your %1 Dhaiya (%2) until %3; none begins within this timeline."},
    {Id::BySwissEphemeris,         "By the Swiss Ephemeris: %1"},
    {Id::ForClassicMoon,           "For the classic theory's %1 Moon, with Saturn by the Swiss Ephemeris: %2"},
    {Id::SignWithEnglish,          "%1 (%2)"},
    {Id::MoonSignLine,             "Moon sign: %1"},
    {Id::MoonAndSaturnLine,        "Moon sign: %1     Saturn now: %2"},
    {Id::PhaseRising,              "%1 phase (Saturn in the 12th sign from the Moon), %2 to %3."},
    {Id::PhasePeak,                "%1 phase (Saturn in the 1st sign from the Moon), %2 to %3."},
    {Id::PhaseSetting,             "%1 phase (Saturn in the 2nd sign from the Moon), %2 to %3."},
    {Id::BetweenPhases,            "between phases, Saturn stepped back for a while."},
    {Id::PeriodRuns,               "This Sade Sati runs from %1 to %2."},
    {Id::NextBegins,               "the next Sade Sati begins on %1."},
    {Id::NoneBegins,               "no Sade Sati begins within the timeline."},
    {Id::DhaiyaInForce,            "Dhaiya in force: %1 (Saturn in %2) until %3."},
    {Id::PhaseWithSign,            "%1 (Saturn in %2)"},
    {Id::DateRange,                "%1 to %2"},
    {Id::DhaiyaWithDates,          "%1 (Saturn in %2) from %3 to %4"},
    {Id::AyanamsaClassicAtBirth,   "The classic theory keeps its own ayanamsa; the %1 ayanamsa (%2 at the birth moment) applies to the Swiss Ephemeris."},
    {Id::AyanamsaClassicNow,       "The classic theory keeps its own ayanamsa; the %1 ayanamsa (%2 at the current moment) applies to the Swiss Ephemeris."},
    {Id::AyanamsaAtBirth,          "Ayanamsa: %1, %2 at the birth moment."},
    {Id::AyanamsaNow,              "Ayanamsa: %1, %2 at the current moment."},
    {Id::SignsBy,                  "Signs by the %1."},
    {Id::DatesOnPlaceClocks,       "Dates from the %1, on the clocks of %2."},
    {Id::DatesInUniversalTime,     "Dates from the %1, in universal time."},
    {Id::DatesInCurrentZone,       "Dates from the %1, in the current day's time zone."},
    {Id::UncertainIngress,         "Saturn's change of sign on %1 could not be found to the minute: that date may be a day out."},
    {Id::EphemerisFileFault,       "%1: the built-in theory of the Swiss Ephemeris answered instead."},
    {Id::BoundaryEarlier,          "The Moon stood %1 degrees from the boundary of %2: a birth %3 earlier would have had a %2 Moon."},
    {Id::BoundaryLater,            "The Moon stood %1 degrees from the boundary of %2: a birth %3 later would have had a %2 Moon."},
    {Id::LessThanAMinute,          "less than a minute"},
    {Id::OneMinute,                "1 minute"},
    {Id::Minutes,                  "%1 minutes"},
    {Id::VerdictSame,              "With it the verdict would be the same."},
    {Id::VerdictChanges,           "With it the verdict would change: %1"},
    {Id::DisagreeLead,             "The classic theory and the Swiss Ephemeris disagree:"},
    {Id::DisagreeSaturn,           "Saturn stands in %1 now by the classic theory, in %2 by the Swiss Ephemeris."},
    {Id::DisagreeMoon,             "The natal Moon stood in %1 by the classic theory, in %2 by the Swiss Ephemeris."},
    {Id::DisagreeSameVerdict,      "The verdict is the same by both."},
    {Id::DisagreeOtherVerdict,     "By the Swiss Ephemeris the verdict would be: %1"},
    {Id::DisagreeMoonDates,        "With the Swiss Ephemeris' %1 Moon: %2"},
    {Id::RowPeriod,                "Sade Sati %1"},
    {Id::RowWholePeriod,           "Whole period"},
    {Id::RowDhaiya,                "Dhaiya"},
    {Id::NoteRetrogradeReturn,     "Saturn's retrograde return"},
    {Id::NoteInForce,              "In force today"},
    {Id::NoteRetrogradeInForce,    "Saturn's retrograde return; in force today"},
    {Id::ReportRowRetrograde,      "%1 (retrograde return)"},
    {Id::ReportRowToday,           "%1 (today)"},
    {Id::BandPhase,                "%1 phase, Saturn in %2: %3 to %4"},
    {Id::BandDhaiya,               "%1 Dhaiya, Saturn in %2: %3 to %4"},
    {Id::TimelinePeriod,           "Sade Sati %1 to %2"},
    {Id::ReadingFor,               "Sade Sati reading for %1"},
    {Id::ReadingUntitled,          "Sade Sati reading"},
    {Id::SavedToldOn,              "A saved reading, told against Saturn's sign on %1."},
    {Id::DetailsUnreadable,        "The birth details in this file could not be read."},
    {Id::DetailsOtherMoonSign,     "The birth details in this file do not give its Moon sign."},
    {Id::NoDetailsHeld,            "This saved reading holds no birth details."},
    {Id::AsAtBirth,                "as at birth"},
    {Id::TimelineHeadingPlace,     "Sade Sati timeline, Moon sign %1 (dates in %2 time)"},
    {Id::TimelineHeadingUniversal, "Sade Sati timeline, Moon sign %1 (dates in UT)"},
    {Id::TimelineHeadingZone,      "Sade Sati timeline, Moon sign %1 (dates in the current day's zone)"},
    {Id::SaturnBy,                 "Saturn by the %1."},
    {Id::EphemerisLine,            "Ephemeris: %1"},
    {Id::SavedReadingTold,         "Saved reading %1, told against Saturn on %2 UT"},
    {Id::SavedFor,                 "Saved for %1, born %2 %3"},
    {Id::NoDetailsInFile,          "The file holds no birth details."},
    {Id::TimelineSources,          "Saturn: %1; natal Moon: %2"},
    {Id::NatalMoonGiven,           "given"},
    {Id::DetailsUnreadableBecause, "The birth details in this file could not be read (%1)."},
    {Id::PlaceStale,               "The City says %1, but the latitude, longitude and zone are still those of %2."},
    {Id::PlaceNotInAtlas,          "%1 is not in the atlas: enter latitude, longitude and zone, or use the web search."},
    {Id::KeepPlaceQuestion,        "The City says %1, but the latitude, longitude and zone are those of %2.\n\n"
                                   "Keep them for %1? Choose No to enter new ones."},
    {Id::PersonalPanelCheck,       "Personal Details: %1"},
    {Id::WindowTitleFor,           "%1 \u2014 %2"},
    {Id::ReadingSavedTo,           "The reading was saved to %1"},
    {Id::ReportSavedTo,            "The report was saved to %1"},
    {Id::NotACommand,              "%1 is not a command"},
    {Id::NotACommandGuess,         "%1 is not a command; did you mean %2?"},
    {Id::NotAnOption,              "%1 is not an option of %2"},
    {Id::NotAnOptionGuess,         "%1 is not an option of %2; did you mean %3?"},
    {Id::SeeHelp,                  "%1 (see %2)"},
});
// clang-format on

// The table is in the order of Id, so that a sentence is found by its number.
constexpr bool InIdOrder() {
    // Fails at the first entry whose Key is not its own index, such as two entries swapped.
    for (std::size_t k = 0; k < Sentences.size(); ++k)
        if (static_cast<std::size_t>(Sentences[k].Key) != k) return false;
    return true;
}
// Order alone would pass a table shorter than the enumeration.
static_assert(InIdOrder(), "Sentences must list every Id once, in the order of the enumeration");
// With SeeHelp last, the count must be SeeHelp + 1; together with the order check this gives
// exactly one entry for each Id.
static_assert(Sentences.size() == static_cast<std::size_t>(Id::SeeHelp) + 1, "a sentence for every Id");

}  // namespace wording
