// The atlas's search order on the built-in place list.

#include <gtest/gtest.h>

#include <algorithm>

#include "atlas/Atlas.hpp"
#include "atlas/Fold.hpp"
#include "support/RowName.hpp"

namespace {

// Gives every test the same loaded atlas; a load failure throws with the atlas's own reason, so
// the test fails with that message instead of dereferencing an empty result.
const atlas::Atlas& BuiltIn() {
    // The function-local static is built on the first call only, so decompression runs once per
    // test binary; if the lambda throws, the next call tries again.
    static const atlas::Atlas a = [] {
        auto loaded = atlas::Atlas::BuiltIn();
        if (!loaded) throw std::runtime_error(loaded.Reason());
        return std::move(*loaded);
    }();
    return a;
}

TEST(Atlas, BuiltInListHoldsTownsOfFiveThousandAndStateSeats) {
    // These are lower bounds, not exact counts, so a rebuilt list that adds places still passes.
    EXPECT_GT(BuiltIn().PlaceCount(), 50000u);
    EXPECT_GT(BuiltIn().PlaceCountIn("IN"), 3000u);
}

TEST(Atlas, DamagedDataIsRefusedWithItsReason) {
    // These bytes are not valid compressed data, so FromCompressed must report failure through its
    // result.
    const unsigned char junk[] = {1, 2, 3, 4, 5};
    const auto read = atlas::Atlas::FromCompressed(junk);
    EXPECT_FALSE(read);
    // The reason is compared word for word, so rewording it breaks this test.
    EXPECT_EQ(read.Reason(), "the compressed place list is damaged");
}

// One FoldName row: Name labels the row, Text is the input and Folded is the expected search form.
struct FoldCase {
    const char* Name;
    const char* Text;
    const char* Folded;
};
class Fold : public testing::TestWithParam<FoldCase> {};
// The rows expect accents dropped, hyphens and runs of blanks turned into single spaces, and text
// in another script returned as it stands.
TEST_P(Fold, GivesTheSearchForm) { EXPECT_EQ(atlas::FoldName(GetParam().Text), GetParam().Folded); }
// source: regression values (43b68c3, 2026-12-12).
INSTANTIATE_TEST_SUITE_P(Names, Fold,
                         testing::Values(FoldCase{"Accents", "São Paulo", "sao paulo"},
                                         FoldCase{"Apostrophe", "St. John's", "st johns"},
                                         FoldCase{"Hyphen", "Winston-Salem", "winston salem"},
                                         FoldCase{"SharpS", "Gießen", "giesen"},
                                         FoldCase{"LatinExtended", "Łódź", "lodz"},
                                         FoldCase{"Blanks", "  Rio   de Janeiro ", "rio de janeiro"},
                                         FoldCase{"OtherScript", "Мумбаи", "Мумбаи"}),
                         testsupport::RowName{});

// The name, region, country code and zone that the top match must carry.
struct SearchCase {
    const char* Name;
    const char* Query;
    const char* FirstName;
    const char* FirstAdmin;
    const char* FirstCountry;
    const char* Zone;
};
class Search : public testing::TestWithParam<SearchCase> {};
// Asks for 20 matches but checks only the first, so the rows pin the ranking, not the whole list.
TEST_P(Search, PutsTheExpectedPlaceFirst) {
    const auto& c = GetParam();
    const auto found = BuiltIn().Search(c.Query, 20);
    ASSERT_FALSE(found.empty()) << c.Query;
    EXPECT_EQ(found[0].Name, c.FirstName) << c.Query;
    EXPECT_EQ(found[0].Admin, c.FirstAdmin) << c.Query;
    EXPECT_EQ(found[0].CountryCode, c.FirstCountry) << c.Query;
    EXPECT_EQ(found[0].ZoneId, c.Zone) << c.Query;
}
// source: the GeoNames place list built into the atlas (names, regions,
// zones); the order of the matches is a regression value (43b68c3,
// 2026-12-12).
// clang-format off
INSTANTIATE_TEST_SUITE_P(Order, Search, testing::Values(
    SearchCase{"OldNameBombay",        "Bombay",            "Mumbai",    "Maharashtra",   "IN", "Asia/Kolkata"},
    SearchCase{"OldNameMadras",        "Madras",            "Chennai",   "Tamil Nadu",    "IN", "Asia/Kolkata"},
    SearchCase{"OldNameBenares",       "Benares",           "Varanasi",  "Uttar Pradesh", "IN", "Asia/Kolkata"},
    SearchCase{"OldNameCalcutta",      "calcutta",          "Kolkata",   "West Bengal",   "IN", "Asia/Kolkata"},
    SearchCase{"AccentsOptional",      "Sao Paulo",         "São Paulo", "São Paulo",     "BR", "America/Sao_Paulo"},
    SearchCase{"PrefixByPopulation",   "Varan",             "Varanasi",  "Uttar Pradesh", "IN", "Asia/Kolkata"},
    SearchCase{"CountryCodeNarrows",   "Varanasi, IN",      "Varanasi",  "Uttar Pradesh", "IN", "Asia/Kolkata"},
    SearchCase{"LargestOfAName",       "Portland",          "Portland",  "Oregon",        "US", "America/Los_Angeles"},
    SearchCase{"StateNameNarrows",     "Portland, Maine",   "Portland",  "Maine",         "US", "America/New_York"},
    SearchCase{"StateCodeNarrows",     "Portland, ME",      "Portland",  "Maine",         "US", "America/New_York"},
    SearchCase{"CountryNameNarrows",   "Portland, Austral", "Portland",  "Victoria",      "AU", "Australia/Melbourne"},
    SearchCase{"WholeNameBeforeOld",   "Falmouth",          "Falmouth",  "England",       "GB", "Europe/London"},
    SearchCase{"PunctuationIgnored",   "sao-paulo",         "São Paulo", "São Paulo",     "BR", "America/Sao_Paulo"}),
    testsupport::RowName{});
// clang-format on

TEST(Atlas, StartOfANameComesBeforeALaterWord) {
    // "Paulo" starts the name of Paulo Afonso and a later word of São Paulo,
    // a city sixty times larger.
    const auto found = BuiltIn().Search("paulo", 50);
    // Gives the index of the first match with exactly that name, or found.size() when none has it.
    const auto at = [&](std::string_view name) {
        return std::find_if(found.begin(), found.end(), [&](const auto& p) { return p.Name == name; }) - found.begin();
    };
    // Guards the indexing below, because at() equals found.size() for a missing name.
    ASSERT_LT(at("São Paulo"), static_cast<long>(found.size()));
    EXPECT_LT(at("Paulo Afonso"), at("São Paulo"));
    EXPECT_EQ(found[static_cast<std::size_t>(at("Paulo Afonso"))].Match, atlas::MatchKind::NameStart);
    EXPECT_EQ(found[static_cast<std::size_t>(at("São Paulo"))].Match, atlas::MatchKind::WordStart);
}

TEST(Atlas, AnOldNameSaysWhichNameMatched) {
    // A limit of 1 keeps only the top match, which must be Mumbai, reached through its old name.
    const auto found = BuiltIn().Search("Bombay", 1);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].Match, atlas::MatchKind::WholeOtherName);
    EXPECT_EQ(found[0].MatchedName, "Bombay");
    // The title spells out the country, so the code IN becomes India.
    EXPECT_EQ(found[0].Title(), "Mumbai, Maharashtra, India");
}

TEST(Atlas, KeepsTheLimitAndFindsNothingForNothing) {
    // "s" matches far more than 20 places, so a size of exactly 20 shows the cap.
    EXPECT_EQ(BuiltIn().Search("s", 20).size(), 20u);
    EXPECT_TRUE(BuiltIn().Search("", 20).empty());
    // A query made only of qualifiers has no name to search, so it finds nothing.
    EXPECT_TRUE(BuiltIn().Search(" , IN", 20).empty());
    EXPECT_TRUE(BuiltIn().Search("Qqqqzzzz", 20).empty());
    // An unknown qualifier empties the result rather than being ignored.
    EXPECT_TRUE(BuiltIn().Search("Varanasi, Atlantis", 20).empty());
}

// Every qualifier must hold at once; the loop passes trivially on an empty result.
TEST(Atlas, EveryQualifierMustHold) {
    for (const auto& p : BuiltIn().Search("Portland, OR, US", 20)) {
        EXPECT_EQ(p.CountryCode, "US");
        EXPECT_EQ(p.Admin, "Oregon");
    }
}

}  // namespace
