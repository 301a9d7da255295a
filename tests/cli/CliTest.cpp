// The command-line program, run in-process.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/SavedReading.hpp"
#include "cli/CliApp.hpp"
#include "RunCli.hpp"

namespace {

using clitest::Outcome;
using clitest::RunCli;

std::vector<std::string> Reading(std::vector<std::string> extra = {}) {
    std::vector<std::string> args{"reading", "--name", "Asha", "--birth-date", "1992-04-12", "--birth-time", "00:00",
                                  "--birth-zone", "0:0", "--birth-lon", "0:0W", "--birth-lat", "51:28N",
                                  "--now-date", "2011-02-22", "--now-time", "00:00"};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

class TempDir : public ::testing::Test {
protected:
    std::filesystem::path dir;
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("sadesati-cli-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST(CliReading, TextReportCarriesTheResultHeadings) {
    const Outcome o = RunCli(Reading());
    ASSERT_EQ(o.code, 0) << o.err;
    for (const char* part : {"Sade Sati reading for Asha", "You are not passing though Sade Sati.",
                             "Your Saturn is in Virgo Sign.", "Sade Sati Interpretation", "Remedies for Sade Sati",
                             "Moon Sign (Rashi): Kataka", "Rulling Planet: Moon", "Lucky Features",
                             "Best Period Of Activity: Night"})
        EXPECT_NE(o.out.find(part), std::string::npos) << part;
}

TEST(CliReading, JsonObject) {
    const Outcome o = RunCli(Reading({"--json"}));
    ASSERT_EQ(o.code, 0) << o.err;
    const auto j = nlohmann::json::parse(o.out);
    EXPECT_EQ(j["moonSign"], "Kataka");
    EXPECT_EQ(j["moonPosition"], "19\u00B0 24' 14\" Can");
    EXPECT_EQ(j["saturnSign"], "Kanya");
    ASSERT_EQ(j["planetTable"].size(), 11u);
    EXPECT_EQ(j["planetTable"][6], "22 Vir 20");
    EXPECT_TRUE(j["ayanamsa"].is_number());
    EXPECT_EQ(j["status"], "You are not passing though Sade Sati.");
    EXPECT_EQ(j["saturnLine"], "Your Saturn is in Virgo Sign.");
    EXPECT_EQ(j["reading"].size(), 29u);
    EXPECT_EQ(j["reading"]["EnglishName"], "Cancer");
    EXPECT_EQ(j["reading"]["NotCompatibleWith"], "Aries, Leo, Sagittarius");
    EXPECT_TRUE(j["reading"]["remedies"].get<std::string>().starts_with("Consult an astrologer"));
}

TEST(CliReading, CheckFailuresPrintTheMessageAndExit2) {
    struct Case { std::vector<std::string> args; const char* message; };
    const Case cases[] = {
        {{"reading", "--birth-date", "1992-04-12", "--birth-time", "00:00", "--now-date", "2011-02-22", "--now-time", "00:00"},
         "Please Enter Name\n"},
        {{"reading", "--name", "A", "--birth-date", "1992-04-12", "--birth-time", "00:00", "--now-date", "2011-02-22", "--now-time", "00:00"},
         "Please Enter Hour and Minute of Time Zone\n"},
        {{"reading", "--name", "A", "--birth-date", "1999-02-29", "--birth-time", "00:00", "--birth-zone", "0:0",
          "--birth-lon", "0:0W", "--birth-lat", "1:0N", "--now-date", "2011-02-22", "--now-time", "00:00"},
         "Please Enter Correct Date Or Month!\n"},
        {{"reading", "--name", "A", "--birth-date", "1999-03-31", "--birth-time", "00:00", "--birth-zone", "0:0",
          "--birth-lon", "0:0W", "--birth-lat", "1:0N", "--now-date", "2011-06-31", "--now-time", "00:00"},
         "Please Enter Correct Date Or Month !\n"},
    };
    for (const auto& c : cases) {
        const Outcome o = RunCli(c.args);
        EXPECT_EQ(o.code, 2);
        EXPECT_EQ(o.err, c.message);
        EXPECT_TRUE(o.out.empty());
    }
}

TEST(CliReading, MalformedOptionsPrintUsageAndExit2) {
    for (const auto& bad : std::vector<std::vector<std::string>>{
             {"--birth-lon", "77:13X"}, {"--now-lat", "1:2"}, {"--now-zone", "5.5:0"}, {"--bogus"}}) {
        const Outcome o = RunCli(Reading(bad));
        EXPECT_EQ(o.code, 2) << bad[0];
        EXPECT_NE(o.err.find("Usage:"), std::string::npos) << bad[0];
    }
    for (const char* date : {"1900-12-31", "2051-01-01", "2000-13-01", "2000-01-32", "2000-1-1", "x"}) {
        auto args = Reading();
        args[4] = date;
        const Outcome o = RunCli(args);
        EXPECT_EQ(o.code, 2) << date;
        EXPECT_NE(o.err.find("Usage:"), std::string::npos) << date;
    }
    EXPECT_EQ(RunCli({}).code, 2);
    EXPECT_EQ(RunCli({"reading", "--help"}).code, 0);
    EXPECT_EQ(RunCli({"open", "--help"}).code, 0);
}

TEST(CliReading, PickerZoneTextsAndEmptyCurrentDayFields) {
    // A birth in India with the picker's "-5" "-30"; the current-day place
    // and zone left out fall back on the birth values.
    const Outcome o = RunCli({"reading", "--name", "A", "--birth-date", "1990-01-01", "--birth-time", "10:00",
                           "--birth-zone", "-5:-30", "--birth-lon", "77:13E", "--birth-lat", "28:40N",
                           "--now-date", "2020-01-24", "--now-time", "17:30", "--json"});
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(nlohmann::json::parse(o.out)["planetTable"][6], "29 Sag 46");
}

TEST_F(TempDir, SaveThenOpenRoundTrip) {
    const auto file = dir / "asha";  // no extension: ".vss" is added
    Outcome o = RunCli(Reading({"--save", file.string()}));
    ASSERT_EQ(o.code, 0) << o.err;
    std::ifstream in(dir / "asha.vss", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(bytes, app::SavedReadingContent("Kataka"));

    o = RunCli({"open", (dir / "asha.vss").string(), "--at", "2011-02-22T00:00", "--json"});
    ASSERT_EQ(o.code, 0) << o.err;
    const auto j = nlohmann::json::parse(o.out);
    EXPECT_EQ(j["moonSign"], "Kataka");
    EXPECT_EQ(j["saturnSign"], "Kanya");
    EXPECT_EQ(j["saturnLine"], "Your Saturn is in Virgo Sign.");

    // Told against 2011 Saturn in Kanya, a Simha Moon is in Sade Sati.
    std::ofstream(dir / "simha.vss", std::ios::binary) << app::SavedReadingContent("Simha");
    o = RunCli({"open", (dir / "simha.vss").string(), "--at", "2011-02-22T00:00"});
    EXPECT_NE(o.out.find("You are passing though Sade Sati."), std::string::npos);
}

TEST_F(TempDir, BadFilesSayPleaseCheckTheFile) {
    std::ofstream(dir / "empty.vss").close();
    std::ofstream(dir / "plain.vss") << "Mesha\r\n";
    std::ofstream(dir / "upper.VSS") << app::SavedReadingContent("Mesha");
    std::filesystem::create_directories(dir / "folder.vss");
    for (const char* name : {"empty.vss", "plain.vss", "upper.VSS", "missing.vss", "folder.vss"}) {
        const Outcome o = RunCli({"open", (dir / name).string()});
        EXPECT_EQ(o.code, 1) << name;
        EXPECT_EQ(o.err, "Please Check The File.\n") << name;
        EXPECT_TRUE(o.out.empty()) << name;
    }
}

TEST_F(TempDir, FailedSaveLeavesNothingBehind) {
    // A folder that does not exist, and a target that is a folder in use: the
    // second fails only at the rename, after the temporary file was written.
    std::filesystem::create_directories(dir / "taken.vss" / "inside");
    for (const auto& target : {dir / "missing" / "x.vss", dir / "taken.vss"}) {
        const Outcome o = RunCli(Reading({"--save", target.string()}));
        EXPECT_EQ(o.code, 1) << target;
        EXPECT_EQ(o.err, "The Reading Could Not Be Saved.\n") << target;
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1) << "only the folder in the way";
}

TEST_F(TempDir, SaveReplacesAnExistingFileWhole) {
    const auto file = dir / "r.vss";
    std::ofstream(file) << std::string(1000, 'x');
    ASSERT_EQ(RunCli(Reading({"--save", file.string()})).code, 0);
    EXPECT_EQ(std::filesystem::file_size(file), 8u);  // "Kataka" + CR LF
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
    EXPECT_EQ(RunCli(Reading({"--save", (dir / "r.txt").string()})).code, 2);
}

TEST(CliTimeline, FromABirth) {
    const Outcome o = RunCli({"timeline", "--birth-date", "1980-05-05", "--birth-time", "11:30", "--birth-zone", "-5:-30",
                              "--birth-lon", "77:13E", "--birth-lat", "28:40N", "--now-date", "2026-12-12",
                              "--now-time", "10:00", "--json"});
    ASSERT_EQ(o.code, 0) << o.err;
    const auto j = nlohmann::json::parse(o.out);
    EXPECT_EQ(j["moonSign"], "Dhanush");
    EXPECT_EQ(j["start"], "1980-05-05T06:00:00Z");
    ASSERT_GE(j["ingresses"].size(), 70u);
    EXPECT_EQ(j["ingresses"][0].size(), 3u);
    EXPECT_TRUE(j["ingresses"][0]["time"].get<std::string>().ends_with("Z"));
    ASSERT_EQ(j["periods"].size(), 4u);
    EXPECT_EQ(j["periods"][1]["phases"][0]["phase"], "Rising");
    EXPECT_EQ(j["periods"][1]["phases"][0]["sign"], "Vrishcika");
    EXPECT_TRUE(j["periods"][1]["end"].get<std::string>().starts_with("2023-01-17"));
    EXPECT_FALSE(j["dhaiya"].empty());
    EXPECT_EQ(j["dhaiya"][0].size(), 4u);
    EXPECT_NE(j["position"].get<std::string>().find("Kantaka Shani"), std::string::npos) << j["position"];
}

TEST(CliTimeline, MoonSignAloneAndBadOptions) {
    const Outcome o = RunCli({"timeline", "--moon-sign", "Kumbha", "--now-date", "2026-12-12", "--now-time", "10:00"});
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_NE(o.out.find("You are in the Setting phase of Sade Sati (Saturn in Meena)"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("Sade Sati 2020-01-24 to"), std::string::npos) << o.out;
    EXPECT_EQ(RunCli({"timeline", "--moon-sign", "Aries"}).code, 2);
    EXPECT_EQ(RunCli({"timeline"}).code, 2);
    EXPECT_EQ(RunCli({"timeline", "--moon-sign", "Mesha", "--years", "0"}).code, 2);
    EXPECT_EQ(RunCli(Reading({"--ephemeris", "exact"})).code, 2);
}

TEST(CliReading, PreciseEphemerisDecidesBothSigns) {
    // 24 January 2020 12:00 UT: the classic theory still has Saturn in
    // Dhanush, the precise ephemeris in Makara since 04:26 UT.
    auto args = Reading({"--json"});
    args[14] = "2020-01-24";
    args[16] = "12:00";
    const auto classic = nlohmann::json::parse(RunCli(args).out);
    args.insert(args.end(), {"--ephemeris", "precise"});
    const auto precise = nlohmann::json::parse(RunCli(args).out);
    EXPECT_EQ(classic["saturnSign"], "Dhanush");
    EXPECT_EQ(precise["saturnSign"], "Makara");
    EXPECT_EQ(classic["ephemeris"], "Classic theory");
    EXPECT_EQ(precise["ephemeris"], "Swiss Ephemeris, Lahiri ayanamsa");
    EXPECT_EQ(precise["moonSign"], "Kataka");
}

TEST(CliZones, ListsTheTable) {
    const Outcome o = RunCli({"zones", "--json"});
    ASSERT_EQ(o.code, 0);
    const auto j = nlohmann::json::parse(o.out);
    ASSERT_EQ(j.size(), 71u);
    EXPECT_EQ(j[34]["text"], "Indian Time, IST, +5.3");
    EXPECT_EQ(j[34]["hour"], "-5");
    EXPECT_EQ(j[34]["minute"], "-30");
    EXPECT_NE(RunCli({"zones"}).out.find("Newfoundland Standard Time,NST,-3.5"), std::string::npos);
}

}  // namespace
