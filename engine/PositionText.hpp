#pragma once
// Text forms of an ecliptic longitude.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Sign k (0 = Aries .. 11 = Pisces) is characters 3k+1 to 3k+3.
inline constexpr std::string_view SignAbbreviations = "AriTauGemCanLeoVirLibScoSagCapAquPis";

// The abbreviation of sign k; empty outside 0..11.
std::string_view SignAbbreviation(long k) noexcept;

// The sign (0..11) a PositionText of the longitude names: that of the whole
// degrees of its magnitude. Empty for 360 degrees or more and for a value
// that is not finite, whose texts end without an abbreviation (the table row
// then shows a blank sign rather than wrapping into Aries).
std::optional<int> PositionSign(double longitude) noexcept;

// "D° M' S\" Abb" of |longitude|: degrees within the sign, minutes and
// seconds cut (not rounded), then the sign's abbreviation.
std::string PositionText(double longitude);

// "DD Abb MM" made from a PositionText; characters 4 to 6 are the sign.
std::string ShortPositionText(std::string_view positionText);

// Blanks (spaces and tabs) off both ends.
std::string_view Trim(std::string_view text) noexcept;

}  // namespace engine
