/*
 * Turns a longitude into display text and then into a short table form. PositionText takes the
 * magnitude and splits it into whole degrees, minutes and seconds with Int. It keeps the degrees
 * within their sign and appends the abbreviation that PositionSign and SignAbbreviation pick, so
 * 45.5 gives 15° 30' 0" Tau. ShortPositionText reads such a text by its marks: degrees before the
 * degree mark, minutes up to the apostrophe, and the sign from the last three characters.
 */
#include "engine/PositionText.hpp"

#include <cmath>

#include "engine/Angles.hpp"

namespace engine {
namespace {

constexpr std::string_view DegreeMark = "\u00B0";

std::string WholeNumber(double v) {
    // Values here are whole numbers well inside the range of long long once
    // finite; a non-finite value has no digits to show.
    if (!std::isfinite(v) || std::fabs(v) > 9.0e18) return "0";
    return std::to_string(static_cast<long long>(v));
}

std::string TwoDigits(std::string_view s) {
    std::string out(Trim(s));
    // Pads a single digit, so 5 becomes 05; empty and longer texts pass through unchanged.
    if (out.size() == 1) out.insert(out.begin(), '0');
    return out;
}

}  // namespace

std::string_view Trim(std::string_view text) noexcept {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::string_view SignAbbreviation(long k) noexcept {
    if (k < 0 || k > 11) return {};
    // Each abbreviation is three characters long, so k = 1 starts at offset 3.
    return SignAbbreviations.substr(static_cast<std::size_t>(3 * k), 3);
}

std::optional<int> PositionSign(double longitude) noexcept {
    const double k = Int(Int(std::fabs(longitude)) / 30);
    if (!(std::isfinite(k) && k >= 0 && k <= 11)) return std::nullopt;
    return static_cast<int>(k);
}

std::string PositionText(double longitude) {
    const double a = std::fabs(longitude);
    double d = Int(a);
    const double m = 60 * (a - d);
    const double mm = Int(m);
    const double s = Int(60 * (m - mm));
    // Degrees within the sign; beyond 360 the degrees still count within
    // their sign, though no abbreviation follows.
    if (d >= 30) d = std::fmod(d, 30.0);
    std::string text = WholeNumber(d);
    text += DegreeMark;
    text += ' ';
    text += WholeNumber(mm);
    text += "' ";
    text += WholeNumber(s);
    text += "\" ";
    if (const auto sign = PositionSign(longitude)) text += SignAbbreviation(*sign);
    return text;
}

std::string ShortPositionText(std::string_view positionText) {
    const std::string_view p = Trim(positionText);
    const auto deg = p.find(DegreeMark);
    const std::string_view degrees = p.substr(0, deg == std::string_view::npos ? p.size() : deg);
    std::string_view minutes;
    if (deg != std::string_view::npos) {
        // Skips the whole mark by its size, which can be more than one character of the string.
        const std::string_view rest = p.substr(deg + DegreeMark.size());
        minutes = rest.substr(0, rest.find('\''));
    }
    // For the example text the last three characters are Tau, which gives 15 Tau 30.
    const std::string_view sign = Trim(p.size() > 3 ? p.substr(p.size() - 3) : p);
    std::string row = TwoDigits(degrees);
    row += ' ';
    row += sign;
    row += ' ';
    row += TwoDigits(minutes);
    return row;
}

}  // namespace engine
