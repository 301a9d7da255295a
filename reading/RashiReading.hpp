#pragma once
// The reading of one Moon sign: its characteristics, the Sade Sati status and
// the Saturn line, composed from the sign tables.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "reading/SignTables.hpp"

namespace reading {

inline constexpr std::string_view PassingText = "You are passing though Sade Sati.";
inline constexpr std::string_view NotPassingText = "You are not passing though Sade Sati.";

// The remedies, lines joined by CR LF, no break after the last.
inline constexpr std::string_view Remedies =
    "Consult an astrologer before trying out the remedies.\r\n"
    "\r\n"
    "1. Wear a Gold, Silver or Stainless Steel ring with Blue Sapphire in the middle finger of right hand.\r\n"
    "2. Read the Shani Stotra or Mrityunjaya Japa.\r\n"
    "3. Offer black sesame seeds, sesame oil and sugar to Saturn on Saturdays.\r\n"
    "4. Donate black gram, black cloth, iron and oil to a Brahman.";

struct RashiReading {
    std::string VedicName;
    std::string EnglishName;
    std::string RulingPlanet;
    std::string Symbol;
    std::string Element;
    std::string SignColor;
    std::string SignType;
    std::string Gender;
    std::string ActivityPeriod;
    std::string Fertility;
    std::string Caste;
    std::string Position;
    std::string Constituent;
    std::string LuckyDays;
    std::string LuckyNumbers;
    std::string BestDirection;
    std::string LuckyColors;
    std::string LuckyGemstone;
    std::string BodyPart;
    std::string Physique;
    std::string Looks;
    std::string Nature;
    std::string Career;
    std::string Love;
    std::string Health;
    std::string CompatibleWith;
    std::string NotCompatibleWith;
    std::string RemediesText;
    std::string StatusText;
    std::string InterpretationText;
    std::string SaturnSignEnglish;

    bool operator==(const RashiReading&) const = default;
};

// Each sign table with the reading field it fills, in field order.
struct SignField {
    const SignTable* Table;
    std::string RashiReading::*Field;
    std::string_view Name;  // the field's name, as the JSON output uses it
};
// clang-format off
inline constexpr std::array<SignField, 27> SignFields{{
    {&VedicNames,            &RashiReading::VedicName,         "VedicName"},
    {&EnglishNames,          &RashiReading::EnglishName,       "EnglishName"},
    {&RulingPlanets,         &RashiReading::RulingPlanet,      "RulingPlanet"},
    {&Symbols,               &RashiReading::Symbol,            "Symbol"},
    {&Elements,              &RashiReading::Element,           "Element"},
    {&SignColors,            &RashiReading::SignColor,         "SignColor"},
    {&SignTypes,             &RashiReading::SignType,          "SignType"},
    {&Genders,               &RashiReading::Gender,            "Gender"},
    {&ActivityPeriods,       &RashiReading::ActivityPeriod,    "ActivityPeriod"},
    {&FertilityClasses,      &RashiReading::Fertility,         "Fertility"},
    {&Castes,                &RashiReading::Caste,             "Caste"},
    {&Positions,             &RashiReading::Position,          "Position"},
    {&Constituents,          &RashiReading::Constituent,       "Constituent"},
    {&LuckyDayLists,         &RashiReading::LuckyDays,         "LuckyDays"},
    {&LuckyNumberLists,      &RashiReading::LuckyNumbers,      "LuckyNumbers"},
    {&BestDirections,        &RashiReading::BestDirection,     "BestDirection"},
    {&LuckyColorLists,       &RashiReading::LuckyColors,       "LuckyColors"},
    {&LuckyGemstones,        &RashiReading::LuckyGemstone,     "LuckyGemstone"},
    {&BodyParts,             &RashiReading::BodyPart,          "BodyPart"},
    {&Physiques,             &RashiReading::Physique,          "Physique"},
    {&LooksTexts,            &RashiReading::Looks,             "Looks"},
    {&NatureTexts,           &RashiReading::Nature,            "Nature"},
    {&CareerTexts,           &RashiReading::Career,            "Career"},
    {&LoveTexts,             &RashiReading::Love,              "Love"},
    {&HealthTexts,           &RashiReading::Health,            "Health"},
    {&CompatibleSigns,       &RashiReading::CompatibleWith,    "CompatibleWith"},
    {&IncompatibleSigns,     &RashiReading::NotCompatibleWith, "NotCompatibleWith"},
}};
// clang-format on

// Index of a Sanskrit sign name, compared exactly (case, length, no trimming).
std::optional<int> SignIndex(std::string_view vedicName) noexcept;

// Where Saturn stands counted from the Moon: 12 (the sign before), 1 (the
// sign itself), 2 (the sign after), 0 when it is none of the three.
int SadeSatiPosition(int moonIndex, int saturnIndex) noexcept;

// Fills the reading for the Moon sign and decides the status from the Saturn
// sign, which it consumes (clears). A Moon sign that is no sign name leaves
// everything but the remedies as it was, and the Saturn sign untouched.
void ComposeReading(RashiReading& reading, std::string_view moonSign, std::string& saturnSign);

}  // namespace reading
