/*
 * Matches what a user typed against known names. ClosestName scores each candidate with an optimal
 * string alignment distance, counts a typed start of three or more letters as a one-letter slip,
 * and keeps the nearest candidate within a threshold that grows with the name's length.
 * SignFromName lowercases the input and compares it with the program's Vedic and English sign
 * names, also lowercased, and then with a table of other spellings, returning the sign's index.
 */
#include "cli/Suggestions.hpp"

#include <algorithm>
#include <array>
#include <cctype>

#include "reading/SignTables.hpp"

namespace cli {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// Letters to insert, delete or change, and neighbours swapped (the
// optimal string alignment distance).
std::size_t EditDistance(std::string_view a, std::string_view b) {
    // d[i][j] is the distance between the first i letters of a and the first j of b; row and
    // column zero count pure deletions and insertions. A swap of neighbours costs 1, so "tula" to
    // "tual" is 1 rather than 2.
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i)
        for (std::size_t j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}

// Other spellings of each sign, in the order of reading::VedicNames; the
// English names come from reading::EnglishNames.
// clang-format off
constexpr std::array<std::array<std::string_view, 5>, 12> OtherSpellings{{
    {"mesh"},
    {"vrishabh", "vrushabh", "vrishabham", "rishabh", "vrishab"},
    {"mithun"},
    {"karka", "kark", "karkata", "karkataka", "katak"},
    {"singh", "simh", "sinha"},
    {"kanni", "kanyaa"},
    {"tula", "thulam", "tulaa"},
    {"vrishchika", "vrischika", "vrishchik", "vrischik", "vrushchik"},
    {"dhanu", "dhanus", "dhanusa", "dhanushu"},
    {"makar", "makaram"},
    {"kumbh", "kumbham"},
    {"meen", "mina", "meenam"},
}};
// clang-format on

}  // namespace

std::string ClosestName(std::string_view typed, const std::vector<std::string>& names) {
    std::string best;
    std::size_t bestDistance = 0;
    for (const std::string& name : names) {
        std::size_t distance = EditDistance(typed, name);
        // "read" for "reading": the start of a name is as near as a slip.
        if (typed.size() >= 3 && name.starts_with(typed)) distance = std::min<std::size_t>(distance, 1);
        // The allowed distance is 2 up to eight letters and name.size() / 3 from nine on;
        // "reading" allows 2, so "read" at distance 1 passes.
        if (distance > std::max<std::size_t>(2, name.size() / 3)) continue;
        // Only a strictly smaller distance replaces the best, so on equal distances the earlier
        // name in the list wins.
        if (best.empty() || distance < bestDistance) {
            best = name;
            bestDistance = distance;
        }
    }
    return best;
}

std::optional<int> SignFromName(std::string_view name) {
    const std::string lower = Lower(name);
    if (lower.empty()) return std::nullopt;
    for (int sign = 0; sign < 12; ++sign) {
        const auto s = static_cast<std::size_t>(sign);
        if (lower == Lower(reading::VedicNames[s]) || lower == Lower(reading::EnglishNames[s])) return sign;
        // Rows with fewer than five spellings are padded with empty views, which are skipped; the
        // table is already lowercase, so it is compared with the lowered input as is.
        for (std::string_view other : OtherSpellings[s])
            if (!other.empty() && lower == other) return sign;
    }
    return std::nullopt;
}

}  // namespace cli
