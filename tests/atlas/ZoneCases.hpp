/*
 * Expected tz offsets for chosen local moments, one row per case, each naming a zone, a wall-clock
 * moment, and the UTC offset and daylight-saving flag the zone gives then. The rows reach the
 * tests through ValuesIn over ZoneCases, and each row is checked against ZoneStateAt, which must
 * also report the moment as a normal clock time. So every moment avoids a skipped or repeated
 * hour. The rows cover war and double summer time, offsets with seconds, year-round daylight
 * saving, rules after the listed years and quarter-hour offsets. Being inline constexpr, the table
 * is one shared definition however many files include it.
 */
#pragma once
// Places and local moments with the offsets that the tz database gives
// them (source: tzdata 2025b, files asia, europe, northamerica,
// australasia, southamerica; checked with zdump -v). Shared by the atlas
// tests and the check against QTimeZone.

#include <array>

#include "atlas/ZoneTime.hpp"

namespace zonecases {

struct ZoneCase {
    const char* Name;
    const char* ZoneId;
    // Year, month, day, hour and minute of wall-clock time in the zone, not UT.
    atlas::CivilMoment Local;
    // Kept in seconds because some offsets are not whole minutes: 19270 s is 5 h 21 min 10 s,
    // Madras time.
    int OffsetSeconds;  // East positive
    // Both Dublin rows expect false, even the summer one at 3600 s, so this flag cannot be read
    // off the size of the offset alone.
    bool DaylightSaving;
};

// clang-format off
inline constexpr std::array ZoneCases = std::to_array<ZoneCase>({
    {"Kolkata_1942_01_01_war_time",          "Asia/Kolkata",        {1942,  1,  1, 12, 0},  23400, true},
    {"Kolkata_1942_06_01_between_war_times", "Asia/Kolkata",        {1942,  6,  1, 12, 0},  19800, false},
    {"Kolkata_1944_06_01_war_time",          "Asia/Kolkata",        {1944,  6,  1, 12, 0},  23400, true},
    {"Kolkata_1946_01_01_standard",          "Asia/Kolkata",        {1946,  1,  1, 12, 0},  19800, false},
    {"Kolkata_1900_01_01_Madras_time",       "Asia/Kolkata",        {1900,  1,  1, 12, 0},  19270, false},
    {"Kolkata_1905_12_31_Madras_time",       "Asia/Kolkata",        {1905, 12, 31, 23, 0},  19270, false},
    {"Kolkata_1906_01_01_standard",          "Asia/Kolkata",        {1906,  1,  1, 12, 0},  19800, false},
    {"London_1941_06_01_double_summer",      "Europe/London",       {1941,  6,  1, 12, 0},   7200, true},
    {"London_1941_01_01_war_summer_time",    "Europe/London",       {1941,  1,  1, 12, 0},   3600, true},
    {"London_1950_01_01_winter",             "Europe/London",       {1950,  1,  1, 12, 0},      0, false},
    {"NewYork_1974_02_01_year_round_dst",    "America/New_York",    {1974,  2,  1, 12, 0}, -14400, true},
    {"NewYork_1975_01_01_winter",            "America/New_York",    {1975,  1,  1, 12, 0}, -18000, false},
    {"NewYork_1943_01_01_war_time",          "America/New_York",    {1943,  1,  1, 12, 0}, -14400, true},
    {"NewYork_2045_07_01_after_listed_years","America/New_York",    {2045,  7,  1, 12, 0}, -14400, true},
    {"NewYork_2045_12_01_after_listed_years","America/New_York",    {2045, 12,  1, 12, 0}, -18000, false},
    {"Sydney_2000_01_01_summer",             "Australia/Sydney",    {2000,  1,  1, 12, 0},  39600, true},
    {"Sydney_2000_07_01_winter",             "Australia/Sydney",    {2000,  7,  1, 12, 0},  36000, false},
    {"Sydney_2048_01_01_summer",             "Australia/Sydney",    {2048,  1,  1, 12, 0},  39600, true},
    {"SaoPaulo_1990_01_01_summer",           "America/Sao_Paulo",   {1990,  1,  1, 12, 0},  -7200, true},
    {"SaoPaulo_2020_01_01_no_more_dst",      "America/Sao_Paulo",   {2020,  1,  1, 12, 0}, -10800, false},
    {"Kathmandu_2000_01_01_quarter_hour",    "Asia/Kathmandu",      {2000,  1,  1, 12, 0},  20700, false},
    {"Dublin_2020_01_01_negative_saving",    "Europe/Dublin",       {2020,  1,  1, 12, 0},      0, false},
    {"Dublin_2020_07_01_irish_standard",     "Europe/Dublin",       {2020,  7,  1, 12, 0},   3600, false},
});
// clang-format on

}  // namespace zonecases
