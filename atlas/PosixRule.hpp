#pragma once
// The POSIX time zone rule at the end of a zone file, read with the date
// library's Posix::time_zone. Kept apart because date/ptz.h does not build
// as C++20 under GCC 12 (its hh_mm_ss clashes with std::chrono's), so this
// unit alone is compiled as C++17.

#include <optional>
#include <string>

namespace atlas::detail {

struct RuleInfo {
    int OffsetSeconds = 0;  // East positive
    int SaveMinutes = 0;    // daylight saving in force, 0 for none
    std::string Abbreviation;
    int Result = 0;  // 0 unique, 1 skipped, 2 repeated (date::local_info)
    int OtherOffsetSeconds = 0;
};

// For a local clock time, in seconds from 1970-01-01 00:00 local; empty when
// the rule does not parse.
std::optional<RuleInfo> PosixRuleAtLocal(const std::string& rule, long long localSeconds);
// For a moment of universal time, in seconds from 1970-01-01 00:00 UT.
std::optional<RuleInfo> PosixRuleAtUniversal(const std::string& rule, long long universalSeconds);

}  // namespace atlas::detail
