/*
 * Writes and reads the saved-reading file. The Moon sign is byte-shifted into the first line, and
 * the details that may follow are written as escaped key=value lines after a version header.
 * SavedReadingContent writes every key in a fixed order from one table of panel fields.
 * ParseSavedReading takes the sign from the first line and hands the rest to ParseDetails.
 * ParseDetails rejects the whole second part on any malformed, duplicated or missing entry, so a
 * caller gets either complete details or none.
 */
#include "app/SavedReading.hpp"

#include <map>

#include "app/Validation.hpp"
#include "reading/RashiReading.hpp"

namespace app {
namespace {

constexpr int Shift = 85;

// Each byte is read as unsigned 0..255 and the shift is added; any result outside 0..255 is
// dropped, so the output can be shorter than the input. For example, 'A' (65) plus 85 gives 150,
// and 150 minus 85 gives 65 again, while 200 plus 85 is 285 and vanishes.
std::string ShiftBytes(std::string_view text, int shift) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const int c = static_cast<unsigned char>(ch) + shift;
        if (c >= 0 && c <= 255) out.push_back(static_cast<char>(static_cast<unsigned char>(c)));
    }
    return out;
}

// The key of the first details line; its value must equal SavedDetailsVersion written in decimal,
// or the part is rejected.
constexpr std::string_view DetailsHeader = "SadeSati-Details";
constexpr std::string_view LineEnd = "\r\n";

// The backslash is doubled before CR and LF are written as escapes, so a value holding a backslash
// followed by 'n' reads back as those two characters and not as a line feed. No written value can
// break its line.
std::string Escaped(std::string_view value) {
    std::string out;
    for (const char c : value) {
        if (c == '\\') out += "\\\\";
        else if (c == '\r') out += "\\r";
        else if (c == '\n') out += "\\n";
        else out += c;
    }
    return out;
}

// Reverses Escaped. A value ending in a lone backslash, or an escape other than \\, \r or \n (for
// example \t), gives nullopt, and ParseDetails then rejects the whole part.
std::optional<std::string> Unescaped(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\') {
            out += value[i];
            continue;
        }
        if (++i == value.size()) return std::nullopt;
        switch (value[i]) {
            case '\\': out += '\\'; break;
            case 'r': out += '\r'; break;
            case 'n': out += '\n'; break;
            default: return std::nullopt;
        }
    }
    return out;
}

// The text fields of a panel under their keys.
struct TextKey {
    // The key without its panel prefix.
    std::string_view Key;
    // A pointer to the PanelEntries member, so one table drives both writing and reading of either
    // panel.
    std::string PanelEntries::*Field;
    // A missing required key rejects the part; a missing optional key leaves its field empty.
    bool Required;
};
// Writing follows this order within each panel; reading looks keys up by name, so order does not
// matter there.
constexpr std::array<TextKey, 14> PanelTextKeys{{
    {"day", &PanelEntries::DayText, true},
    {"year", &PanelEntries::YearText, true},
    {"hour", &PanelEntries::HourText, true},
    {"minute", &PanelEntries::MinuteText, true},
    {"zoneHour", &PanelEntries::ZoneHourText, true},
    {"zoneMinute", &PanelEntries::ZoneMinuteText, true},
    {"lonDeg", &PanelEntries::LonDegText, true},
    {"lonMin", &PanelEntries::LonMinText, true},
    {"latDeg", &PanelEntries::LatDegText, true},
    {"latMin", &PanelEntries::LatMinText, true},
    {"city", &PanelEntries::CityText, false},
    {"state", &PanelEntries::StateText, false},
    {"country", &PanelEntries::CountryText, false},
    {"place", &PanelEntries::PlaceText, false},
}};
// Index 0 and 1 match SavedDetails::Panels; a key is prefix plus name, such as "birth.day" or
// "now.lonDeg".
constexpr std::array<std::string_view, 2> PanelPrefixes{"birth.", "now."};

// Splits on LF, drops one trailing CR and skips blank lines. Every other line must hold '=', and
// the first of them must be the header. Later lines are collected into a map, then the known keys
// are taken out and checked; keys nobody takes are ignored.
std::optional<SavedDetails> ParseDetails(std::string_view rest) {
    std::map<std::string, std::string, std::less<>> values;
    bool first = true;
    while (!rest.empty()) {
        std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        // No LF left means this is the last line, and the empty rest ends the loop.
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty()) continue;
        // The first '=' splits the line, so a value may itself contain '=': "name=a=b" gives key
        // "name" and value "a=b".
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        const std::string_view key = line.substr(0, equals);
        const auto value = Unescaped(line.substr(equals + 1));
        if (!value) return std::nullopt;
        if (first) {
            // The header: a later version is not guessed at.
            if (key != DetailsHeader || *value != std::to_string(SavedDetailsVersion)) return std::nullopt;
            first = false;
            continue;
        }
        if (!values.emplace(std::string(key), *value).second) return std::nullopt;  // a key twice
    }
    // No header line was read, so there is nothing to trust.
    if (first) return std::nullopt;
    // A pointer into the map, or null when the key is absent.
    const auto take = [&](const std::string& key) -> const std::string* {
        const auto it = values.find(key);
        return it == values.end() ? nullptr : &it->second;
    };
    SavedDetails d;
    const std::string* name = take("name");
    const std::string* ephemeris = take("ephemeris");
    if (!name || !ephemeris || (*ephemeris != "classic" && *ephemeris != "precise")) return std::nullopt;
    d.Name = *name;
    d.Settings.Ephemeris = *ephemeris == "precise" ? engine::Ephemeris::Precise : engine::Ephemeris::Classic;
    // Optional; when absent, Settings keeps its default ayanamsa.
    if (const std::string* ayanamsa = take("ayanamsa")) {
        const engine::AyanamsaRow* row = engine::AyanamsaByKey(*ayanamsa);
        if (!row) return std::nullopt;
        d.Settings.Ayanamsa = row->Choice;
    }
    for (std::size_t p = 0; p < 2; ++p) {
        const std::string prefix(PanelPrefixes[p]);
        PanelEntries& e = d.Panels[p];
        const std::string* month = take(prefix + "month");
        const std::string* dst = take(prefix + "dst");
        const std::string* lonDir = take(prefix + "lonDir");
        const std::string* latDir = take(prefix + "latDir");
        if (!month || !dst || !lonDir || !latDir) return std::nullopt;
        // Plain integers, as written.
        if (!IsListItem(*month, MonthList) || !IsListItem(*dst, {0, 2})) return std::nullopt;
        if ((*lonDir != "E" && *lonDir != "W") || (*latDir != "N" && *latDir != "S")) return std::nullopt;
        // The file holds months 1..12, the entries hold 0..11: "4" becomes 3. std::stoi runs only
        // after the list check above.
        e.MonthIndex = std::stoi(*month) - 1;
        e.DstState = std::stoi(*dst);
        e.East = *lonDir == "E";
        e.South = *latDir == "S";
        // Only "1" is accepted; when absent, ZoneSigned keeps its default.
        if (const std::string* fromPlace = take(prefix + "zoneSigned")) {
            if (*fromPlace != "1") return std::nullopt;
            e.ZoneSigned = true;
        }
        for (const TextKey& k : PanelTextKeys) {
            const std::string* value = take(prefix + std::string(k.Key));
            if (!value && k.Required) return std::nullopt;
            // An absent optional field is set to empty, so nothing from a default-built
            // PanelEntries survives unread.
            e.*(k.Field) = value ? *value : std::string();
        }
        // The day, year, hour and minute came from the entry forms' lists:
        // anything else is damage, not a date to show or compute with.
        if (!ListEntriesValid(e)) return std::nullopt;
    }
    return d;
}

}  // namespace

std::string Scramble(std::string_view text) { return ShiftBytes(text, Shift); }
std::string Unscramble(std::string_view text) { return ShiftBytes(text, -Shift); }

// Used alone when a reading has no details; the two-argument form starts with it, so both kinds of
// file share the same first line.
std::string SavedReadingContent(std::string_view moonSign) { return Scramble(moonSign) + "\r\n"; }

// The header is written first because ParseDetails requires it as the first non-blank line.
// zoneSigned is written only when set, since a reader leaves the field unset when the key is
// absent.
std::string SavedReadingContent(std::string_view moonSign, const SavedDetails& d) {
    std::string out = SavedReadingContent(moonSign);
    const auto line = [&out](std::string_view key, std::string_view value) {
        out.append(key).append("=").append(Escaped(value)).append(LineEnd);
    };
    line(DetailsHeader, std::to_string(SavedDetailsVersion));
    line("name", d.Name);
    line("ephemeris", d.Settings.Ephemeris == engine::Ephemeris::Precise ? "precise" : "classic");
    // Written by the ayanamsa's key, which AyanamsaByKey looks up again on reading.
    line("ayanamsa", engine::AyanamsaOf(d.Settings.Ayanamsa).Key);
    for (std::size_t p = 0; p < 2; ++p) {
        const std::string prefix(PanelPrefixes[p]);
        const PanelEntries& e = d.Panels[p];
        line(prefix + "month", std::to_string(e.MonthIndex + 1));
        for (const TextKey& k : PanelTextKeys) line(prefix + std::string(k.Key), e.*(k.Field));
        line(prefix + "dst", std::to_string(e.DstState));
        line(prefix + "lonDir", e.East ? "E" : "W");
        line(prefix + "latDir", e.South ? "S" : "N");
        if (e.ZoneSigned) line(prefix + "zoneSigned", "1");
    }
    return out;
}

// The Moon sign and the details are judged separately. A good first line with a broken second part
// gives a sign plus DetailsDamaged. A file with nothing but line ends after the first line has no
// details and is not damaged.
SavedReadingFile ParseSavedReading(std::string_view content) {
    SavedReadingFile file;
    file.MoonSign = MoonSignOfSavedReading(content);
    // The second part starts after the first line's end (CR LF, or a lone
    // CR or LF).
    const std::size_t end = content.find_first_of("\r\n");
    if (end == std::string_view::npos) return file;
    std::size_t next = end + 1;
    // CR LF counts as one line end: in "X\r\nname=a", the rest starts at "name".
    if (content[end] == '\r' && next < content.size() && content[next] == '\n') ++next;
    const std::string_view rest = content.substr(next);
    if (rest.find_first_not_of("\r\n") == std::string_view::npos) return file;
    file.Details = ParseDetails(rest);
    file.DetailsDamaged = !file.Details;
    return file;
}

// With no CR or LF, the whole content is the first line.
std::string_view FirstLine(std::string_view content) noexcept {
    return content.substr(0, content.find_first_of("\r\n"));
}

// Unscramble drops bytes below 85, and the result must then be a name SignIndex accepts; anything
// else is nullopt.
std::optional<std::string> MoonSignOfSavedReading(std::string_view content) {
    std::string sign = Unscramble(FirstLine(content));
    if (!reading::SignIndex(sign)) return std::nullopt;
    return sign;
}

// Compares only the path's end, case-sensitively, so "a.vss" and "avss" both pass.
bool HasSavedReadingExtension(std::string_view path) noexcept { return path.ends_with(SavedReadingExtension); }

}  // namespace app
