#pragma once
// The --birth-zone and --now-zone texts as people write them. Besides the
// zone fields' own "H:M" (5:30, -5:-30, -5:30: the side of Greenwich follows
// the longitude, as for zone fields typed by hand), an offset from UTC with
// its side ("UTC+5:30", "UTC-4", "UTC+5.5": East positive, as the prefix
// says) and a tz database zone ("Asia/Kolkata": offset and daylight saving
// for the panel's date and time). The last two are written into the zone
// fields as the time zone picker writes them, keeping their side.

#include <string>

#include "app/PanelEntries.hpp"
#include "cli/CommandOptions.hpp"

namespace cli {

// A panel's entries from its options (as PanelEntriesOf), the zone in any of
// the forms above. A malformed zone throws BadOption showing the forms.
app::PanelEntries EntriesOf(const PanelOptions& o, const std::string& prefix);

}  // namespace cli
