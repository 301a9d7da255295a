#include "app/ShownClock.hpp"

#include "atlas/ZoneTime.hpp"
#include "reading/Timeline.hpp"

namespace app {

ShownDate ShownClock::Place(double jd) const {
    // "YYYY-MM-DD HH:MM EDT" on the place's clocks, cut to the date and time;
    // a zone the system does not know falls back on the fixed zone.
    std::string text;
    if (!ZoneId.empty())
        if (const auto local = atlas::CivilTimeText(ZoneId, jd)) text = local->substr(0, 16);
    if (text.empty()) text = reading::LocalDateText(jd, ZoneMinutes);
    return {jd, text.substr(0, 10), text};
}

ShownClock::Kind ShownClock::Which() const noexcept {
    if (!ZoneId.empty()) return Kind::PlaceRules;
    return ZoneMinutes == 0 ? Kind::UniversalTime : Kind::FixedZone;
}

}  // namespace app
