#pragma once
// Fills a report from a reading's facts.

#include <string>

#include "app/ReadingFacts.hpp"
#include "report/ReportData.hpp"

namespace report {

// The report of a reading. `madeOn` is the date printed as the day the
// report was made.
ReportData ReportFromReading(const app::ReadingFacts& reading, const std::string& madeOn);

}  // namespace report
