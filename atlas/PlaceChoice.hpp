#pragma once
// A place chosen from the atlas, and what it puts into a panel's fields for
// a given local date and time: coordinates with their hemispheres, the zone
// fields as the time zone picker writes them, the DST box, and a line that
// says what was used.

#include <optional>
#include <string>
#include <string_view>

#include "atlas/Atlas.hpp"
#include "atlas/ZoneTime.hpp"

namespace atlas {

// What a panel (or a saved reading) keeps of the chosen place.
struct PlaceChoice {
    std::string Name, Admin, Country, CountryCode;
    std::string ZoneId;          // IANA id, "Asia/Kolkata"
    double Latitude = 0;         // degrees, North positive
    double Longitude = 0;        // degrees, East positive
    bool LocalMeanTime = false;  // the clock was the place's own mean time

    static PlaceChoice FromPlace(const Place& place);
    // "Varanasi, Uttar Pradesh, India"
    std::string Title() const;

    // One line of text, for keeping the choice in a file: name, state,
    // country, country code, zone id, latitude and longitude (four
    // decimals), and "LMT" when local mean time was asked for, separated by
    // TAB. Tabs and line breaks inside a name become blanks.
    std::string ToText() const;
    // Empty when the text is no such line (wrong field count, a number
    // that does not read or lies out of range, no zone id).
    static std::optional<PlaceChoice> FromText(std::string_view text);
};

// Degrees and minutes of an angle, rounded to the nearest minute.
struct AngleFields {
    int Degrees = 0, Minutes = 0;
    bool Negative = false;  // South or West
};
AngleFields ToAngleFields(double degrees) noexcept;

// The zone fields: hours and minutes to add to local time to obtain
// universal time (so East of Greenwich is negative, "-5" and "-30"), and
// the DST box. With daylight saving in force the fields hold the offset one
// hour less and the box is ticked, since the calculation moves the zone one
// hour further East for DST: war time +6:30 in India is "-5", "-30" and DST;
// Britain's double summer time +2:00 is "-1", "0" and DST. The sign is the
// zone's side of Greenwich, which the calculation takes from fields the
// atlas wrote (Madrid, West of Greenwich at +1:00, is "-1", "0").
struct ZoneFields {
    std::string HourText, MinuteText;
    bool Dst = false;
};
ZoneFields ToZoneFields(const ZoneState& state);

// Everything a panel shows for a chosen place at a local date and time.
struct PlaceAtMoment {
    ZoneState Zone;
    ZoneFields Fields;
    AngleFields Latitude, Longitude;
    // "Asia/Kolkata, UTC+6:30 (war time) on 1942-01-01"
    std::string Line;
    // Skipped or repeated clock time, rounding, local mean time; may be empty.
    std::string Note;
};
// Empty when the place's zone is unknown to the system's tz database. Local
// mean time is used when asked for and when the tz database has nothing
// but the local mean time of its reference city for that date.
std::optional<PlaceAtMoment> ResolvePlace(const PlaceChoice& place, const CivilMoment& local);

}  // namespace atlas
