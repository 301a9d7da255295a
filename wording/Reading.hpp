#pragma once
// A reading's facts told in the program's sentences: the only place where a
// sentence about a reading is put together. The window, the printed report
// and the command line show what these return.

#include <optional>
#include <string>
#include <vector>

#include "app/ReadingFacts.hpp"

namespace wording {

// 23° 51' 09".
std::string DegreesText(double degrees);
// "less than a minute", "1 minute", "25 minutes".
std::string MinutesText(double minutes);
// "Kanya (Virgo)"; a name that is no sign stays as it is.
std::string SignWithEnglish(const std::string& sanskrit);
// The verdict's sentence: "You are passing though Sade Sati." or not.
std::string VerdictText(bool passing);

// Where the current moment falls for one Moon sign.
std::string Position(const app::SadeSatiDates& dates);
// The reading's own, as the timeline tells it: no source named.
std::string Position(const app::ReadingFacts& facts);
// The same, saying whose Moon and whose Saturn the dates are for.
std::string SourcedPosition(const app::ReadingFacts& facts);

// The lines beside the verdict: the two signs, the phase or the next Sade
// Sati with its dates, a Dhaiya in force.
std::vector<std::string> KeyFacts(const app::ReadingFacts& facts);
// The printed report's verdict, value by value; empty where none applies.
struct VerdictValues {
    std::optional<std::string> Phase, PhaseDates, PeriodStart, PeriodEnd, NextStart, Dhaiya;
};
VerdictValues ReportVerdict(const app::ReadingFacts& facts);

// The ayanamsa the reading was made with, named with its value.
std::string AyanamsaSentence(const app::ReadingFacts& facts);
// "Signs by the ... ." and the ayanamsa.
std::string SignsBy(const app::ReadingFacts& facts);
// What the timeline's dates come from and which clock they are on, with
// any sign change found only roughly.
std::string DatesSource(const app::ReadingFacts& facts);
// A damaged ephemeris file the built-in theory stood in for.
std::optional<std::string> EphemerisFault(const app::ReadingFacts& facts);

std::optional<std::string> BoundaryNote(const app::ReadingFacts& facts);
std::optional<std::string> DisagreementNote(const app::ReadingFacts& facts);
// Why a saved file's details are not used.
std::optional<std::string> DetailsNote(const app::ReadingFacts& facts);

// "Sade Sati reading for Asha Rao", or without a name "Sade Sati reading".
std::string Title(const std::string& name);

// The timeline's table as the window shows it.
struct RowWords {
    std::string Period, Phase, Sign, Note;
};
RowWords WindowRow(const app::TimelineRowFacts& row);
// The phase column of the printed report's table, with its marks.
std::string ReportRowPhase(const app::TimelineRowFacts& row);
// A stay on the band picture, hovered.
std::string BandPhase(const reading::PhaseStretch& phase, const app::ShownClock& clock);
std::string BandDhaiya(const reading::DhaiyaStretch& dhaiya, const app::ShownClock& clock);

}  // namespace wording
