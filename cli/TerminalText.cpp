#include "cli/TerminalText.hpp"

#include <cstddef>

namespace cli {
namespace {

constexpr char Shown = '?';

bool IsControl(char32_t c) {
    if (c < 0x20) return c != '\n' && c != '\t';
    if (c >= 0x7F && c <= 0x9F) return true;
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 sequence at the start of the text and
// its character, or 0 when it is not one (Unicode's table 3-7: no overlong
// forms, no surrogates, nothing past U+10FFFF).
std::size_t Decode(std::string_view text, char32_t& c) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the second byte's range
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if (!IsContinuation(byte(i))) return 0;
        c = (c << 6) | (byte(i) & 0x3F);
    }
    return length;
}

}  // namespace

std::string TerminalSafe(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const auto first = static_cast<unsigned char>(text.front());
        if (first < 0x80) {
            out += IsControl(first) ? Shown : text.front();
            text.remove_prefix(1);
            continue;
        }
        char32_t c = 0;
        if (const std::size_t length = Decode(text, c)) {
            if (IsControl(c)) out += Shown;
            else out.append(text.substr(0, length));
            text.remove_prefix(length);
            continue;
        }
        // Not UTF-8: kept, but for what an 8-bit terminal takes for C1.
        out += first <= 0x9F ? Shown : text.front();
        text.remove_prefix(1);
    }
    return out;
}

}  // namespace cli
