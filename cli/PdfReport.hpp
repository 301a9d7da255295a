#pragma once
// The command line's --pdf: the printed report of the latest reading.

#include <iosfwd>
#include <string>

#include "app/PanelEntries.hpp"
#include "app/ReadingFacts.hpp"

namespace cli {

// Writes the printed report of a reading to `path` as a PDF, on A4 or
// Letter by the locale. Returns 0, or 1 with a message and the reason on
// `err` when the file cannot be written.
int WritePdfReport(const app::ReadingFacts& reading, const std::string& path, std::ostream& err);

}  // namespace cli
