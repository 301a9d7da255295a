#include "app/SavedReading.hpp"

#include "reading/RashiReading.hpp"

namespace app {
namespace {

constexpr int Shift = 85;

std::string ShiftBytes(std::string_view text, int shift) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const int c = static_cast<unsigned char>(ch) + shift;
        if (c >= 0 && c <= 255) out.push_back(static_cast<char>(static_cast<unsigned char>(c)));
    }
    return out;
}

}  // namespace

std::string Scramble(std::string_view text) { return ShiftBytes(text, Shift); }
std::string Unscramble(std::string_view text) { return ShiftBytes(text, -Shift); }

std::string SavedReadingContent(std::string_view moonSign) { return Scramble(moonSign) + "\r\n"; }

std::string_view FirstLine(std::string_view content) noexcept {
    return content.substr(0, content.find_first_of("\r\n"));
}

std::optional<std::string> MoonSignOfSavedReading(std::string_view content) {
    std::string sign = Unscramble(FirstLine(content));
    if (!reading::SignIndex(sign)) return std::nullopt;
    return sign;
}

bool HasSavedReadingExtension(std::string_view path) noexcept { return path.ends_with(SavedReadingExtension); }

}  // namespace app
