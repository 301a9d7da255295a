// Page addresses, the update question and the tell-a-friend submission.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "app/SavedReading.hpp"
#include "fakes/FakePlatform.hpp"
#include "online/Pages.hpp"
#include "online/TellAFriend.hpp"
#include "online/UpdateQuestion.hpp"
#include "support/RowName.hpp"

namespace online {
namespace {

TEST(Pages, EachOperationOpensItsAddress) {
    fakes::FakeLauncher launcher;
    Pages pages(launcher);
    pages.OpenHelpPage();
    pages.OpenDownloadPage();
    pages.OpenHomePage();
    pages.OpenFullBrandPage();
    pages.OpenCoBrandPage();
    pages.OpenDonatePage();
    pages.OpenSoftwaresPage();
    EXPECT_EQ(launcher.Opened, (std::vector<std::string>{
                                   "http://sadesati.velquorboard.example/qz-free-sade-sati-help.html",
                                   "http://sadesati.velquorboard.example/download-qz-free-sade-sati.html",
                                   "http://velquorboard.example",
                                   "http://help.velquorboard.example/fully-branded.html",
                                   "http://help.velquorboard.example/co-brand.html",
                                   "http://help.velquorboard.example/donate.html",
                                   "http://www.velquorboard.example/velquorsoftwares",
                               }));
    Hosts other{"www.a.test", "a.test", "help.a.test", "p.a.test"};
    EXPECT_EQ(PageAddress(Page::Home, other), "http://a.test");
    EXPECT_EQ(PageAddress(Page::Help, other), "http://p.a.test/qz-free-sade-sati-help.html");
}

class UpdateQuestionTest : public ::testing::Test {
protected:
    fakes::FakeSettings store;
    fakes::FakeClock clock;
    fakes::FakePrompt prompt;
    fakes::FakeLauncher launcher;
    Pages pages{launcher};

    void Store(const std::string& date) { store.Values[{"Settings", LastUpdateCheckKey()}] = app::Scramble(date); }
    std::string Stored() { return app::Unscramble(store.ReadText("Settings", LastUpdateCheckKey())); }
    void Ask() { AskForUpdate(store, clock, prompt, pages); }
};

// source: worked example (the first start asks nothing and stores today).
TEST_F(UpdateQuestionTest, KeyAndFirstStart) {
    EXPECT_EQ(LastUpdateCheckKey(), app::Scramble("Duration"));
    clock.Today = {2026, 12, 12};
    Ask();
    EXPECT_TRUE(prompt.Messages.empty());
    EXPECT_EQ(Stored(), "2026-12-12");
    EXPECT_EQ(store.Values.begin()->first.first, "Settings");
}

// A stored date against today, 12 December 2026: whether the question comes,
// the answers given, and whether the download page opens.
struct WindowCase {
    const char* Name;
    const char* Stored;
    bool Asks;
    std::deque<bool> Answers;
    bool Downloads;
};

class FourteenDayWindow : public UpdateQuestionTest, public testing::WithParamInterface<WindowCase> {};

TEST_P(FourteenDayWindow, AsksOnlyOutsideIt) {
    const WindowCase& c = GetParam();
    clock.Today = {2026, 12, 12};
    Store(c.Stored);
    prompt.Answers = c.Answers;
    Ask();
    EXPECT_EQ(prompt.Messages.size(), c.Asks ? 1u : 0u) << "stored " << c.Stored;
    if (c.Asks) {
        EXPECT_EQ(prompt.Messages[0].Text,
                  "There maybe an update to this software available\rDo you want to check for an update?");
        EXPECT_EQ(prompt.Messages[0].Icon, app::MessageIcon::Information);
        EXPECT_EQ(Stored(), "2026-12-12") << "today replaces " << c.Stored;
    } else {
        EXPECT_EQ(Stored(), c.Stored) << "unchanged";
    }
    EXPECT_EQ(launcher.Opened.size(), c.Downloads ? 1u : 0u);
}

// source: worked examples (14 days either side, 15 days ago with No and with
// Yes, 30 days ahead); today and a year ago are regression values (22bedfe,
// 2026-12-12).
// clang-format off
INSTANTIATE_TEST_SUITE_P(StoredDates, FourteenDayWindow, testing::Values(
    WindowCase{"FourteenDaysAgo",   "2026-11-28", false, {},      false},
    WindowCase{"FourteenDaysAhead", "2026-12-26", false, {},      false},
    WindowCase{"Today",             "2026-12-12", false, {},      false},
    WindowCase{"FifteenDaysAgoNo",  "2026-11-27", true,  {false}, false},
    WindowCase{"FifteenDaysAgoYes", "2026-11-27", true,  {true},  true},
    WindowCase{"ThirtyDaysAhead",   "2027-01-11", true,  {false}, false},
    WindowCase{"AYearAgo",          "2025-12-12", true,  {false}, false}),
    testsupport::RowName{});
// clang-format on

// source: worked example (a second start on the same day asks nothing).
TEST_F(UpdateQuestionTest, TwiceOnOneDayAsksOnce) {
    Store("2026-10-01");
    prompt.Answers = {false, false};
    Ask();
    Ask();
    EXPECT_EQ(prompt.Messages.size(), 1u);
}

// A value that is no date counts as none: today is recorded without a
// question, and the question comes back after two weeks as usual.
struct UnreadableCase {
    const char* Name;
    const char* Stored;
};

class UnreadableStoredValue : public UpdateQuestionTest, public testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableStoredValue, CountsAsNoDate) {
    clock.Today = {2026, 12, 12};
    Store(GetParam().Stored);
    Ask();
    EXPECT_TRUE(prompt.Messages.empty());
    EXPECT_EQ(Stored(), "2026-12-12");
    clock.Today = {2026, 12, 27};
    Ask();
    EXPECT_EQ(prompt.Messages.size(), 1u);
}

// source: regression values (22bedfe, 2026-12-12; the last row 673b571).
// clang-format off
INSTANTIATE_TEST_SUITE_P(Values, UnreadableStoredValue, testing::Values(
    UnreadableCase{"DayFirstWithSlashes", "12/01/2026"},
    UnreadableCase{"Month13",             "2026-13-01"},
    UnreadableCase{"February30",          "2026-02-30"},
    UnreadableCase{"AWord",               "yesterday"},
    UnreadableCase{"TrailingLetter",      "2026-12-1x"}),
    testsupport::RowName{});
// clang-format on

TEST_F(UpdateQuestionTest, FailedWriteEndsQuietly) {
    Store("2026-01-01");
    store.FailWrites = true;
    prompt.Answers = {true};
    Ask();
    EXPECT_EQ(prompt.Messages.size(), 1u);
    EXPECT_TRUE(launcher.Opened.empty()) << "the page opens only after the date is written";
}

// source: regression values (22bedfe, 2026-12-12), each counted on a calendar.
TEST(DaysBetween, CountsCalendarDays) {
    EXPECT_EQ(DaysBetween({2026, 12, 12}, {2026, 11, 27}), -15);
    EXPECT_EQ(DaysBetween({2024, 2, 28}, {2024, 3, 1}), 2);
    EXPECT_EQ(DaysBetween({2026, 12, 31}, {2027, 1, 1}), 1);
}

TellAFriendForm Valid() { return {"Asha", "asha@mail.example", "Have a look", "Ravi", "ravi@mail.example"}; }

// A change to a valid form and the first message of the window's checks
// and the submission's, or none (the referral page then opens).
struct FormCase {
    const char* Name;
    void (*Change)(TellAFriendForm&);
    std::optional<std::string_view> Message;
};

class TellAFriendCheck : public testing::TestWithParam<FormCase> {};

TEST_P(TellAFriendCheck, InTheirOrder) {
    const FormCase& c = GetParam();
    TellAFriendForm f = Valid();
    c.Change(f);
    fakes::FakeLauncher launcher;
    std::optional<std::string_view> message = CheckEmailAddresses(f);
    if (!message) message = SubmitTellAFriend(f, launcher);
    EXPECT_EQ(message, c.Message);
    EXPECT_EQ(launcher.Opened.size(), c.Message ? 0u : 1u);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Forms, TellAFriendCheck, testing::Values(
    // source: worked examples (both emails empty or the same; the
    // placeholders; no full stop; a full stop before the at sign; a case
    // difference; the name placeholder and a name of blanks).
    FormCase{"BothEmailsEmpty",          [](TellAFriendForm& f) { f.YourEmail = ""; f.FriendEmail = ""; f.YourName = ""; }, "Please Enter Distinct Email Addresses"},
    FormCase{"SameEmail",                [](TellAFriendForm& f) { f.FriendEmail = f.YourEmail; }, "Please Enter Distinct Email Addresses"},
    FormCase{"Placeholders",             [](TellAFriendForm& f) { f.YourEmail = "Your Email Address"; f.FriendEmail = "Friend's Email Address"; }, "Please Enter Proper Email Address"},
    FormCase{"NoFullStop",               [](TellAFriendForm& f) { f.FriendEmail = "ravi@mail"; }, "Please Enter Proper Email Address"},
    FormCase{"FullStopBeforeTheAtSign",  [](TellAFriendForm& f) { f.FriendEmail = "r.avi@mail"; }, std::nullopt},
    FormCase{"CaseDiffers",              [](TellAFriendForm& f) { f.FriendEmail = "ASHA@mail.example"; }, std::nullopt},
    FormCase{"NamePlaceholder",          [](TellAFriendForm& f) { f.YourName = "Your Name"; }, "Please Enter Your Name"},
    FormCase{"NameBlank",                [](TellAFriendForm& f) { f.YourName = "   "; f.Message = ""; }, "Please Enter Your Name"},
    // source: regression values (22bedfe, 2026-12-12).
    FormCase{"Valid",                    [](TellAFriendForm&) {}, std::nullopt},
    FormCase{"MessagePlaceholder",       [](TellAFriendForm& f) { f.Message = "Your Message"; }, "Please Enter Your Message"},
    FormCase{"FriendsNameEmpty",         [](TellAFriendForm& f) { f.FriendName = ""; }, "Please Enter Your Friend's Name"}),
    testsupport::RowName{});
// clang-format on

// The module's own checks of the two emails, after the window's.
// source: regression values (22bedfe, 2026-12-12).
TEST(TellAFriend, SubmissionChecksTheEmailPlaceholdersItself) {
    fakes::FakeLauncher launcher;
    TellAFriendForm f = Valid();
    f.YourEmail = "Your Email Address";
    EXPECT_EQ(SubmitTellAFriend(f, launcher), "Please Enter Your Email");
    f = Valid();
    f.FriendEmail = "  Friend's Email Address ";
    EXPECT_EQ(SubmitTellAFriend(f, launcher), "Please Enter Your Friend's Email");
}

TEST(TellAFriend, ReferralAddressEncodesEveryValue) {
    TellAFriendForm f = Valid();
    f.Message = "Tea & cake = joy #1\nsee you";
    f.YourName = "Asha Rao";
    fakes::FakeLauncher launcher;
    ASSERT_EQ(SubmitTellAFriend(f, launcher), std::nullopt);
    EXPECT_EQ(launcher.Opened[0],
              "http://www.velquorboard.example/qzms-refer-a-friend.php?taf1=Asha%20Rao&taf2=asha%40mail.example"
              "&taf3=Tea%20%26%20cake%20%3D%20joy%20%231%0Asee%20you&taf4=Ravi&taf5=ravi%40mail.example"
              "&taf6=http%3A%2F%2Fsadesati.velquorboard.example%2F");
    // A message cannot replace the friend's address.
    f.Message = "x&taf5=evil@x.example";
    EXPECT_EQ(ReferralAddress(f).find("&taf5=evil"), std::string::npos);
    EXPECT_EQ(PercentEncode("\xC3\xA9~-._"), "%C3%A9~-._");
}

}  // namespace
}  // namespace online
