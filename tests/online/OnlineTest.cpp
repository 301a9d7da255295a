// Page addresses, the update question and the tell-a-friend submission.
#include <gtest/gtest.h>

#include "app/SavedReading.hpp"
#include "fakes/FakePlatform.hpp"
#include "online/Pages.hpp"
#include "online/TellAFriend.hpp"
#include "online/UpdateQuestion.hpp"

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

TEST_F(UpdateQuestionTest, KeyAndFirstStart) {
    EXPECT_EQ(LastUpdateCheckKey(), app::Scramble("Duration"));
    clock.Today = {2026, 12, 12};
    Ask();
    EXPECT_TRUE(prompt.Messages.empty());
    EXPECT_EQ(Stored(), "2026-12-12");
    EXPECT_EQ(store.Values.begin()->first.first, "Settings");
}

TEST_F(UpdateQuestionTest, TheFourteenDayWindow) {
    struct Case { const char* stored; bool asks; std::deque<bool> answers; bool downloads; };
    const Case cases[] = {
        {"2026-11-28", false, {}, false},      // 14 days ago
        {"2026-12-26", false, {}, false},      // 14 days ahead
        {"2026-12-12", false, {}, false},      // today
        {"2026-11-27", true, {false}, false},  // 15 days ago, No
        {"2026-11-27", true, {true}, true},    // 15 days ago, Yes
        {"2027-01-11", true, {false}, false},  // 30 days ahead
        {"2025-12-12", true, {false}, false},  // a year ago
    };
    for (const auto& c : cases) {
        SetUp();
        store.Values.clear();
        prompt.Messages.clear();
        launcher.Opened.clear();
        clock.Today = {2026, 12, 12};
        Store(c.stored);
        prompt.Answers = c.answers;
        Ask();
        EXPECT_EQ(prompt.Messages.size(), c.asks ? 1u : 0u) << c.stored;
        if (c.asks) {
            EXPECT_EQ(prompt.Messages[0].Text,
                      "There maybe an update to this software available\rDo you want to check for an update?");
            EXPECT_EQ(prompt.Messages[0].Icon, app::MessageIcon::Information);
            EXPECT_EQ(Stored(), "2026-12-12") << c.stored;
        } else {
            EXPECT_EQ(Stored(), c.stored) << "unchanged";
        }
        EXPECT_EQ(launcher.Opened.size(), c.downloads ? 1u : 0u) << c.stored;
    }
}

TEST_F(UpdateQuestionTest, TwiceOnOneDayAsksOnce) {
    Store("2026-10-01");
    prompt.Answers = {false, false};
    Ask();
    Ask();
    EXPECT_EQ(prompt.Messages.size(), 1u);
}

// A value that is no date counts as none: today is recorded without a
// question, and the question comes back after two weeks as usual.
TEST_F(UpdateQuestionTest, UnreadableValueCountsAsNoDate) {
    for (const char* bad : {"12/01/2026", "2026-13-01", "2026-02-30", "yesterday", "2026-12-1x"}) {
        store.Values.clear();
        prompt.Messages.clear();
        clock.Today = {2026, 12, 12};
        Store(bad);
        Ask();
        EXPECT_TRUE(prompt.Messages.empty()) << bad;
        EXPECT_EQ(Stored(), "2026-12-12") << bad;
        clock.Today = {2026, 12, 27};
        Ask();
        EXPECT_EQ(prompt.Messages.size(), 1u) << bad;
    }
}

TEST_F(UpdateQuestionTest, FailedWriteEndsQuietly) {
    Store("2026-01-01");
    store.FailWrites = true;
    prompt.Answers = {true};
    Ask();
    EXPECT_EQ(prompt.Messages.size(), 1u);
    EXPECT_TRUE(launcher.Opened.empty()) << "the page opens only after the date is written";
}

TEST(DaysBetween, CountsCalendarDays) {
    EXPECT_EQ(DaysBetween({2026, 12, 12}, {2026, 11, 27}), -15);
    EXPECT_EQ(DaysBetween({2024, 2, 28}, {2024, 3, 1}), 2);
    EXPECT_EQ(DaysBetween({2026, 12, 31}, {2027, 1, 1}), 1);
}

TellAFriendForm Valid() {
    return {"Asha", "asha@mail.example", "Have a look", "Ravi", "ravi@mail.example"};
}

TEST(TellAFriend, ChecksInTheirOrder) {
    struct Case { const char* name; void (*change)(TellAFriendForm&); std::optional<std::string_view> message; };
    const Case cases[] = {
        {"valid", [](TellAFriendForm&) {}, std::nullopt},
        {"both emails empty", [](TellAFriendForm& f) { f.YourEmail = ""; f.FriendEmail = ""; f.YourName = ""; },
         "Please Enter Distinct Email Addresses"},
        {"same email", [](TellAFriendForm& f) { f.FriendEmail = f.YourEmail; }, "Please Enter Distinct Email Addresses"},
        {"placeholders", [](TellAFriendForm& f) { f.YourEmail = "Your Email Address"; f.FriendEmail = "Friend's Email Address"; },
         "Please Enter Proper Email Address"},
        {"no full stop", [](TellAFriendForm& f) { f.FriendEmail = "ravi@mail"; }, "Please Enter Proper Email Address"},
        {"full stop before the at sign", [](TellAFriendForm& f) { f.FriendEmail = "r.avi@mail"; }, std::nullopt},
        {"case differs", [](TellAFriendForm& f) { f.FriendEmail = "ASHA@mail.example"; }, std::nullopt},
        {"name placeholder", [](TellAFriendForm& f) { f.YourName = "Your Name"; }, "Please Enter Your Name"},
        {"name blank", [](TellAFriendForm& f) { f.YourName = "   "; f.Message = ""; }, "Please Enter Your Name"},
        {"message", [](TellAFriendForm& f) { f.Message = "Your Message"; }, "Please Enter Your Message"},
        {"friend's name", [](TellAFriendForm& f) { f.FriendName = ""; }, "Please Enter Your Friend's Name"},
    };
    for (const auto& c : cases) {
        TellAFriendForm f = Valid();
        c.change(f);
        fakes::FakeLauncher launcher;
        std::optional<std::string_view> message = CheckEmailAddresses(f);
        if (!message) message = SubmitTellAFriend(f, launcher);
        EXPECT_EQ(message, c.message) << c.name;
        EXPECT_EQ(launcher.Opened.size(), c.message ? 0u : 1u) << c.name;
    }
    // The module's own checks of the two emails, after the window's.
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
