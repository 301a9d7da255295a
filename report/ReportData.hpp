#pragma once
// Everything a printed report shows, as plain values. The desktop program
// and the command line fill it; the report draws it. Parts that a reading
// does not have stay empty and are left out of the report.

#include <optional>
#include <string>
#include <vector>

#include "reading/Timeline.hpp"

namespace report {

// One heading and its value.
struct Line {
    std::string Heading, Value;
    bool operator==(const Line&) const = default;
};

// The details of one moment and place.
struct DetailsSection {
    std::string Title;
    std::vector<Line> Lines;
    std::optional<std::string> PlaceName;  // the place, when the atlas named it
    std::optional<std::string> ZoneName;   // the named time zone, when one was chosen
};

struct Verdict {
    std::string Status;                     // "You are passing though Sade Sati." or not
    std::string SaturnLine;                 // "Your Saturn is in ... Sign."
    std::optional<std::string> Phase;       // the phase the current day falls in
    std::optional<std::string> PhaseDates;  // that phase's dates
    std::optional<std::string> PeriodStart, PeriodEnd;
    std::optional<std::string> NextStart;   // the next Sade Sati to begin
    std::optional<std::string> DhaiyaNote;  // Saturn in the 4th or 8th sign
};

// One page of the Moon sign's description.
struct SignPage {
    std::string Caption;
    std::vector<Line> Values;
};

struct TimelineRow {
    std::string Period, Phase, Sign, From, To;
};

struct TimelineSection {
    reading::Timeline Timeline;
    double Now = 0;               // the current day, Julian day UT; marked on the band
    std::optional<double> Birth;  // the birth, when the reading has one; marked with ages
    std::string Position;         // where the current day falls
    std::string Note;             // what the dates come from and in which zone
    std::vector<TimelineRow> Rows;
};

struct ReportData {
    std::string Title;
    std::string Name;
    std::optional<DetailsSection> Birth, Current;
    std::optional<std::string> OpenedNote;  // a reading opened from a saved file
    std::string MoonSign;                   // Sanskrit name
    std::string MoonSignEnglish;            // also the key of the sign picture
    std::string SaturnSign;                 // Sanskrit name, empty when not known
    report::Verdict Verdict;
    std::string InterpretationHeading, Interpretation;
    std::string RemediesHeading;
    std::vector<std::string> Remedies;  // lines; an empty one is a gap
    std::vector<SignPage> SignPages;
    std::optional<TimelineSection> Timeline;
    std::string Ephemeris;  // what decided the signs, and the ayanamsa
    std::optional<std::string> BoundaryNote;
    std::optional<std::string> DisagreementNote;
    std::string MadeOn;   // the date the report was made
    std::string Program;  // the program that made it
};

}  // namespace report
