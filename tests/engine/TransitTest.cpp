// Saturn's sign changes on the precise ephemeris, and the timeline made of
// them.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/SaturnTransits.hpp"
#include "reading/SignTables.hpp"
#include "reading/Timeline.hpp"
#include "support/RowName.hpp"
#include "support/RunInOwnProcess.hpp"

namespace {

// How close to the boundary the ephemeris must be at a found moment:
// Saturn moves at most 0.13 degrees a day, so a minute of time is under
// a tenth of an arc second; near a station it moves far less.
constexpr double BoundaryArcSeconds = 1.0;
// Reference dates from published sidereal (Lahiri) ephemerides are given to
// the day or the hour; the ayanamsa variants they use differ by minutes.
constexpr double ReferenceDays = 0.5;

double Jd(int y, int m, int d, double hours) { return engine::JulianDayUt(y, m, d, hours); }

double ArcSecondsFromBoundary(double longitude) {
    const double within = std::fmod(longitude, 30.0);
    return std::min(within, 30 - within) * 3600;
}

class Transits : public ::testing::Test {
protected:
    engine::PreciseEphemeris ephemeris;
};

TEST_F(Transits, UsesTheDataFiles) {
    (void)ephemeris.Sidereal(engine::PreciseBody::Saturn, Jd(2000, 1, 1, 12));
    EXPECT_TRUE(ephemeris.UsingDataFiles()) << "install swe-standard-data";
    EXPECT_EQ(ephemeris.Description(), "Swiss Ephemeris, Lahiri ayanamsa");
}

// A moment far outside every theory the library has: no position, and the
// library's reason instead of a silent zero (which would read as Mesha).
TEST_F(Transits, AFailedPositionSaysWhy) {
    engine::PreciseEphemeris far;
    const auto result = far.Sidereal(engine::PreciseBody::Saturn, 1e9);
    ASSERT_FALSE(result);
    EXPECT_FALSE(result.Reason().empty());
    const auto search = engine::SaturnIngresses(far, 1e9, 1e9 + 400);
    ASSERT_FALSE(search) << "the search stops at the first failed position";
    EXPECT_EQ(search.Reason(), result.Reason());
    EXPECT_FALSE(reading::BuildTimeline(far, 3, 1e9, 1e9 + 400));

    const auto fine = ephemeris.Sidereal(engine::PreciseBody::Saturn, Jd(2000, 1, 1, 12));
    ASSERT_TRUE(fine) << fine.Reason();
    EXPECT_TRUE(fine.Reason().empty());
}

TEST_F(Transits, EachFoundMomentSitsOnABoundaryBetweenTwoSigns) {
    const auto ingresses = *engine::SaturnIngresses(ephemeris, Jd(1990, 1, 1, 0), Jd(2060, 1, 1, 0));
    ASSERT_GT(ingresses.size(), 25u);
    double previous = 0;
    for (const auto& i : ingresses) {
        const auto at = *ephemeris.Sidereal(engine::PreciseBody::Saturn, i.JdUt);
        EXPECT_LT(ArcSecondsFromBoundary(at.Longitude), BoundaryArcSeconds) << reading::UtcText(i.JdUt);
        EXPECT_EQ(*engine::SaturnSign(ephemeris, i.JdUt - engine::IngressPrecisionDays), i.From)
            << reading::UtcText(i.JdUt);
        EXPECT_EQ(*engine::SaturnSign(ephemeris, i.JdUt + engine::IngressPrecisionDays), i.To)
            << reading::UtcText(i.JdUt);
        EXPECT_TRUE(i.To == (i.From + 1) % 12 || i.To == (i.From + 11) % 12);
        EXPECT_EQ(i.Status, engine::SolverStatus::Converged) << reading::UtcText(i.JdUt);
        EXPECT_GT(i.JdUt, previous);
        previous = i.JdUt;
    }
}

// One computation's list of sign changes held against the list published for
// those years, so a loop over one table rather than a row each.
// source: independent reference, the dates of Saturn's sidereal (Lahiri)
// ingresses as Indian almanacs publish them (24 January 2020 at 09:56 IST);
// the hours of the other rows are regression values (48c5865, 2026-12-12),
// within the half-day tolerance.
TEST_F(Transits, WellKnownSiderealIngresses) {
    struct Case {
        const char* name;
        double jd;
        int from, to;
    };
    const Case cases[] = {
        {"into Makara, 24 January 2020 (09:56 IST)", Jd(2020, 1, 24, 4.43), 8, 9},
        {"into Kumbha, 29 April 2022", Jd(2022, 4, 29, 2.4), 9, 10},
        {"back to Makara, 12 July 2022", Jd(2022, 7, 12, 9.3), 10, 9},
        {"into Kumbha again, 17 January 2023", Jd(2023, 1, 17, 12.6), 9, 10},
        {"into Meena, 29 March 2025", Jd(2025, 3, 29, 16.3), 10, 11},
    };
    const auto ingresses = *engine::SaturnIngresses(ephemeris, Jd(2019, 1, 1, 0), Jd(2026, 1, 1, 0));
    ASSERT_EQ(ingresses.size(), std::size(cases));
    for (std::size_t k = 0; k < ingresses.size(); ++k) {
        EXPECT_NEAR(ingresses[k].JdUt, cases[k].jd, ReferenceDays)
            << cases[k].name << ": expected " << reading::UtcText(cases[k].jd) << ", got "
            << reading::UtcText(ingresses[k].JdUt);
        EXPECT_EQ(ingresses[k].From, cases[k].from) << cases[k].name;
        EXPECT_EQ(ingresses[k].To, cases[k].to) << cases[k].name;
    }
}

// Each Moon sign's timeline over a hundred years from a 1980 birth, checked
// against the rules of its stretches (no reference values).
class TimelineOfEachMoonSign : public testing::TestWithParam<int> {
protected:
    engine::PreciseEphemeris ephemeris;
};

TEST_P(TimelineOfEachMoonSign, StretchesAreConsistent) {
    const double birth = Jd(1980, 5, 5, 6);
    const int moon = GetParam();
    const reading::Timeline t = *reading::BuildTimeline(ephemeris, moon, birth, birth + 100 * 365.25);
    ASSERT_GE(t.Periods.size(), 3u) << moon;
    for (const auto& i : t.Ingresses) {
        EXPECT_GE(i.JdUt, t.Start) << reading::UtcText(i.JdUt);
        EXPECT_LE(i.JdUt, t.End) << reading::UtcText(i.JdUt);
    }
    for (std::size_t k = 0; k < t.Periods.size(); ++k) {
        const auto& p = t.Periods[k];
        SCOPED_TRACE("period from " + reading::UtcText(p.Start));
        if (k > 0) {
            EXPECT_GT(p.Start, t.Periods[k - 1].End + 15 * 365.25) << "periods some twenty years apart";
        }
        EXPECT_GT(p.End - p.Start, 6.5 * 365.25);
        EXPECT_LT(p.End - p.Start, 9 * 365.25);
        ASSERT_FALSE(p.Phases.empty());
        EXPECT_EQ(p.Phases.front().Phase, reading::Phase::Rising) << "begins in the twelfth sign";
        EXPECT_EQ(p.Phases.back().Phase, reading::Phase::Setting) << "ends leaving the second";
        EXPECT_EQ(p.Phases.front().Start, p.Start);
        EXPECT_EQ(p.Phases.back().End, p.End);
        for (std::size_t j = 1; j < p.Phases.size(); ++j) {
            const auto& a = p.Phases[j - 1];
            const auto& b = p.Phases[j];
            EXPECT_LE(a.End, b.Start) << "no overlaps";
            // Touching phases change sign by one; a gap is a dip out of
            // the three signs, which comes back to the same one.
            if (a.End == b.Start) EXPECT_NE(a.Sign, b.Sign);
            else EXPECT_EQ(a.Sign, b.Sign);
            EXPECT_LT(b.Start - a.End, 365.25);
        }
        for (const auto& ph : p.Phases) {
            const int away = ((ph.Sign - moon) % 12 + 12) % 12;
            EXPECT_EQ(ph.Phase, away == 11  ? reading::Phase::Rising
                                : away == 0 ? reading::Phase::Peak
                                            : reading::Phase::Setting);
        }
    }
    for (const auto& d : t.Dhaiya) {
        SCOPED_TRACE("Dhaiya from " + reading::UtcText(d.Start));
        const int away = ((d.Sign - moon) % 12 + 12) % 12;
        EXPECT_EQ(away, d.Kind == reading::DhaiyaKind::Kantaka ? 3 : 7);
        EXPECT_GT(d.End - d.Start, 1.5 * 365.25);
    }
}

INSTANTIATE_TEST_SUITE_P(MoonSigns, TimelineOfEachMoonSign, testing::Range(0, 12),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(reading::VedicNames[static_cast<std::size_t>(info.param)]);
                         });

TEST_F(Transits, RetrogradeReturnsShowAsTwoStretches) {
    // Kumbha Moon: Saturn entered Makara (Rising) in 2020 and Kumbha (Peak)
    // in April 2022, went back to Makara in July 2022 and on into Kumbha in
    // January 2023; it entered Meena (Setting) in 2025, steps into Mesha in
    // June 2027, back into Meena in October, and leaves it in 2028.
    const reading::Timeline t = *reading::BuildTimeline(ephemeris, 10, Jd(2000, 1, 1, 0), Jd(2030, 1, 1, 0));
    const auto it =
        std::find_if(t.Periods.begin(), t.Periods.end(), [](const auto& p) { return p.Start > Jd(2019, 1, 1, 0); });
    ASSERT_NE(it, t.Periods.end());
    std::vector<reading::Phase> phases;
    for (const auto& ph : it->Phases) phases.push_back(ph.Phase);
    using enum reading::Phase;
    EXPECT_EQ(phases, (std::vector{Rising, Peak, Rising, Peak, Setting, Setting}));
    EXPECT_NEAR(it->Start, Jd(2020, 1, 24, 4.43), ReferenceDays);
    // source: independent reference, almanacs: Saturn leaves Meena for good
    // in February 2028, ending this Sade Sati.
    EXPECT_NEAR(it->End, Jd(2028, 2, 23, 12), 1.0) << reading::UtcText(it->End);
    const auto at = reading::Locate(t, Jd(2022, 5, 15, 0));
    ASSERT_NE(at.CurrentPhase, nullptr);
    EXPECT_EQ(at.CurrentPhase->Phase, Peak);
    // In the dip into Mesha the period goes on without a phase.
    const auto dip = reading::Locate(t, Jd(2027, 8, 1, 0));
    EXPECT_EQ(dip.Period, &*it);
    EXPECT_EQ(dip.CurrentPhase, nullptr);
}

TEST(TimelineDates, LocalAndUniversalTexts) {
    const double jd = Jd(2020, 1, 24, 4.5);
    EXPECT_EQ(reading::UtcText(jd), "2020-01-24T04:30:00Z");
    EXPECT_EQ(reading::LocalDateText(jd, -330), "2020-01-24 10:00");  // India, 5:30 East
    EXPECT_EQ(reading::LocalDateText(jd, 300), "2020-01-23 23:30");   // 5 hours West
}

// The library's data folder belongs to the whole process: the check runs in
// a process of its own.
TEST(PreciseEphemeris, FallsBackWithoutItsFilesAndSaysSo) {
    testsupport::RunInOwnProcess([] {
        engine::PreciseEphemeris missing("/nonexistent-ephemeris-folder");
        const auto saturn = missing.Sidereal(engine::PreciseBody::Saturn, Jd(2020, 1, 24, 4.5));
        ASSERT_TRUE(saturn) << saturn.Reason();
        EXPECT_FALSE(missing.UsingDataFiles());
        // source: regression value (48c5865, 2026-12-12); the data files give 270.0 too.
        EXPECT_NEAR(saturn->Longitude, 270.0, 0.01) << "the built-in theory is close";
        EXPECT_NE(missing.Description().find("built-in theory"), std::string::npos) << missing.Description();
        engine::PreciseEphemeris restored;  // a default one takes the data folder again
        (void)restored.Sidereal(engine::PreciseBody::Saturn, Jd(2020, 1, 24, 4.5));
        EXPECT_TRUE(restored.UsingDataFiles());
    });
}

// An ephemeris file that is there but cannot be read: the built-in theory
// answers, never a zero (Mesha), and the description names the file and
// why. Each row damages the planets' file for 1800-2400 in a folder of its
// own, in a process of its own (the data folder belongs to the process).
struct DamagedFile {
    const char* Name;
    std::function<void(const std::filesystem::path&)> Damage;
};

class DamagedEphemerisFile : public testing::TestWithParam<DamagedFile> {};

TEST_P(DamagedEphemerisFile, TheBuiltInTheoryAnswersAndTheFileIsNamed) {
    testsupport::RunInOwnProcess([&] {
        // A folder of the test's own, made fresh (never one someone left there).
        std::string made = (std::filesystem::temp_directory_path() / "sadesati-ephe-XXXXXX").string();
        ASSERT_NE(::mkdtemp(made.data()), nullptr);
        const std::filesystem::path folder = made;
        const std::filesystem::path file = folder / "sepl_18.se1";
        GetParam().Damage(file);
        {
            engine::PreciseEphemeris damaged(folder.string());
            const auto saturn = damaged.Sidereal(engine::PreciseBody::Saturn, Jd(2020, 1, 24, 4.5));
            ASSERT_TRUE(saturn) << saturn.Reason();
            // source: regression value (48c5865, 2026-12-12) of the built-in theory, as above.
            EXPECT_NEAR(saturn->Longitude, 270.0, 0.01);
            EXPECT_FALSE(damaged.UsingDataFiles());
            EXPECT_NE(damaged.FileFault().find(file.string()), std::string::npos) << damaged.FileFault();
            EXPECT_NE(damaged.Description().find("built-in theory"), std::string::npos) << damaged.Description();
            EXPECT_NE(damaged.Description().find(file.string()), std::string::npos) << damaged.Description();
            const auto ingresses = engine::SaturnIngresses(damaged, Jd(2019, 1, 1, 0), Jd(2021, 1, 1, 0));
            ASSERT_TRUE(ingresses) << ingresses.Reason();
            ASSERT_EQ(ingresses->size(), 1u);
            EXPECT_EQ((*ingresses)[0].To, 9) << "into Makara, as by the files";
        }
        std::filesystem::remove_all(folder);
    });
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string StartOfTheRealFile(std::size_t bytes) {
    std::ifstream in(engine::PreciseEphemeris::DefaultDataFolder() + "/sepl_18.se1", std::ios::binary);
    std::string text(bytes, '\0');
    in.read(text.data(), static_cast<std::streamsize>(bytes));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedEphemerisFile,
    testing::Values(
        DamagedFile{"Empty", [](const std::filesystem::path& f) { WriteBytes(f, ""); }},
        DamagedFile{"CutShort", [](const std::filesystem::path& f) { WriteBytes(f, StartOfTheRealFile(1000)); }},
        DamagedFile{"Overwritten", [](const std::filesystem::path& f) { WriteBytes(f, std::string(200000, '\x5a')); }},
        DamagedFile{"AFolder", [](const std::filesystem::path& f) { std::filesystem::create_directory(f); }},
        // Neither may be opened at all: a pipe blocks whoever reads it, a
        // device never ends.
        DamagedFile{"APipe", [](const std::filesystem::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
        DamagedFile{"ADevice",
                    [](const std::filesystem::path& f) { std::filesystem::create_symlink("/dev/zero", f); }}),
    testsupport::RowName{});

}  // namespace

namespace {

TEST(TimelineTable, OneOrderOfTimeWithRetrogradeReturnsAndTheStayInForce) {
    // A Kataka Moon over 1992-2092, looked at on 1 July 2005, in the Peak
    // phase between two retrograde returns into Mithuna.
    engine::PreciseEphemeris ephemeris;
    const double now = engine::JulianDayUt(2005, 7, 1, 0);
    const reading::Timeline t =
        *reading::BuildTimeline(ephemeris, 3, engine::JulianDayUt(1992, 4, 12, 0), engine::JulianDayUt(2092, 4, 12, 0));
    const std::vector<reading::TableRow> rows = reading::TableRows(t, now);
    ASSERT_FALSE(rows.empty());
    double lastBlockStart = -1;
    int inForce = 0, returns = 0;
    for (const auto& r : rows) {
        SCOPED_TRACE("row from " + reading::UtcText(r.Start));
        if (r.WholePeriod || r.Dhaiya) {
            EXPECT_GE(r.Start, lastBlockStart) << "blocks in order of time";
            lastBlockStart = r.Start;
        }
        inForce += r.InForce;
        returns += r.RetrogradeReturn;
        if (r.InForce) {
            EXPECT_EQ(r.Phase, reading::Phase::Peak);
            EXPECT_TRUE(now >= r.Start && now < r.End);
        }
    }
    EXPECT_EQ(inForce, 1);
    EXPECT_GT(returns, 0) << "a Rising row after a Peak row is marked";
    EXPECT_TRUE(rows.front().Dhaiya.has_value()) << "born in the Ashtama Dhaiya";
}

}  // namespace
