#pragma once
// Fills a report from the calculation driver's latest reading.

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

// The report of the session's latest reading. `entered` is null for a
// reading opened from a saved file, which has no details of its own.
// `madeOn` is the date printed as the day the report was made; the timeline
// covers `timelineYears` from birth.
ReportData ReportFromSession(app::Session& session, const Entered* entered, const std::string& madeOn,
                             double timelineYears = 100);

}  // namespace report
