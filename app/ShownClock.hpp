#pragma once
// The clock a reading's dates are shown on: the current place's time zone
// (its tz rules, daylight saving included) when the place came from the
// atlas, else the fixed zone of the current day's fields.

#include <string>

namespace app {

// A moment placed on the clock it is shown on.
struct ShownDate {
    double Jd = 0;           // universal time
    std::string Day;         // "YYYY-MM-DD"
    std::string DayAndTime;  // "YYYY-MM-DD HH:MM"
    bool operator==(const ShownDate&) const = default;
};

struct ShownClock {
    std::string ZoneId;    // "America/New_York", or empty
    long ZoneMinutes = 0;  // the fixed zone: minutes to add to local time to obtain universal time

    ShownDate Place(double jdUt) const;
    // Which clock it is.
    enum class Kind { PlaceRules, UniversalTime, FixedZone };
    Kind Which() const noexcept;
};

}  // namespace app
