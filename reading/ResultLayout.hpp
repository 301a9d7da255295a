/*
 * Holds the display data that binds a RashiReading to the result window: the sub-panel captions,
 * then one entry per value label giving its sub-panel, heading, tooltip and a pointer to the
 * member it shows. Through these entries a display or report reaches each shown string as
 * reading.*Field, so the table alone decides which string goes under which heading. Changing a
 * field pointer changes what a label shows without touching the reading. The interpretation and
 * remedies texts have their own headings below, and SaturnLine forms the Saturn sentence from
 * SaturnSignEnglish.
 */
#pragma once
// How the result window lays out a reading: the nine Moon-sign sub-panels,
// and for each value label its sub-panel, heading, tooltip and reading field.
// The command line prints its report under the same headings.

#include <array>
#include <string>
#include <string_view>

#include "reading/RashiReading.hpp"

namespace reading {

// There are nine captions, one per sub-panel number. The labels below use sub-panels 0 to 7 only,
// so no label sits under sub-panel 8, "About Software".
inline constexpr std::array<std::string_view, 9> RashiTabCaptions{
    "Details",      "Sign Characteristics", "Physique And Looks",
    "Human Nature", "Career And Finance",   "Love And Compatibility",
    "Health",       "Lucky Features",       "About Software"};

// Describes one value label: where it sits, what it is called and explains, and which reading
// string it shows, read as reading.*Field.
struct ResultLabel {
    // Sub-panel number, 0 to 7 in this table and never decreasing down it; for example, every
    // lucky feature uses 7.
    int SubPanel;
    std::string_view Heading;
    std::string_view Tooltip;
    // Member pointer into RashiReading. The 26 labels cover every SignFields member except
    // VedicName, in their own order: label 2, "Inborn Nature", shows Element, and ActivityPeriod
    // comes last.
    std::string RashiReading::*Field;
};

// lblResult 0 to 25, in order. Headings and tooltips are shown as they stand,
// trailing blanks included.
// clang-format off
inline constexpr std::array<ResultLabel, 26> ResultLabels{{
    {0, "Rulling Planet",
        "This signifies the planet that exercises a powerful energy on the sign.",
        &RashiReading::RulingPlanet},  // 0
    {0, "English Name",
        "This signifies the English name for the Vedic moon sign.",
        &RashiReading::EnglishName},  // 1
    {0, "Inborn Nature",
        "This describes the human characteristics of this sign.",
        &RashiReading::Element},  // 2
    {0, "Symbol",
        "This signifies the picture associated with the moon sign.",
        &RashiReading::Symbol},  // 3
    {0, "Sign Color",
        "This signifies the color associated with the sign.",
        &RashiReading::SignColor},  // 4
    {1, "Type Of Sign",
        "This signifies the attitude of the people under this sign.",
        &RashiReading::SignType},  // 5
    {1, "Gender",
        "The male rashis are more dynamic in nature while the female rashis are passive by nature.",
        &RashiReading::Gender},  // 6
    {1, "Barren / Fruitful",
        "This classifies the signs on basis of fertility.",
        &RashiReading::Fertility},  // 7
    {1, "Sign Caste",
        "This classifies the sign based on caste into Brahmana (the seeker and teacher of knowledge), Kshatriya (warriors, rulers), Vaisya (the industrialists, wealth creators) and the Sudras (the workers).",
        &RashiReading::Caste},  // 8
    {1, "Sign Position",
        "This classifies the sign based on position into Dwara (Entrance), Bahya (Outside), Garbha (Inside).",
        &RashiReading::Position},  // 9
    {1, "Constituent Character",
        "This classifies the sign based on constituent making into Dhatu (Mineral), Moola (Vegetable) and Jeeva (Animal). ",
        &RashiReading::Constituent},  // 10
    {1, "Part Of The Body",
        "This shows the parts of the bodies that the different signs represent.",
        &RashiReading::BodyPart},  // 11
    {2, "Physique",
        "This signifies the general stature of people born under this sign. ",
        &RashiReading::Physique},  // 12
    {2, "Looks",
        "This signifies the physical appearance of people born under this sign.",
        &RashiReading::Looks},  // 13
    {3, "Nature",
        "This signifies the human nature of people born under this sign. ",
        &RashiReading::Nature},  // 14
    {4, "Career And Finance",
        "This shows their career interests and financial habits.",
        &RashiReading::Career},  // 15
    {5, "Love And Domestic Life",
        "This signifies born under this sign.",
        &RashiReading::Love},  // 16
    {5, "Compatible With",
        "This signifies the other rashis/ moon signs that are compatible with this sign.",
        &RashiReading::CompatibleWith},  // 17
    {5, "Not Compatible With",
        "This signifies the other rashis/ moon signs that are not compatible with this sign.",
        &RashiReading::NotCompatibleWith},  // 18
    {6, "Health",
        "This signifies the health issues of people born under this rashi.",
        &RashiReading::Health},  // 19
    {7, "Lucky Days",
        "This signifies the lucky days for people born under this sign.",
        &RashiReading::LuckyDays},  // 20
    {7, "Lucky Numbers",
        "This signifies the lucky numbers for people born under this sign.",
        &RashiReading::LuckyNumbers},  // 21
    {7, "Best Direction",
        "This signifies the lucky directions for people born under this sign.",
        &RashiReading::BestDirection},  // 22
    {7, "Lucky Colors",
        "This signifies the lucky colors for people born under this sign.",
        &RashiReading::LuckyColors},  // 23
    {7, "Lucky Gemstone",
        "This signifies the lucky gemstones for people born under this sign.",
        &RashiReading::LuckyGemstone},  // 24
    {7, "Best Period Of Activity",
        "This shows the best period of the day when people of this sign are more active.",
        &RashiReading::ActivityPeriod},  // 25
}};
// clang-format on

inline constexpr std::string_view InterpretationHeading = "Sade Sati Interpretation";
// This heading sits over RemediesText, which ComposeReading sets even for a Moon sign it does not
// know. SaturnLine below builds its text on each call, e.g. "Your Saturn is in Leo Sign."; a
// reading without a Saturn sign gets no sign name.
inline constexpr std::string_view RemediesHeading = "Remedies for Sade Sati";

// "Your Saturn is in " + the English sign + " Sign."
inline std::string SaturnLine(const RashiReading& r) { return "Your Saturn is in " + r.SaturnSignEnglish + " Sign."; }

}  // namespace reading
