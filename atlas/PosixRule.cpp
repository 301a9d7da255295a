#include "atlas/PosixRule.hpp"

#include <date/ptz.h>

#include <cctype>
#include <string_view>

namespace atlas::detail {
namespace {

RuleInfo FromSys(const date::sys_info& i) {
    RuleInfo r;
    r.OffsetSeconds = static_cast<int>(i.offset.count());
    r.SaveMinutes = static_cast<int>(i.save.count());
    r.Abbreviation = i.abbrev;
    return r;
}

// A rule's standard part: its name ("IST", or "<+0530>" without the
// brackets) and its offset, East positive.
struct StandardPart {
    std::string Name;
    int OffsetSeconds = 0;
    std::string_view Rest;  // what follows: the daylight-saving part, if any
};

std::optional<StandardPart> ReadStandardPart(std::string_view rule) {
    StandardPart part;
    std::size_t i = 0;
    if (!rule.empty() && rule.front() == '<') {
        const std::size_t close = rule.find('>');
        if (close == std::string_view::npos) return std::nullopt;
        part.Name = rule.substr(1, close - 1);
        i = close + 1;
    } else {
        while (i < rule.size() && std::isalpha(static_cast<unsigned char>(rule[i]))) ++i;
        part.Name = rule.substr(0, i);
    }
    if (part.Name.empty()) return std::nullopt;
    // [+|-]hh[:mm[:ss]], West positive as POSIX writes it.
    int sign = -1;
    if (i < rule.size() && (rule[i] == '+' || rule[i] == '-')) sign = rule[i++] == '-' ? 1 : -1;
    int seconds = 0;
    for (int field = 0, scale = 3600; field < 3; ++field, scale /= 60) {
        if (field > 0) {
            if (i >= rule.size() || rule[i] != ':') break;
            ++i;
        }
        const std::size_t start = i;
        int value = 0;
        while (i < rule.size() && i - start < 3 && std::isdigit(static_cast<unsigned char>(rule[i])))
            value = value * 10 + (rule[i++] - '0');
        if (i == start) return std::nullopt;
        seconds += value * scale;
    }
    part.OffsetSeconds = sign * seconds;
    part.Rest = rule.substr(i);
    return part;
}

// A rule whose time never changes: no daylight-saving part, or one without
// the dates it starts and ends on (which the date library takes for none).
// The library leaves the saving of such a rule unset (an uninitialised
// value read at random); here it is none.
std::optional<RuleInfo> FixedRule(const std::string& rule) {
    const auto part = ReadStandardPart(rule);
    if (!part || part->Rest.find(',') != std::string_view::npos) return std::nullopt;
    RuleInfo r;
    r.OffsetSeconds = part->OffsetSeconds;
    r.SaveMinutes = 0;
    r.Abbreviation = part->Name;
    return r;
}

}  // namespace

std::optional<RuleInfo> PosixRuleAtLocal(const std::string& rule, long long localSeconds) {
    try {
        const Posix::time_zone zone(rule);  // refuses a malformed rule
        if (auto fixed = FixedRule(rule)) return fixed;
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
        if (auto fixed = FixedRule(rule)) return fixed;
        return FromSys(zone.get_info(date::sys_seconds{std::chrono::seconds{universalSeconds}}));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace atlas::detail
