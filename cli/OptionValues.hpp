#pragma once
// The option texts turned into the values a reading takes: a panel's
// entries, moments, the save target, the ephemeris and ayanamsa choices.
// A malformed text throws BadOption.

#include <string>

#include "app/PanelEntries.hpp"
#include "app/Platform.hpp"
#include "cli/CommandOptions.hpp"
#include "engine/PreciseEphemeris.hpp"

namespace cli {

// Fills a panel's entries from the options, as the window's lists and
// fields would hold them. A place left out stays empty: the calculation
// takes the birth place whole for it.
app::PanelEntries PanelEntriesOf(const PanelOptions& o, const std::string& prefix);

// "YYYY-MM-DDTHH:MM", optionally with a Z, in 1901..2050.
app::UtcMoment ParseUtc(const std::string& text, const std::string& what = "--at");

// The system clock's moment, to the minute.
app::UtcMoment SystemClockNow();

// Sets a panel's date and time options to a moment.
void SetMoment(PanelOptions& o, int year, int month, int day, int hour, int minute);

// The file a reading is saved to: ".vss" is added to a name without an
// extension; a path that names no file is refused.
std::string SaveTarget(const std::string& path);

engine::Ephemeris ToEphemeris(const std::string& name);
engine::AyanamsaChoice ToAyanamsa(const std::string& key);

}  // namespace cli
