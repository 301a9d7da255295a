// A reading's facts and the sentences told about them: the dates say whose
// Moon and whose Saturn they are for, a sign change found only roughly is
// told, and a reading opened without details is computed again as it was.
#include <gtest/gtest.h>

#include "app/SavedReading.hpp"
#include "app/Session.hpp"
#include "engine/PreciseEphemeris.hpp"
#include "fakes/FakeCalculationView.hpp"
#include "fakes/Panels.hpp"
#include "wording/Reading.hpp"
#include "wording/Say.hpp"

namespace {

// Born in Varanasi on 11 March 1990 at 22:30, the Moon at the edge of Simha:
// Simha by the classic theory, Kanya by the Swiss Ephemeris.
class ClassicMoonAgainstPrecise : public testing::Test {
protected:
    void SetUp() override {
        const fakes::Place varanasi{"-5", "-30", "83", "1", true, "25", "19", false};
        view.Panels[0] = fakes::PanelOf({3, 11, 1990, 22, 30}, varanasi);
        view.Panels[1] = fakes::PanelOf({12, 13, 2026, 10, 0}, varanasi);
        ASSERT_TRUE(session.RunCalculation(view));
    }
    app::Session session;
    fakes::FakeCalculationView view;
};

TEST_F(ClassicMoonAgainstPrecise, EachSetOfDatesSaysWhoseMoonItIsFor) {
    const app::ReadingFacts& f = session.Reading();
    ASSERT_EQ(f.MoonSign, "Simha");
    ASSERT_TRUE(f.Disagreement.has_value());
    EXPECT_EQ(f.Disagreement->PreciseMoon, "Kanya");
    EXPECT_FALSE(f.TimelineMoonIsPrecise);
    // source: independent reference, almanacs: Saturn enters sidereal Kataka
    // (the Rising phase of a Simha Moon) in July 2034 and Simha (a Kanya
    // Moon's) in August 2036; the days are regression values (a8d61b1).
    EXPECT_EQ(app::SignName(f.Today.MoonSign), "Simha");
    ASSERT_TRUE(f.Today.NextStart.has_value());
    EXPECT_EQ(f.Today.NextStart->Day, "2034-07-13");
    ASSERT_TRUE(f.Disagreement->PreciseMoonDates.has_value());
    EXPECT_EQ(app::SignName(f.Disagreement->PreciseMoonDates->MoonSign), "Kanya");
    ASSERT_TRUE(f.Disagreement->PreciseMoonDates->NextStart.has_value());
    EXPECT_EQ(f.Disagreement->PreciseMoonDates->NextStart->Day, "2036-08-27");

    EXPECT_TRUE(wording::SourcedPosition(f).starts_with(
        "For the classic theory's Simha Moon, with Saturn by the Swiss Ephemeris: You are not in Sade Sati"))
        << wording::SourcedPosition(f);
    EXPECT_NE(wording::DisagreementNote(f)->find(
                  "With the Swiss Ephemeris' Kanya Moon: You are not in Sade Sati; the next Sade Sati begins on "
                  "2036-08-27."),
              std::string::npos)
        << *wording::DisagreementNote(f);
    for (const std::string& line : wording::KeyFacts(f))
        EXPECT_EQ(line.find("By the Swiss Ephemeris:"), std::string::npos) << line;
}

TEST_F(ClassicMoonAgainstPrecise, WithThePreciseEphemerisBothAreTheSwissEphemeris) {
    session.Settings.Ephemeris = engine::Ephemeris::Precise;
    ASSERT_TRUE(session.RunCalculation(view));
    const app::ReadingFacts& f = session.Reading();
    EXPECT_EQ(f.MoonSign, "Kanya");
    EXPECT_FALSE(f.Disagreement.has_value());
    EXPECT_TRUE(f.TimelineMoonIsPrecise);
    EXPECT_TRUE(wording::SourcedPosition(f).starts_with("By the Swiss Ephemeris: ")) << wording::SourcedPosition(f);
    EXPECT_EQ(f.Today.NextStart->Day, "2036-08-27");
}

// A sign change whose search ran out of rounds reaches the timeline as a
// sentence and as data, on the reading's clock.
TEST(UncertainSignChange, IsToldWithItsDate) {
    const double jd = engine::JulianDayUt(2028, 2, 23, 12);
    const std::vector<reading::SignStretch> stretches{
        {10, jd - 4000, jd - 900}, {11, jd - 900, jd}, {0, jd, jd + 4000}};
    std::vector<engine::SaturnIngress> ingresses{{jd - 900, 10, 11, engine::SolverStatus::Converged},
                                                 {jd, 11, 0, engine::SolverStatus::NoConvergence}};
    const reading::Timeline t = reading::ComposeTimeline(11, jd - 3000, jd + 3000, stretches, ingresses);
    const app::ShownClock clock{"", -330};  // India, 5:30 East
    const auto dates = app::UncertainChanges(t, clock);
    ASSERT_EQ(dates.size(), 1u);
    EXPECT_EQ(dates[0].Day, "2028-02-23");

    app::ReadingFacts f;
    f.SaturnEphemeris = "Swiss Ephemeris, Lahiri ayanamsa";
    f.Clock = clock;
    f.UncertainIngresses = dates;
    EXPECT_EQ(wording::DatesSource(f),
              "Dates from the Swiss Ephemeris, Lahiri ayanamsa, in the current day's time zone. Saturn's change of "
              "sign on 2028-02-23 could not be found to the minute: that date may be a day out.");
}

// A saved reading without details, computed again by the precise
// ephemeris: its Moon sign, its note and the clock of its dates stay.
TEST(OpenedWithoutDetails, RecalculatesAsItWasOpened) {
    app::Session session;
    const std::string damaged = app::SavedReadingContent("Makara") + "SadeSati-Details=2\r\n";
    ASSERT_TRUE(session.OpenSavedReading(damaged, app::UtcMoment{2025, 3, 31, 6, 30}, -330));
    ASSERT_EQ(session.Reading().DetailsNote, app::DetailsProblem::Unreadable);
    EXPECT_EQ(session.Reading().SaturnSign, "Kumbha") << "the classic theory, two days behind the files";

    session.Settings.Ephemeris = engine::Ephemeris::Precise;
    ASSERT_TRUE(session.Recalculate(app::UtcMoment{2025, 3, 31, 6, 30}));
    const app::ReadingFacts& f = session.Reading();
    EXPECT_FALSE(f.HasDetails);
    EXPECT_EQ(f.MoonSign, "Makara");
    EXPECT_EQ(f.SaturnSign, "Meena") << "Saturn entered Meena on 29 March 2025";
    EXPECT_EQ(f.Settings.Ephemeris, engine::Ephemeris::Precise);
    EXPECT_EQ(f.DetailsNote, app::DetailsProblem::Unreadable);
    EXPECT_EQ(f.Clock.ZoneMinutes, -330) << "the dates stay on the zone the file was opened in";
    EXPECT_EQ(wording::DetailsNote(f), "The birth details in this file could not be read.");
}

// Every sentence fills its placeholders in turn, once; an argument that
// itself looks like a placeholder is not filled again.
TEST(Say, FillsEachPlaceholderOnce) {
    EXPECT_EQ(wording::Say(wording::Id::DateRange, {"2020-01-24", "2028-02-23"}), "2020-01-24 to 2028-02-23");
    EXPECT_EQ(wording::Say(wording::Id::ReadingFor, {"100%1 Rao"}), "Sade Sati reading for 100%1 Rao");
    EXPECT_EQ(wording::Say(wording::Id::DateRange, {"2020-01-24"}), "2020-01-24 to %2");
}

}  // namespace
