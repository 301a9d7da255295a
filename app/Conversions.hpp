#pragma once
// Text entries to 16-bit integers, as the input window's entries are read.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// Trimmed text to a 16-bit signed integer: a decimal number with an optional
// sign, fraction and exponent; fractions round to the nearest integer, halves
// to the even neighbour. Empty optional for an empty text, a text that is not
// a number, or a value outside -32768..32767 (the caller then keeps the
// field's old value). With magnitude set, the absolute value is converted.
inline std::optional<std::int16_t> ToInt16(std::string_view text, bool magnitude = false) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars would also take "inf", "nan" and hexadecimal forms; an entry
    // must start with a digit or a decimal point.
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.'))
        return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    if (negative) value = -value;
    if (magnitude) value = std::fabs(value);
    const double rounded = std::nearbyint(value);  // default mode: to nearest, ties to even
    if (rounded < -32768 || rounded > 32767) return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

}  // namespace app
