#pragma once
// One function a command, acting on its parsed options. Each returns the
// exit code: 0 done, 1 a file could not be read or written, 2 entries that
// fail the input checks. A malformed option value throws BadOption, a place
// the atlas cannot give PlaceOptionError.

#include <iosfwd>

#include "cli/CommandOptions.hpp"

namespace cli {

int RunReading(const ReadingOptions& o, std::ostream& out, std::ostream& err);
int RunOpen(const OpenOptions& o, std::ostream& out, std::ostream& err);
int RunTimeline(const TimelineOptions& o, std::ostream& out, std::ostream& err);
int RunZones(const ZonesOptions& o, std::ostream& out, std::ostream& err);
int RunPlaces(const PlacesOptions& o, std::ostream& out, std::ostream& err);

}  // namespace cli
