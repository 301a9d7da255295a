#pragma once
// Historical time zone arithmetic on the system's tz database (Howard
// Hinnant's date library reading /usr/share/zoneinfo): the offset from
// universal time in force at a local clock time, with daylight saving, war
// time, clock times that were skipped or repeated, offsets with seconds, and
// local mean time.

#include <optional>
#include <string>
#include <string_view>

namespace atlas {

struct CivilMoment {
    int Year = 1901, Month = 1, Day = 1, Hour = 0, Minute = 0;
};

enum class ClockTime {
    Normal,
    Skipped,   // the clocks jumped over it (going forward)
    Repeated,  // the clocks passed it twice (going back)
};

struct ZoneState {
    std::string ZoneId;           // empty for local mean time
    int OffsetSeconds = 0;        // from universal time, East positive
    bool DaylightSaving = false;  // summer, war or double summer time in force
    int SavingMinutes = 0;        // how far daylight saving moves the clock
    std::string Abbreviation;     // "IST", "BDST", "+0630", "LMT"
    ClockTime Clock = ClockTime::Normal;
    int OtherOffsetSeconds = 0;  // the offset not taken, for a skipped or repeated clock time
    bool LocalMeanTime = false;

    // The offset to the nearest minute, East positive.
    int OffsetMinutes() const noexcept;
    bool Rounded() const noexcept { return OffsetSeconds % 60 != 0; }
    // "war time", "double summer time", "daylight saving", or empty.
    std::string SavingKind(const CivilMoment& at) const;
};

// The state of a zone at a local clock time. A clock time that was skipped
// is read with the offset in force before the clocks went forward; one that
// happened twice is read as the first (the offset before the clocks went
// back). Empty when the zone id is unknown to the tz database.
std::optional<ZoneState> ZoneStateAt(std::string_view zoneId, const CivilMoment& local);

// Local mean time at a longitude (degrees, East positive): four minutes of
// time a degree, in whole seconds with the fraction dropped, so that
// OffsetMinutes() is the exact offset rounded once.
ZoneState LocalMeanTimeAt(double longitude);

// "UTC+5:30", "UTC-4:00", "UTC+0:00" from minutes East; with seconds,
// "UTC+5:21:10".
std::string OffsetText(int minutes);
std::string OffsetTextWithSeconds(int seconds);

// The sentence about the clock time, or empty: skipped or repeated clock
// times with the offset taken, an offset rounded to the minute, local mean
// time.
std::string ZoneNote(const ZoneState& state, const CivilMoment& local);

// The civil date and time in a zone at a moment given as a Julian day of
// universal time (taken to the nearest second, shown to the minute with the
// seconds dropped, as the timeline's other dates), with the zone's
// abbreviation then.
// Empty when the zone is unknown.
struct ZonedCivilTime {
    CivilMoment Local;
    std::string Abbreviation;
};
std::optional<ZonedCivilTime> CivilTimeAt(std::string_view zoneId, double julianDayUt);
// The same as text, "1942-01-01 12:30 +0630".
std::optional<std::string> CivilTimeText(std::string_view zoneId, double julianDayUt);

}  // namespace atlas
