// The ayanamsas offered for the Swiss Ephemeris: their values, and Saturn's
// sign changes under them, checked against the library asked directly.
#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>
#include <string>

#include "engine/SaturnTransits.hpp"
#include "support/RunInOwnProcess.hpp"

namespace {

struct AyanamsaCase {
    engine::AyanamsaChoice choice;
    int sweMode;
    // source: published values at J2000.0 (2000 January 1, 12h TT), to a
    // tenth of a degree.
    double publishedDegrees;
};

// The published figures are rounded and the modes differ in their epochs by
// a little; a tenth of a degree tells one ayanamsa from another.
constexpr double PublishedDegrees = 0.1;
// The program's figure and the library's, asked directly, agree to the bit
// of arithmetic between them.
constexpr double SameDegrees = 1e-9;

class AyanamsaValues : public testing::TestWithParam<AyanamsaCase> {};

// The library's sidereal mode belongs to the whole process: each row asks
// it directly in a process of its own.
TEST_P(AyanamsaValues, AtJ2000) {
    const AyanamsaCase& c = GetParam();
    testsupport::RunInOwnProcess([&] {
        engine::PreciseEphemeris ephemeris(engine::PreciseEphemeris::DefaultDataFolder(), c.choice);
        const auto found = ephemeris.AyanamsaValue(2451545.0);
        ASSERT_TRUE(found) << found.Reason();
        const double value = *found;
        EXPECT_NEAR(value, c.publishedDegrees, PublishedDegrees);
        swe_set_sid_mode(c.sweMode, 0, 0);
        double direct = 0;
        char error[AS_MAXCH] = "";
        swe_get_ayanamsa_ex_ut(2451545.0, SEFLG_SWIEPH, &direct, error);
        EXPECT_NEAR(value, direct, SameDegrees) << "the library asked directly";
    });
}

INSTANTIATE_TEST_SUITE_P(
    Offered, AyanamsaValues,
    testing::Values(AyanamsaCase{engine::AyanamsaChoice::Lahiri, SE_SIDM_LAHIRI, 23.86},
                    AyanamsaCase{engine::AyanamsaChoice::Raman, SE_SIDM_RAMAN, 22.41},
                    AyanamsaCase{engine::AyanamsaChoice::Krishnamurti, SE_SIDM_KRISHNAMURTI, 23.76},
                    AyanamsaCase{engine::AyanamsaChoice::TrueChitrapaksha, SE_SIDM_TRUE_CITRA, 23.84},
                    AyanamsaCase{engine::AyanamsaChoice::Yukteshwar, SE_SIDM_YUKTESHWAR, 22.48},
                    AyanamsaCase{engine::AyanamsaChoice::FaganBradley, SE_SIDM_FAGAN_BRADLEY, 24.74}),
    [](const testing::TestParamInfo<AyanamsaCase>& info) {
        std::string name(engine::AyanamsaOf(info.param.choice).Key);
        std::erase(name, '-');
        return name;
    });

// Saturn's entry into Makara around 2020 moves with the ayanamsa: each found
// moment has Saturn in Dhanush an hour before and in Makara an hour after,
// by the library asked directly in that mode.
// source: the library asked directly (the Swiss Ephemeris, swe_calc_ut in
// the row's sidereal mode); the Lahiri moment is the program's own.
struct IngressCase {
    const char* name;
    engine::AyanamsaChoice choice;
    int sweMode;
};

class IngressUnderAyanamsa : public testing::TestWithParam<IngressCase> {};

int DirectSaturnSign(int sweMode, double jdUt) {
    swe_set_sid_mode(sweMode, 0, 0);
    double values[6] = {};
    char error[AS_MAXCH] = "";
    swe_calc_ut(jdUt, SE_SATURN, SEFLG_SWIEPH | SEFLG_SIDEREAL, values, error);
    return static_cast<int>(values[0] / 30);
}

TEST_P(IngressUnderAyanamsa, SaturnEntersMakara) {
    const IngressCase& c = GetParam();
    testsupport::RunInOwnProcess([&] {
        engine::PreciseEphemeris ephemeris(engine::PreciseEphemeris::DefaultDataFolder(), c.choice);
        engine::PreciseEphemeris lahiri;
        const double from = engine::JulianDayUt(2019, 1, 1, 0), to = engine::JulianDayUt(2021, 1, 1, 0);
        const auto ingresses = *engine::SaturnIngresses(ephemeris, from, to);
        const auto lahiriIngresses = *engine::SaturnIngresses(lahiri, from, to);
        ASSERT_EQ(ingresses.size(), 1u);
        ASSERT_EQ(lahiriIngresses.size(), 1u);
        EXPECT_EQ(ingresses[0].To, 9);
        const double hour = 1.0 / 24;
        EXPECT_EQ(DirectSaturnSign(c.sweMode, ingresses[0].JdUt - hour), 8) << c.name;
        EXPECT_EQ(DirectSaturnSign(c.sweMode, ingresses[0].JdUt + hour), 9) << c.name;
        // Not the Lahiri moment: the choice took effect.
        EXPECT_GT(std::fabs(ingresses[0].JdUt - lahiriIngresses[0].JdUt), 1.0) << c.name;
    });
}

INSTANTIATE_TEST_SUITE_P(NonDefault, IngressUnderAyanamsa,
                         testing::Values(IngressCase{"Raman", engine::AyanamsaChoice::Raman, SE_SIDM_RAMAN},
                                         IngressCase{"FaganBradley", engine::AyanamsaChoice::FaganBradley,
                                                     SE_SIDM_FAGAN_BRADLEY}),
                         [](const testing::TestParamInfo<IngressCase>& info) { return std::string(info.param.name); });

}  // namespace
