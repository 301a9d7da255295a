/*
 * Fills a RashiReading from the sign tables by index. SignIndex turns a Sanskrit name into 0..11,
 * SadeSatiPosition tests Saturn against the Moon's sign and its two neighbours, and ComposeReading
 * combines the two.
 */
#include "reading/RashiReading.hpp"

namespace reading {

std::optional<int> SignIndex(std::string_view vedicName) noexcept {
    for (int i = 0; i < 12; ++i)
        if (VedicNames[static_cast<std::size_t>(i)] == vedicName) return i;
    return std::nullopt;
}

int SadeSatiPosition(int moon, int saturn) noexcept {
    // The count wraps around the zodiac: Moon 0 with Saturn 11 gives 12, and Moon 11 with Saturn 0
    // gives 2.
    const int previous = moon == 0 ? 11 : moon - 1;
    const int next = moon == 11 ? 0 : moon + 1;
    if (saturn == previous) return 12;
    if (saturn == moon) return 1;
    if (saturn == next) return 2;
    return 0;
}

void ComposeReading(RashiReading& reading, std::string_view moonSign, std::string& saturnSign) {
    reading.RemediesText = Remedies;
    const std::optional<int> moon = SignIndex(moonSign);
    if (!moon) return;
    const auto m = static_cast<std::size_t>(*moon);
    // Copies the Moon's entry of all 27 tables through their member pointers.
    for (const SignField& f : SignFields) reading.*(f.Field) = (*f.Table)[m];

    const std::optional<int> saturn = SignIndex(saturnSign);
    reading.StatusText = saturn && SadeSatiPosition(*moon, *saturn) != 0 ? PassingText : NotPassingText;
    reading.InterpretationText = InterpretationTexts[m];
    // No Saturn sign known (a reading opened from a file): the line has no
    // sign name.
    reading.SaturnSignEnglish = saturn ? std::string(EnglishNames[static_cast<std::size_t>(*saturn)]) : std::string();
    saturnSign.clear();
}

}  // namespace reading
