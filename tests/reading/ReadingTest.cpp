// The sign tables and the composition of a reading.
#include <gtest/gtest.h>

#include <set>

#include "reading/RashiReading.hpp"
#include "support/RowName.hpp"

namespace reading {
namespace {

// source: the program's documented sign tables.
TEST(SignTables, IndexesRunFromAriesToPisces) {
    // Checks the twelve-entry sign tables and ComposeReading, which fills a RashiReading from a
    // Moon sign name and a Saturn sign name. The table tests pin fixed entries and exact
    // whitespace. For three prose tables they also check each entry's opening sentence, length and
    // printable-ASCII bytes. The ComposeReading tests trace the Sade Sati status through
    // SadeSatiPosition and check that a known Moon sign empties the Saturn string. They also check
    // that an unknown Moon sign leaves both the reading and that string as they were, and that the
    // remedies are written whatever the input.
    EXPECT_EQ(VedicNames[0], "Mesha");
    EXPECT_EQ(EnglishNames[0], "Aries");
    EXPECT_EQ(VedicNames[7], "Vrishcika");
    EXPECT_EQ(EnglishNames[7], "Scorpio");
    EXPECT_EQ(VedicNames[11], "Meena");
    EXPECT_EQ(EnglishNames[11], "Pisces");
    // Index 10 is Aquarius and index 5 is Virgo, so these pin each compatible list to its sign;
    // any shift in table order fails here.
    EXPECT_EQ(CompatibleSigns[10], "Aquarius, Libra, Gemini");
    EXPECT_EQ(CompatibleSigns[5], "Scorpio, Capricorn, Pisces, Cancer");
}

// source: the program's documented sign tables, their spacing kept.
TEST(SignTables, RunsOfSpacesBelongToTheText) {
    // Compared whole, so the three spaces after the first sentence must survive; trimming or
    // collapsing whitespace in the tables breaks this check.
    EXPECT_EQ(HealthTexts[0],
              "You may be prone to blood circulation problems, head related illnesses and BP issues.   "
              "Your eyes also may create problems.");
    // Index 4 is Leo, whose entry keeps two spaces after "tall"; starts_with limits the check to
    // that opening run.
    EXPECT_TRUE(LooksTexts[4].starts_with("You are tall  and have broad")) << LooksTexts[4];
    // Entries 5 and 7 must each hold a full stop followed by two spaces somewhere; find only asks
    // that one such run exists.
    EXPECT_NE(LoveTexts[5].find(".  "), std::string_view::npos) << LoveTexts[5];
    EXPECT_NE(LoveTexts[7].find(".  "), std::string_view::npos) << LoveTexts[7];
}

// Walks three prose tables through one array of table pointers, so a single loop covers all 36
// entries.
TEST(SignTables, ProseEntriesHaveTheirFirstSentenceAndLength) {
    // source: the program's documented sign tables: each entry's first
    // sentence; the lengths are regression values (3642d4f, 2026-12-12).
    struct Entry {
        // Points at one sign table, read below at indexes 0 to 11.
        const SignTable* table;
        // Printed with the index in each failure message, so a mismatch reads like CareerTexts[3].
        const char* name;
        std::array<const char*, 12> first;
        // Exact sizes: any change to an entry's wording, even one added or removed space, changes
        // them.
        std::array<std::size_t, 12> length;
    };
    const Entry entries[] = {
        {&NatureTexts,
         "NatureTexts",
         {"You are very independent and dynamic.", "You have a powerful and commanding personality.",
          "You have an analytical mind.", "You are a patient person and very emotional.",
          "You are a leader and can never take orders.", "You are practical and polished.",
          "Justice means everything to you.", "Mysterious is the first word that comes to mind about this moon sign.",
          "You are very optimistic and spontaneous by nature.", "You want to achieve a lot in life.",
          "You are a thinker, philosopher and an idealist.", "You are very creative and soft by nature."},
         {883, 685, 652, 619, 716, 855, 769, 811, 515, 726, 626, 699}},
        {&CareerTexts,
         "CareerTexts",
         {"You are ambitious by nature.", "You love spending on luxurious things.",
          "You will do very well in jobs that need interaction with people.", "You have an artistic bent of mind.",
          "You can do well in professions that need you to be in the limelight.", "You are skilled in music and dance.",
          "You could make a career of the artistic kind.", "You may come in possession of sudden legacies and gifts.",
          "You always yearn to learn more in life.", "Material wealth means a lot to you.",
          "You will do very well in public related jobs and businesses.", "You are artistically inclined."},
         {175, 282, 227, 186, 215, 126, 157, 257, 240, 166, 195, 231}},
        {&LoveTexts,
         "LoveTexts",
         {"You are a romantic to the core by nature.",
          "You may not express your emotions but you are still a romantic at heart.",
          "You are blessed with a long life.", "Parents will mean a lot to you.", "You love living life king size.",
          "You are not romantic at all.", "Being peaceful and loving by nature, you have good love life.",
          "Your possessive nature may create problems in life.", "You may have some problem dealing with other people.",
          "Domestic life will have its share of problems mainly because of inability of household members to "
          "get along with each other.",
          "You are influenced more by your friends than your relatives.",
          "Your children will be very fortunate to be born to you."},
         {210, 140, 216, 220, 321, 150, 184, 276, 297, 324, 177, 293}},
    };
    // For each table and each of the 12 indexes, the entry must start with the listed sentence,
    // have the listed size and hold only bytes 32 to 126.
    for (const auto& e : entries)
        for (std::size_t i = 0; i < 12; ++i) {
            const std::string_view text = (*e.table)[i];
            EXPECT_TRUE(text.starts_with(e.first[i])) << e.name << '[' << i << ']';
            EXPECT_EQ(text.size(), e.length[i]) << e.name << '[' << i << ']';
            // ASSERT ends the test at the first byte outside 32 to 126, so a tab, line break or
            // UTF-8 sequence reports once instead of once per byte.
            for (const char c : text) ASSERT_TRUE(c >= 32 && c < 127) << e.name << '[' << i << ']';
        }
    // Two entries are compared in full, since a prefix and a length alone would miss a changed
    // word of the same length.
    EXPECT_EQ(CareerTexts[1],
              "You love spending on luxurious things. You will do well in professions that need you to be stable "
              "and methodical. Administrative jobs are the most suitable one for your kind of nature. You also "
              "make good diplomats and consultants. You save for the future and are careful with money.");
    EXPECT_EQ(LoveTexts[9],
              "Domestic life will have its share of problems mainly because of inability of household members to "
              "get along with each other. You may have to be away from your family for the sake of pursuing your "
              "career. You are very attached to your wife and children. You are dull in romance. You will make "
              "planned and disciplined parents.");
}

// The status for a Moon sign and Saturn's sign, with where Saturn stands
// counted from the Moon (12, 1, 2; 0 for none of the three).
struct StatusCase {
    // Used as the test's name by the lambda passed to the instantiation below.
    const char* name;
    const char* moon;
    const char* saturn;
    // True when StatusText should be PassingText, false for NotPassingText.
    bool passing;
    // Expected SadeSatiPosition result; checked only when the Saturn string is one of the twelve
    // names.
    int position;
};

class ComposeReadingStatus : public testing::TestWithParam<StatusCase> {};

TEST_P(ComposeReadingStatus, DecidesAndConsumesTheSaturnSign) {
    const StatusCase& c = GetParam();
    RashiReading r;
    // ComposeReading takes the Saturn sign by non-const reference, so a local string is passed and
    // inspected afterwards.
    std::string saturn = c.saturn;
    ComposeReading(r, c.moon, saturn);
    EXPECT_EQ(r.StatusText, c.passing ? PassingText : NotPassingText);
    // With a known Moon sign the string is emptied even when it named no sign, as in the empty and
    // "Cap" cases.
    EXPECT_TRUE(saturn.empty()) << "the Saturn sign is consumed";
    // Every case's Moon is one of the twelve names, so SignIndex returns a value to dereference.
    const auto m = *SignIndex(c.moon);
    // The empty string and "Cap" give no index, so those cases skip the position and English-name
    // checks.
    if (const auto s = SignIndex(c.saturn)) {
        // Kanya is index 5 and Simha 4, one sign before, which counts as 12; Mesha 0 with Meena 11
        // wraps around to give 12 as well.
        EXPECT_EQ(SadeSatiPosition(m, *s), c.position);
        EXPECT_EQ(r.SaturnSignEnglish, EnglishNames[static_cast<std::size_t>(*s)]);
    }
    // The interpretation depends on the Moon sign alone.
    EXPECT_EQ(r.InterpretationText, InterpretationTexts[static_cast<std::size_t>(m)]);
}

// source: the worked cases of the Sade Sati decision (first eight rows) and
// the worked edge cases beside them (two signs away on either side, no Saturn
// sign, an abbreviation is no sign name).
INSTANTIATE_TEST_SUITE_P(WorkedCases, ComposeReadingStatus,
                         testing::Values(StatusCase{"Kanya_Simha_Twelfth", "Kanya", "Simha", true, 12},
                                         StatusCase{"Kanya_Kanya_First", "Kanya", "Kanya", true, 1},
                                         StatusCase{"Kanya_Thula_Second", "Kanya", "Thula", true, 2},
                                         StatusCase{"Kanya_Kataka_Eleventh", "Kanya", "Kataka", false, 0},
                                         StatusCase{"Kanya_Vrishcika_Third", "Kanya", "Vrishcika", false, 0},
                                         StatusCase{"Mesha_Meena_TwelfthWraps", "Mesha", "Meena", true, 12},
                                         StatusCase{"Meena_Mesha_SecondWraps", "Meena", "Mesha", true, 2},
                                         StatusCase{"Meena_Makara_Eleventh", "Meena", "Makara", false, 0},
                                         StatusCase{"Mesha_Mithuna_TwoAfter", "Mesha", "Mithuna", false, 0},
                                         StatusCase{"Mesha_Kumbha_TwoBefore", "Mesha", "Kumbha", false, 0},
                                         StatusCase{"Mesha_NoSaturnSign", "Mesha", "", false, 0},
                                         StatusCase{"Mesha_AbbreviationIsNoName", "Mesha", "Cap", false, 0}),
                         [](const testing::TestParamInfo<StatusCase>& info) { return std::string(info.param.name); });

// Kumbha is index 10, so every table is read at 10; the named fields are spot checks and the
// SignFields loop covers the rest.
TEST(ComposeReading, CopiesEveryTableOfTheMoonSign) {
    RashiReading r;
    std::string saturn = "Makara";
    ComposeReading(r, "Kumbha", saturn);
    EXPECT_EQ(r.VedicName, "Kumbha");
    EXPECT_EQ(r.EnglishName, "Aquarius");
    EXPECT_EQ(r.Symbol, "The Water Carrier");
    EXPECT_EQ(r.LuckyNumbers, "2, 3, 7, 9");
    EXPECT_EQ(r.NotCompatibleWith, "Taurus, Virgo, Capricorn");
    EXPECT_EQ(r.Nature, NatureTexts[10]);
    // Each SignFields entry pairs a RashiReading member pointer with its table, so r.*(f.Field)
    // reads the member it names; a member left out of SignFields goes unchecked here.
    for (const SignField& f : SignFields) EXPECT_EQ(r.*(f.Field), (*f.Table)[10]) << f.Name;
    // The Saturn sign comes out as its English name: Makara becomes Capricorn.
    EXPECT_EQ(r.SaturnSignEnglish, "Capricorn");
}

// A Moon sign that is none of the twelve names leaves the reading, and the
// Saturn sign, as they were.
struct UnknownSignCase {
    const char* Name;
    const char* MoonSign;
};

class UnknownMoonSign : public testing::TestWithParam<UnknownSignCase> {};

TEST_P(UnknownMoonSign, KeepsThePreviousReading) {
    // A valid call first fills r, so the check can tell "left unchanged" apart from "left at its
    // defaults".
    RashiReading r;
    std::string saturn = "Simha";
    ComposeReading(r, "Kanya", saturn);
    // A whole copy; the comparison below relies on RashiReading's operator==.
    const RashiReading before = r;
    std::string s = "Mesha";
    ComposeReading(r, GetParam().MoonSign, s);
    EXPECT_EQ(r, before);
    // Unlike a known Moon sign, which empties the Saturn string, an unknown one leaves it as it
    // was passed.
    EXPECT_EQ(s, "Mesha") << "the Saturn sign is untouched";
}

// source: worked examples (lower case, a leading blank, the English name, an
// abbreviation); the empty name is a regression value (3642d4f, 2026-12-12).
// clang-format off
INSTANTIATE_TEST_SUITE_P(Names, UnknownMoonSign, testing::Values(
    UnknownSignCase{"LowerCase",    "mesha"},
    UnknownSignCase{"LeadingBlank", " Mesha"},
    UnknownSignCase{"EnglishName",  "Aries"},
    UnknownSignCase{"Abbreviation", "Ari"},
    UnknownSignCase{"Empty",        ""}),
    testsupport::RowName{});
// clang-format on

// source: worked example (the same Moon sign, passing or not, gives the same
// interpretation).
TEST(ComposeReading, InterpretationDoesNotDependOnTheStatus) {
    RashiReading passing, notPassing;
    std::string a = "Simha", b = "Makara";
    ComposeReading(passing, "Kanya", a);
    ComposeReading(notPassing, "Kanya", b);
    // Simha is twelfth from Kanya, so that reading passes; Makara, index 9, is four signs on from
    // Kanya, so that one does not; the statuses must differ for the interpretation check to mean
    // anything.
    EXPECT_NE(passing.StatusText, notPassing.StatusText);
    EXPECT_EQ(passing.InterpretationText, notPassing.InterpretationText);
}

TEST(ComposeReading, Remedies) {
    RashiReading r;
    std::string none;
    ComposeReading(r, "nothing", none);  // the remedies are written even then
    // The text opens with the warning line, then two CRLF pairs forming a blank line, then the
    // numbered list.
    EXPECT_TRUE(r.RemediesText.starts_with("Consult an astrologer before trying out the remedies.\r\n\r\n1. Wear"))
        << r.RemediesText;
    EXPECT_TRUE(r.RemediesText.ends_with("oil to a Brahman.")) << r.RemediesText;
    std::size_t breaks = 0;
    // Counts CRLF pairs, stepping 2 past each match; five in all, the two after the warning plus
    // three more.
    for (std::size_t p = 0; (p = r.RemediesText.find("\r\n", p)) != std::string::npos; p += 2) ++breaks;
    EXPECT_EQ(breaks, 5u);
    // No Moon sign matched, so no status is decided and StatusText stays empty.
    EXPECT_TRUE(r.StatusText.empty());
}

}  // namespace
}  // namespace reading
