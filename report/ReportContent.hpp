#pragma once
// Fills a report from the calculation driver's latest reading.

#include <functional>
#include <string>

#include "app/PanelEntries.hpp"
#include "app/Session.hpp"
#include "report/ReportData.hpp"

namespace report {

// The entries of the input window's two panels as they stood for the
// reading, with the name.
struct Entered {
    std::string Name;
    app::PanelEntries Panels[2];
};

// The clocks the report dates its timeline on, when they are a place's own
// rather than the current day's zone: a moment as "YYYY-MM-DD HH:MM" (with
// the time) or "YYYY-MM-DD", and the zone's name ("Asia/Kolkata").
struct PlaceClock {
    std::function<std::string(double jdUt, bool withTime)> Text;
    std::string ZoneId;
};

// The report of the session's latest reading. `entered` is null for a
// reading opened from a saved file, which has no details of its own.
// `madeOn` is the date printed as the day the report was made; the timeline
// covers `timelineYears` from birth, dated on `clock` when given, else in
// the current day's zone.
ReportData ReportFromSession(app::Session& session, const Entered* entered, const std::string& madeOn,
                             double timelineYears = 100, const PlaceClock* clock = nullptr);

}  // namespace report
