#pragma once
// The atlas on the command line: --birth-place and --now-place, which stand
// for a panel's longitude, latitude, zone and DST options.

#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>

#include "atlas/Atlas.hpp"
#include "atlas/PlaceChoice.hpp"
#include "cli/CommandOptions.hpp"

namespace cli {

// A place text that names no place, or a place given with coordinates:
// the message, exit code 2.
struct PlaceOptionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The panel options that a place fills, in the forms the options take:
// "82:1E", "25:19N", "-5:-30".
struct PlaceFill {
    std::string Lon, Lat, Zone;
    bool Dst = false;
    atlas::PlaceChoice Choice;
    atlas::PlaceAtMoment At;
};

// Loads the built-in atlas; throws std::runtime_error when it is damaged.
atlas::Atlas LoadAtlas();

// The best match of `text` at the panel's local date ("YYYY-MM-DD") and
// time. Several equally good matches: the first, named on `err`. With
// `localMeanTime` the zone is the place's own mean time.
PlaceFill ResolvePlaceOption(const atlas::Atlas& atlas, const std::string& text, const std::string& option,
                             const atlas::CivilMoment& local, bool localMeanTime, std::ostream& err);

// Fills the longitude, latitude, zone and DST options of a panel from its
// place option, for the panel's date and time, loading the atlas when first
// needed. Nothing when no place is named.
std::optional<PlaceFill> ApplyPlace(PanelOptions& o, const std::string& prefix, std::optional<atlas::Atlas>& atlas,
                                    std::ostream& err);

}  // namespace cli
