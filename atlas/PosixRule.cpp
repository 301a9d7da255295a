#include "atlas/PosixRule.hpp"

#include <date/ptz.h>

namespace atlas::detail {
namespace {

RuleInfo FromSys(const date::sys_info& i) {
    RuleInfo r;
    r.OffsetSeconds = static_cast<int>(i.offset.count());
    r.SaveMinutes = static_cast<int>(i.save.count());
    r.Abbreviation = i.abbrev;
    return r;
}

}  // namespace

std::optional<RuleInfo> PosixRuleAtLocal(const std::string& rule, long long localSeconds) {
    try {
        const Posix::time_zone zone(rule);
        const auto info = zone.get_info(date::local_seconds{std::chrono::seconds{localSeconds}});
        RuleInfo r = FromSys(info.first);
        r.Result = info.result;
        if (info.result != date::local_info::unique)
            r.OtherOffsetSeconds = static_cast<int>(info.second.offset.count());
        return r;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<RuleInfo> PosixRuleAtUniversal(const std::string& rule, long long universalSeconds) {
    try {
        const Posix::time_zone zone(rule);
        return FromSys(zone.get_info(date::sys_seconds{std::chrono::seconds{universalSeconds}}));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace atlas::detail
