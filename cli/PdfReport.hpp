#pragma once
// The command line's --pdf: the printed report of the latest reading.

#include <iosfwd>
#include <string>

#include "app/PanelEntries.hpp"
#include "app/Session.hpp"

namespace cli {

// The name and the two panels' entries a reading was computed from.
struct ReportDetails {
    std::string Name;
    app::PanelEntries Birth, Now;
};

// Writes the report of the session's latest reading to `path` as a PDF, on
// A4 or Letter by the locale. `details` is null for a reading that has none
// (a saved file, a Moon sign alone). The timeline is dated on the clocks of
// `placeZone` when it names a zone, as the command's own output is. Returns
// 0, or 1 with a message and the reason on `err` when the file cannot be
// written.
int WritePdfReport(app::Session& session, const ReportDetails* details, const std::string& path, double timelineYears,
                   const std::string& placeZone, std::ostream& err);

}  // namespace cli
