// The start-up window, the offers it shows, a second copy and the update
// question, driven as a user drives them.
#include "DesktopFixture.hpp"

namespace {

using namespace uitest;

TEST_F(Desktop, StartShowsTheInputWindowOnly) {
    random.Value = 0.25f;  // 6 x 0.25 + 1 = 2.5, rounds to 2: the full-brand offer
    ASSERT_TRUE(app->Start());
    EXPECT_EQ(random.Seeded, 1);
    ASSERT_NE(Main(), nullptr);
    EXPECT_TRUE(Main()->isVisible());
    EXPECT_FALSE(app->StartupWindow()->isVisible());
    EXPECT_EQ(Main()->windowTitle(), "DE Zazo Raza v1.20");
    EXPECT_EQ(app->StartupWindow()->intCoBrandRandomNumber, 2);
    EXPECT_TRUE(Find(Main(), "lblFullBrand")->isVisible());
    EXPECT_FALSE(Find(Main(), "lblCobrand")->isVisible());
    EXPECT_TRUE(prompt.Messages.empty());
    EXPECT_EQ(Main()->FrontPanel(), 0);
    EXPECT_EQ(Find<QComboBox>(Main(), "cboMonth(0)")->currentText(), "January");
    EXPECT_EQ(Find<QComboBox>(Main(), "cboYear(0)")->currentText(), "1901");
    EXPECT_EQ(Find<QComboBox>(Main(), "cboYear(1)")->count(), 150);
    EXPECT_TRUE(Find<QRadioButton>(Main(), "optLat(2)")->isChecked());
    EXPECT_TRUE(Find<QRadioButton>(Main(), "optLong(2)")->isChecked());
    EXPECT_FALSE(Find<QAction>(Main(), "mnuMakeMoney")->isVisible());
}

// The random number picks the offer in front: 6 x r + 1, rounded half to
// even. Rows 0, 0.25 and 0.99 are the program's worked examples (0.25 gives
// 2.5, rounded to 2, the full-brand offer; 0.99 gives 6.94, 7, no change);
// 0.4 (3.4, 3) is a regression value.
struct CoBrandCase {
    const char* Name;
    float r;
    int number;
    bool fullBrandInFront;
};
class CoBrand : public Desktop, public testing::WithParamInterface<CoBrandCase> {};

TEST_P(CoBrand, RandomizePicksTheOffer) {
    random.Value = 0.0f;  // the start puts the co-brand offer in front
    ASSERT_TRUE(app->Start());
    random.Value = GetParam().r;
    app->StartupWindow()->CoBrand_Randomize();
    EXPECT_EQ(app->StartupWindow()->intCoBrandRandomNumber, GetParam().number);
    EXPECT_EQ(Find(Main(), "lblFullBrand")->isVisible(), GetParam().fullBrandInFront);
}

INSTANTIATE_TEST_SUITE_P(Numbers, CoBrand,
                         testing::Values(CoBrandCase{"r0_gives_1", 0.0f, 1, false},
                                         CoBrandCase{"r0_25_gives_2_the_full_brand", 0.25f, 2, true},
                                         CoBrandCase{"r0_4_gives_3", 0.4f, 3, false},
                                         CoBrandCase{"r0_99_gives_7", 0.99f, 7, false}),
                         testsupport::RowName{});

TEST_F(Desktop, SecondCopyOnlySaysSoAndEnds) {
    guard.Running = true;
    EXPECT_FALSE(app->Start());
    EXPECT_EQ(prompt.Messages,
              (std::vector<ShownMessage>{{"Application is already running", MessageIcon::Information}}));
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(Main(), nullptr);
    EXPECT_EQ(random.Seeded, 0);
}

TEST_F(Desktop, UpdateQuestionComesBeforeTheInputWindow) {
    settings.Values[{"Settings", app::Scramble("Duration")}] = app::Scramble("2026-11-01");
    clock.Today = {2026, 12, 12};
    prompt.Answers = {true};
    ASSERT_TRUE(app->Start());
    EXPECT_EQ(prompt.Messages.size(), 1u);
    EXPECT_EQ(launcher.Opened,
              (std::vector<std::string>{"http://sadesati.velquorboard.example/download-qz-free-sade-sati.html"}));
    EXPECT_EQ(app::Unscramble(settings.Values[{"Settings", app::Scramble("Duration")}]), "2026-12-12");
    EXPECT_TRUE(Main()->isVisible());
}

}  // namespace
