// The command-line program, run in-process.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "RunCli.hpp"
#include "app/SavedReading.hpp"
#include "cli/CliApp.hpp"
#include "cli/TerminalText.hpp"
#include "support/RowName.hpp"
#include "support/RunInOwnProcess.hpp"

namespace {

using clitest::Outcome;
using clitest::RunCli;
using clitest::TempDir;

std::vector<std::string> Reading(std::vector<std::string> extra = {}) {
    std::vector<std::string> args{"reading", "--name",       "Asha",       "--birth-date", "1992-04-12", "--birth-time",
                                  "00:00",   "--birth-zone", "0:0",        "--birth-lon",  "0:0W",       "--birth-lat",
                                  "51:28N",  "--now-date",   "2011-02-22", "--now-time",   "00:00"};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

// The reading's options with one value changed, or the option added.
std::vector<std::string> ReadingWith(const std::string& option, const std::string& value) {
    std::vector<std::string> args = Reading();
    const auto at = std::find(args.begin(), args.end(), option);
    if (at == args.end()) return Reading({option, value});
    *std::next(at) = value;
    return args;
}

// source: worked example (born 12 April 1992 at 0h in Greenwich, the Moon in
// Kataka; Saturn in Virgo on 22 February 2011); the headings and the sign
// texts are the documented ones. Several parts of one report: one loop.
TEST(CliReading, TextReportCarriesTheResultHeadings) {
    const Outcome o = RunCli(Reading());
    ASSERT_EQ(o.code, 0) << o.err;
    for (const char* part :
         {"Sade Sati reading for Asha", "You are not passing though Sade Sati.", "Your Saturn is in Virgo Sign.",
          "Sade Sati Interpretation", "Remedies for Sade Sati", "Moon Sign (Rashi): Kataka", "Rulling Planet: Moon",
          "Lucky Features", "Best Period Of Activity: Night"})
        EXPECT_NE(o.out.find(part), std::string::npos) << part;
}

// source: worked example (the same reading: the Moon at 19 deg 24' 14" Can,
// Saturn's row 22 Vir 20); the reading's texts are the documented tables.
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
    EXPECT_TRUE(j["reading"]["remedies"].get<std::string>().starts_with("Consult an astrologer"))
        << j["reading"]["remedies"];
}

// Entries that fail the input checks: the check's message on standard
// error, exit 2, nothing on standard output.
struct CheckFailureCase {
    const char* Name;
    std::vector<std::string> Args;
    const char* Message;
};

class CliCheckFailure : public testing::TestWithParam<CheckFailureCase> {};

TEST_P(CliCheckFailure, PrintsTheMessageAndExits2) {
    const Outcome o = RunCli(GetParam().Args);
    EXPECT_EQ(o.code, 2);
    EXPECT_EQ(o.err, GetParam().Message);
    EXPECT_TRUE(o.out.empty()) << o.out;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Checks, CliCheckFailure, testing::Values(
    // source: worked examples (the messages of the first two checks;
    // 29 February 1999 fails the February check).
    CheckFailureCase{"NoName", {"reading", "--birth-date", "1992-04-12", "--birth-time", "00:00", "--now-date", "2011-02-22", "--now-time", "00:00"},
                     "Please Enter Name\n"},
    CheckFailureCase{"NoZone", {"reading", "--name", "A", "--birth-date", "1992-04-12", "--birth-time", "00:00", "--now-date", "2011-02-22", "--now-time", "00:00"},
                     "Please Enter Hour and Minute of Time Zone\n"},
    CheckFailureCase{"February29Of1999", {"reading", "--name", "A", "--birth-date", "1999-02-29", "--birth-time", "00:00", "--birth-zone", "0:0",
                                          "--birth-lon", "0:0W", "--birth-lat", "1:0N", "--now-date", "2011-02-22", "--now-time", "00:00"},
                     "Please Enter Correct Date Or Month!\n"},
    // source: regression value (d8355ad, 2026-12-12): 31 June on the current day.
    CheckFailureCase{"June31OnTheCurrentDay", {"reading", "--name", "A", "--birth-date", "1999-03-31", "--birth-time", "00:00", "--birth-zone", "0:0",
                                               "--birth-lon", "0:0W", "--birth-lat", "1:0N", "--now-date", "2011-06-31", "--now-time", "00:00"},
                     "Please Enter Correct Date Or Month !\n"},
    // The range checks of both panels.
    // source: regression values (dbcbcb4, 2026-12-12).
    CheckFailureCase{"BirthLatitude95",      ReadingWith("--birth-lat", "95:00N"),  "Please Enter Degree of Latitude From 0 To 90\n"},
    CheckFailureCase{"BirthLongitude180_30", ReadingWith("--birth-lon", "180:30E"), "Longitude Cannot Be More Than 180 Degrees\n"},
    CheckFailureCase{"NowZoneHours15",       ReadingWith("--now-zone", "15:0"),     "Please Enter Hour of Time Zone From 0 To 14\n"},
    CheckFailureCase{"NowLatitudeMinutes75", ReadingWith("--now-lat", "10:75S"),    "Please Enter Minute of Latitude From 0 To 59\n"}),
    testsupport::RowName{});
// clang-format on

// A refusal is one line: what is wrong and how to see the help.
void ExpectOneLineRefusal(const Outcome& o) {
    EXPECT_EQ(o.code, 2);
    EXPECT_TRUE(o.err.starts_with("sadesati: ")) << o.err;
    EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
    EXPECT_TRUE(o.err.ends_with(" --help)\n")) << o.err;
}

// A malformed option or an impossible birth date: one line and exit 2.
struct MalformedCase {
    const char* Name;
    std::vector<std::string> Args;
};

class CliMalformedOption : public testing::TestWithParam<MalformedCase> {};

TEST_P(CliMalformedOption, SaysWhatIsWrongAndExits2) { ExpectOneLineRefusal(RunCli(GetParam().Args)); }

// source: regression values (d8355ad, 2026-12-12); the birth years run from
// 1901 to 2050, as the birth-details window offers them.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Options, CliMalformedOption, testing::Values(
    MalformedCase{"LongitudeDirectionX",     Reading({"--birth-lon", "77:13X"})},
    MalformedCase{"LatitudeWithoutSide",     Reading({"--now-lat", "1:2"})},
    MalformedCase{"ZoneHourWithAFraction",   Reading({"--now-zone", "5.5:0"})},
    MalformedCase{"UnknownOption",           Reading({"--bogus"})},
    MalformedCase{"BirthYear1900",           ReadingWith("--birth-date", "1900-12-31")},
    MalformedCase{"BirthYear2051",           ReadingWith("--birth-date", "2051-01-01")},
    MalformedCase{"Month13",                 ReadingWith("--birth-date", "2000-13-01")},
    MalformedCase{"Day32",                   ReadingWith("--birth-date", "2000-01-32")},
    MalformedCase{"DateWithoutLeadingZeros", ReadingWith("--birth-date", "2000-1-1")},
    MalformedCase{"DateNotADate",            ReadingWith("--birth-date", "x")}),
    testsupport::RowName{});
// clang-format on

TEST(CliReading, NoCommandExits2AndHelpExits0) {
    EXPECT_EQ(RunCli({}).code, 2);
    EXPECT_EQ(RunCli({"reading", "--help"}).code, 0);
    EXPECT_EQ(RunCli({"open", "--help"}).code, 0);
}

TEST(CliReading, PickerZoneTextsAndEmptyCurrentDayFields) {
    // A birth in India with the picker's "-5" "-30"; the current-day place
    // and zone left out fall back on the birth values.
    const Outcome o = RunCli({"reading", "--name", "A", "--birth-date", "1990-01-01", "--birth-time", "10:00",
                              "--birth-zone", "-5:-30", "--birth-lon", "77:13E", "--birth-lat", "28:40N", "--now-date",
                              "2020-01-24", "--now-time", "17:30", "--json"});
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(nlohmann::json::parse(o.out)["planetTable"][6], "29 Sag 46");
}

TEST(CliReading, HandTypedEastZoneAndVerdictFacts) {
    // A Mumbai birth read two days after Saturn entered Meena on the Swiss
    // Ephemeris; the classic theory still has it in Kumbha.
    std::vector<std::string> args{"reading", "--name",       "M",          "--birth-date", "1985-03-18", "--birth-time",
                                  "12:00",   "--birth-zone", "5:30",       "--birth-lon",  "72:50E",     "--birth-lat",
                                  "18:58N",  "--now-date",   "2025-03-31", "--now-time",   "12:00",      "--json"};
    const Outcome typed = RunCli(args);
    ASSERT_EQ(typed.code, 0) << typed.err;
    args[8] = "-5:-30";
    const Outcome picker = RunCli(args);
    const auto j = nlohmann::json::parse(typed.out);
    EXPECT_EQ(j["planetTable"], nlohmann::json::parse(picker.out)["planetTable"]);
    EXPECT_EQ(j["status"], "You are passing though Sade Sati.");
    EXPECT_TRUE(j["classicDisagreement"].get<std::string>().ends_with(
        "By the Swiss Ephemeris the verdict would be: You are not passing though Sade Sati."))
        << j["classicDisagreement"];
    EXPECT_EQ(j["sadeSati"], nlohmann::json::parse(R"({"passing": false, "phase": null, "periodStart": null,
                                                       "periodEnd": null, "nextStart": "2046-12-08", "moonSign": "Makara"})"));
    EXPECT_TRUE(j["position"].get<std::string>().starts_with("You are not in Sade Sati")) << j["position"];

    args.back() = "--ephemeris";
    args.push_back("precise");
    args.push_back("--json");
    const auto precise = nlohmann::json::parse(RunCli(args).out);
    EXPECT_EQ(precise["classicDisagreement"], nullptr);
    EXPECT_EQ(precise["status"], "You are not passing though Sade Sati.");
    EXPECT_EQ(precise["planetTable"][6].get<std::string>().substr(3, 3), "Pis");
    EXPECT_EQ(precise["planetTableNodes"], "mean");
}

TEST(CliReading, AyanamsaChoice) {
    auto args = Reading({"--ephemeris", "precise", "--ayanamsa", "fagan-bradley", "--json"});
    Outcome o = RunCli(args);
    ASSERT_EQ(o.code, 0) << o.err;
    auto j = nlohmann::json::parse(o.out);
    EXPECT_EQ(j["ayanamsaName"], "Fagan-Bradley");
    // At the 1992 birth: 24.74 at J2000 less eight years of precession at 50.3" a year.
    EXPECT_NEAR(j["ayanamsaValue"].get<double>(), 24.63, 0.01);
    EXPECT_EQ(j["ephemeris"], "Swiss Ephemeris, Fagan-Bradley ayanamsa");
    o = RunCli({"timeline", "--moon-sign", "Makara", "--now-date", "2000-01-01", "--now-time", "12:00", "--json"});
    ASSERT_EQ(o.code, 0) << o.err;
    j = nlohmann::json::parse(o.out);
    EXPECT_EQ(j["ayanamsaName"], "Lahiri");
    EXPECT_NEAR(j["ayanamsaValue"].get<double>(), 23.86, 0.01) << "at the present moment";
    o = RunCli(Reading({"--ayanamsa", "sidereal"}));
    EXPECT_EQ(o.code, 2);
    EXPECT_NE(o.err.find("lahiri,raman,krishnamurti,true-chitrapaksha,yukteshwar,fagan-bradley"), std::string::npos)
        << o.err;
}

TEST_F(TempDir, SaveThenOpenRoundTrip) {
    const auto file = dir / "asha";  // no extension: ".vss" is added
    Outcome o = RunCli(Reading({"--save", file.string()}));
    ASSERT_EQ(o.code, 0) << o.err;
    std::ifstream in(dir / "asha.vss", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    EXPECT_TRUE(bytes.starts_with(app::SavedReadingContent("Kataka"))) << "the first line as ever";
    EXPECT_NE(bytes.find("\r\nname=Asha\r\n"), std::string::npos) << "then the person's details";

    o = RunCli({"open", (dir / "asha.vss").string(), "--at", "2011-02-22T00:00", "--json"});
    ASSERT_EQ(o.code, 0) << o.err;
    const auto j = nlohmann::json::parse(o.out);
    EXPECT_EQ(j["moonSign"], "Kataka");
    EXPECT_EQ(j["saturnSign"], "Kanya");
    EXPECT_EQ(j["saturnLine"], "Your Saturn is in Virgo Sign.");
    EXPECT_EQ(j["details"]["name"], "Asha");
    EXPECT_EQ(j["details"]["birth"]["date"], "1992-04-12");
    EXPECT_EQ(j["details"]["birth"]["latitude"], "51:28N");
    EXPECT_EQ(j["detailsNote"], nullptr);

    // Told against 2011 Saturn in Kanya, a Simha Moon is in Sade Sati.
    std::ofstream(dir / "simha.vss", std::ios::binary) << app::SavedReadingContent("Simha");
    o = RunCli({"open", (dir / "simha.vss").string(), "--at", "2011-02-22T00:00"});
    EXPECT_NE(o.out.find("You are passing though Sade Sati."), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("The file holds no birth details."), std::string::npos) << o.out;
    o = RunCli({"open", (dir / "simha.vss").string(), "--at", "2011-02-22T00:00", "--json"});
    EXPECT_EQ(nlohmann::json::parse(o.out)["details"], nullptr);
}

// A file that is no saved reading: "Please Check The File.", exit 1.
struct BadFileCase {
    const char* Name;
    const char* File;
};

class CliBadFile : public TempDir, public testing::WithParamInterface<BadFileCase> {};

TEST_P(CliBadFile, SaysPleaseCheckTheFile) {
    std::ofstream(dir / "empty.vss").close();
    std::ofstream(dir / "plain.vss") << "Mesha\r\n";
    std::ofstream(dir / "upper.VSS") << app::SavedReadingContent("Mesha");
    std::filesystem::create_directories(dir / "folder.vss");
    const Outcome o = RunCli({"open", (dir / GetParam().File).string()});
    EXPECT_EQ(o.code, 1);
    EXPECT_EQ(o.err, "Please Check The File.\n");
    EXPECT_TRUE(o.out.empty()) << o.out;
}

// source: worked example (the upper-case extension VSS is refused); the other
// rows are regression values (d8355ad, 2026-12-12).
// clang-format off
INSTANTIATE_TEST_SUITE_P(Files, CliBadFile, testing::Values(
    BadFileCase{"Empty",              "empty.vss"},
    BadFileCase{"NotScrambled",       "plain.vss"},
    BadFileCase{"UpperCaseExtension", "upper.VSS"},
    BadFileCase{"Missing",            "missing.vss"},
    BadFileCase{"Folder",             "folder.vss"}),
    testsupport::RowName{});
// clang-format on

TEST_F(TempDir, FailedSaveLeavesNothingBehind) {
    // A folder that does not exist, and a target that is a folder in use: the
    // second fails only at the rename, after the temporary file was written.
    std::filesystem::create_directories(dir / "taken.vss" / "inside");
    for (const auto& target : {dir / "missing" / "x.vss", dir / "taken.vss"}) {
        const Outcome o = RunCli(Reading({"--save", target.string()}));
        EXPECT_EQ(o.code, 1) << target;
        EXPECT_TRUE(o.err.starts_with("The Reading Could Not Be Saved.\nsadesati: " + target.string() + ": "))
            << o.err << "the fixed message, then the reason";
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1) << "only the folder in the way";
}

TEST_F(TempDir, SaveReplacesAnExistingFileWhole) {
    const auto file = dir / "r.vss";
    std::ofstream(file) << std::string(1000, 'x');
    ASSERT_EQ(RunCli(Reading({"--save", file.string()})).code, 0);
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    EXPECT_TRUE(bytes.starts_with(app::SavedReadingContent("Kataka"))) << bytes.substr(0, 7);
    EXPECT_EQ(bytes.find('x'), std::string::npos) << "nothing of the old file is left";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
    EXPECT_EQ(RunCli(Reading({"--save", (dir / "r.txt").string()})).code, 2);
}

TEST(CliTimeline, FromABirth) {
    const Outcome o = RunCli({"timeline", "--birth-date", "1980-05-05", "--birth-time", "11:30", "--birth-zone",
                              "-5:-30", "--birth-lon", "77:13E", "--birth-lat", "28:40N", "--now-date", "2026-12-12",
                              "--now-time", "10:00", "--json"});
    ASSERT_EQ(o.code, 0) << o.err;
    const auto j = nlohmann::json::parse(o.out);
    EXPECT_EQ(j["moonSign"], "Dhanush");
    EXPECT_EQ(j["start"], "1980-05-05T06:00:00Z");
    ASSERT_GE(j["ingresses"].size(), 70u);
    EXPECT_EQ(j["ingresses"][0].size(), 3u);
    EXPECT_TRUE(j["ingresses"][0]["time"].get<std::string>().ends_with("Z")) << j["ingresses"][0]["time"];
    ASSERT_EQ(j["periods"].size(), 4u);
    EXPECT_EQ(j["periods"][1]["phases"][0]["phase"], "Rising");
    EXPECT_EQ(j["periods"][1]["phases"][0]["sign"], "Vrishcika");
    EXPECT_TRUE(j["periods"][1]["end"].get<std::string>().starts_with("2023-01-17")) << j["periods"][1]["end"];
    EXPECT_FALSE(j["dhaiya"].empty());
    EXPECT_EQ(j["dhaiya"][0].size(), 4u);
    EXPECT_NE(j["position"].get<std::string>().find("Kantaka Shani"), std::string::npos) << j["position"];
}

TEST(CliTimeline, MoonSignAloneAndBadOptions) {
    const Outcome o = RunCli({"timeline", "--moon-sign", "Kumbha", "--now-date", "2026-12-12", "--now-time", "10:00"});
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_NE(o.out.find("You are in the Setting phase of Sade Sati (Saturn in Meena)"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("Sade Sati 2020-01-24 to"), std::string::npos) << o.out;
    EXPECT_EQ(RunCli({"timeline", "--moon-sign", "Ariez"}).code, 2);
    EXPECT_EQ(RunCli({"timeline"}).code, 2);
    EXPECT_EQ(RunCli({"timeline", "--moon-sign", "Mesha", "--years", "0"}).code, 2);
    EXPECT_EQ(RunCli(Reading({"--ephemeris", "exact"})).code, 2);
}

// source: worked example (Saturn still in Sagittarius by the classic theory
// at 12h UT on 24 January 2020); the precise entry into Makara as Indian
// almanacs publish it (09:56 IST).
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

// Options that cannot apply, impossible dates and texts that are not
// numbers: each is refused with its message on one line, and nothing runs.
struct RefusedCase {
    const char* Name;
    std::vector<std::string> Args;
    const char* Message;
};

class CliRefusedOption : public testing::TestWithParam<RefusedCase> {};

TEST_P(CliRefusedOption, WithAMessageAndExit2) {
    const Outcome o = RunCli(GetParam().Args);
    EXPECT_EQ(o.code, 2);
    EXPECT_TRUE(o.err.starts_with("sadesati: ")) << o.err;
    EXPECT_NE(o.err.find(GetParam().Message), std::string::npos)
        << "expected \"" << GetParam().Message << "\" in: " << o.err;
    ExpectOneLineRefusal(o);
    EXPECT_TRUE(o.out.empty()) << o.out;
    EXPECT_FALSE(std::filesystem::exists("some")) << "nothing saved";
}

// A timeline from a birth, with more options.
std::vector<std::string> TimelineFromABirth(std::vector<std::string> extra) {
    std::vector<std::string> args{"timeline", "--birth-date", "1990-01-01", "--birth-time", "12:00", "--birth-zone",
                                  "0:0",      "--birth-lon",  "0:0W",       "--birth-lat",  "51:28N"};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

// source: regression values (673b571, 2026-12-12).
// clang-format off
INSTANTIATE_TEST_SUITE_P(Options, CliRefusedOption, testing::Values(
    RefusedCase{"years_nan",                    TimelineFromABirth({"--years", "nan"}),       "--years"},
    RefusedCase{"years_NaN",                    TimelineFromABirth({"--years", "NaN"}),       "--years"},
    RefusedCase{"years_minus_nan",              TimelineFromABirth({"--years", "-nan"}),      "--years"},
    RefusedCase{"years_inf",                    TimelineFromABirth({"--years", "inf"}),       "--years"},
    RefusedCase{"years_minus_infinity",         TimelineFromABirth({"--years", "-infinity"}), "--years"},
    RefusedCase{"years_overflow",               TimelineFromABirth({"--years", "1e999"}),     "--years"},
    RefusedCase{"at_29_February_2021",          {"open", "x.vss", "--at", "2021-02-29T12:00"}, "--at"},
    RefusedCase{"at_31_April",                  {"open", "x.vss", "--at", "2020-04-31T12:00"}, "--at"},
    RefusedCase{"moon_sign_now_on_30_February", {"timeline", "--moon-sign", "Mesha", "--now-date", "2020-02-30", "--now-time", "10:00"}, "--now-date"},
    RefusedCase{"now_date_without_time",        TimelineFromABirth({"--now-date", "2026-12-12"}), "--now-date and --now-time together"},
    RefusedCase{"now_time_without_date",        TimelineFromABirth({"--now-time", "10:00"}),      "--now-date and --now-time together"},
    RefusedCase{"moon_sign_now_date_alone",     {"timeline", "--moon-sign", "Mesha", "--now-date", "2026-12-12"}, "--now-date and --now-time together"},
    RefusedCase{"moon_sign_with_birth_date",    {"timeline", "--moon-sign", "Mesha", "--birth-date", "1990-01-01"}, "--birth-date"},
    RefusedCase{"moon_sign_with_birth_time",    {"timeline", "--moon-sign", "Mesha", "--birth-time", "10:00"},      "--birth-time"},
    RefusedCase{"moon_sign_with_birth_zone",    {"timeline", "--moon-sign", "Mesha", "--birth-zone", "0:0"},        "--birth-zone"},
    RefusedCase{"moon_sign_with_birth_lon",     {"timeline", "--moon-sign", "Mesha", "--birth-lon", "0:0W"},        "--birth-lon"},
    RefusedCase{"moon_sign_with_birth_lat",     {"timeline", "--moon-sign", "Mesha", "--birth-lat", "1:0N"},        "--birth-lat"},
    RefusedCase{"moon_sign_with_birth_dst",     {"timeline", "--moon-sign", "Mesha", "--birth-dst"},                "--birth-dst"},
    RefusedCase{"moon_sign_with_years",         {"timeline", "--moon-sign", "Mesha", "--years", "50"},              "--years"},
    RefusedCase{"moon_sign_with_now_zone",      {"timeline", "--moon-sign", "Mesha", "--now-zone", "-5:-30"},       "--now-zone"},
    RefusedCase{"moon_sign_with_now_lon",       {"timeline", "--moon-sign", "Mesha", "--now-lon", "77:13E"},        "--now-lon"},
    RefusedCase{"moon_sign_with_now_lat",       {"timeline", "--moon-sign", "Mesha", "--now-lat", "28:40N"},        "--now-lat"},
    RefusedCase{"moon_sign_with_now_dst",       {"timeline", "--moon-sign", "Mesha", "--now-dst"},                  "--now-dst"},
    RefusedCase{"save_to_a_folder",             Reading({"--save", "some/folder/"}), "--save needs a file name"},
    RefusedCase{"save_to_dot_dot",              Reading({"--save", "some/.."}),      "--save needs a file name"},
    RefusedCase{"save_to_nothing",              Reading({"--save", ""}),             "--save needs a file name"},
    // source: the documented rule that option numbers are decimal (CLI11
    // alone reads 0x10 as 16), and that an empty --pdf is refused.
    RefusedCase{"years_hexadecimal",            TimelineFromABirth({"--years", "0x10"}),  "--years"},
    RefusedCase{"years_with_a_sign",            TimelineFromABirth({"--years", "+16"}),   "--years"},
    RefusedCase{"years_with_an_exponent",       TimelineFromABirth({"--years", "1e2"}),   "--years"},
    RefusedCase{"limit_hexadecimal",            {"places", "Delhi", "--limit", "0x10"},   "--limit"},
    RefusedCase{"limit_with_a_fraction",        {"places", "Delhi", "--limit", "2.5"},    "--limit"},
    RefusedCase{"pdf_to_nothing_reading",       Reading({"--pdf", ""}),                   "--pdf needs a file name"},
    RefusedCase{"pdf_to_nothing_open",          {"open", "x.vss", "--pdf", ""},           "--pdf needs a file name"},
    RefusedCase{"pdf_to_nothing_timeline",      {"timeline", "--moon-sign", "Mesha", "--pdf", ""}, "--pdf needs a file name"},
    RefusedCase{"pdf_joined_to_nothing",        {"timeline", "--moon-sign", "Mesha", "--pdf="},     "--pdf"}),
    testsupport::RowName{});
// clang-format on

// Texts that are not UTF-8 are written to JSON with U+FFFD in place of each
// byte that is not, and to the text report as they were given.
TEST_F(TempDir, TextThatIsNotUtf8NeverEndsTheProgram) {
    auto args = Reading({"--json", "--save", (dir / "jose").string()});
    args[2] = "Jos\xE9";
    Outcome o = RunCli(args);
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(nlohmann::json::parse(o.out)["name"], "Jos\uFFFD");
    EXPECT_TRUE(std::filesystem::exists(dir / "jose.vss"));

    args = Reading();
    args[2] = "Jos\xE9";
    o = RunCli(args);
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_NE(o.out.find("Sade Sati reading for Jos\xE9\n"), std::string::npos) << o.out;
}

// The folder of the ephemeris files shows in the timeline's description,
// also when it is not UTF-8. The environment belongs to the whole process:
// the run happens in a process of its own.
TEST(CliTimeline, AnEphemerisFolderThatIsNotUtf8ShowsInTheJson) {
    testsupport::RunInOwnProcess([] {
        const std::string folder = (std::filesystem::temp_directory_path() / "sadesati-no-such-ephe\xFF\xFE").string();
        ::setenv("SADESATI_EPHE_PATH", folder.c_str(), 1);
        const Outcome o =
            RunCli({"timeline", "--moon-sign", "Mesha", "--now-date", "2026-12-12", "--now-time", "10:00", "--json"});
        ASSERT_EQ(o.code, 0) << o.err;
        EXPECT_NE(nlohmann::json::parse(o.out)["ephemeris"].get<std::string>().find("ephe\uFFFD\uFFFD"),
                  std::string::npos)
            << o.out;
    });
}

// A precise reading whose planets' file is damaged: the built-in theory of
// the Swiss Ephemeris answers (never a Moon and Saturn in Mesha), the file
// and the fault are named on standard error and in the ephemeris text, and
// the reading still succeeds.
TEST(CliReading, ADamagedEphemerisFileHandsOverToTheBuiltInTheory) {
    const std::vector<std::string> args{"reading",      "--name",      "Ravi",         "--birth-date", "1990-03-11",
                                        "--birth-time", "22:30",       "--birth-zone", "-5:-30",       "--birth-lon",
                                        "83:1E",        "--birth-lat", "25:19N",       "--now-date",   "2026-12-13",
                                        "--now-time",   "10:00",       "--ephemeris",  "precise",      "--json"};
    const Outcome good = RunCli(args);
    ASSERT_EQ(good.code, 0) << good.err;
    testsupport::RunInOwnProcess([&] {
        // A folder of the test's own, made fresh (never one someone left there).
        std::string made = (std::filesystem::temp_directory_path() / "sadesati-damaged-ephe-XXXXXX").string();
        ASSERT_NE(::mkdtemp(made.data()), nullptr);
        const std::filesystem::path folder = made;
        std::ofstream(folder / "sepl_18.se1", std::ios::binary) << std::string(5000, 'x');
        std::ofstream(folder / "semo_18.se1", std::ios::binary) << "";
        ::setenv("SADESATI_EPHE_PATH", folder.c_str(), 1);
        const Outcome o = RunCli(args);
        std::filesystem::remove_all(folder);
        ASSERT_EQ(o.code, 0) << o.err;
        EXPECT_NE(o.err.find((folder / "se").string()), std::string::npos) << o.err;
        EXPECT_NE(o.err.find("the built-in theory of the Swiss Ephemeris answered instead"), std::string::npos)
            << o.err;
        const auto j = nlohmann::json::parse(o.out), expected = nlohmann::json::parse(good.out);
        EXPECT_NE(j["ephemeris"].get<std::string>().find("built-in theory"), std::string::npos) << j["ephemeris"];
        EXPECT_NE(j["ephemeris"].get<std::string>().find("damaged"), std::string::npos) << j["ephemeris"];
        // The built-in theory gives the same signs as the files for these moments.
        EXPECT_EQ(j["moonSign"], expected["moonSign"]);
        EXPECT_EQ(j["saturnSign"], expected["saturnSign"]);
        EXPECT_EQ(j["sadeSati"], expected["sadeSati"]);
    });
}

// Wherever the present lies, the timeline's sentence tells the status the
// precise reading gives for the same moment.
struct SpanCase {
    const char* Name;
    const char* BirthDate;
    std::vector<std::string> Extra;
    const char* Position;
};

class CliTimelineSpan : public testing::TestWithParam<SpanCase> {};

TEST_P(CliTimelineSpan, ThePresentLiesOnIt) {
    const SpanCase& c = GetParam();
    std::vector<std::string> args{"timeline",   "--birth-date", c.BirthDate, "--birth-time", "12:00",  "--birth-zone",
                                  "0:0",        "--birth-lon",  "0:0W",      "--birth-lat",  "51:28N", "--now-date",
                                  "2026-12-12", "--now-time",   "00:00",     "--json"};
    args.insert(args.end(), c.Extra.begin(), c.Extra.end());
    const Outcome timeline = RunCli(args);
    ASSERT_EQ(timeline.code, 0) << timeline.err;
    const auto j = nlohmann::json::parse(timeline.out);
    EXPECT_TRUE(j["position"].get<std::string>().starts_with(c.Position))
        << "expected \"" << c.Position << "\", got " << j["position"];
    EXPECT_LE(j["start"].get<std::string>(), j["now"].get<std::string>());
    EXPECT_GE(j["end"].get<std::string>(), j["now"].get<std::string>());

    const Outcome reading = RunCli(
        {"reading",      "--name",     "A",           "--birth-date", c.BirthDate,   "--birth-time", "12:00",
         "--birth-zone", "0:0",        "--birth-lon", "0:0W",         "--birth-lat", "51:28N",       "--now-date",
         "2026-12-12",   "--now-time", "00:00",       "--ephemeris",  "precise",     "--json"});
    ASSERT_EQ(reading.code, 0) << reading.err;
    EXPECT_EQ(nlohmann::json::parse(reading.out)["status"], "You are passing though Sade Sati.");
}

// source: regression values (673b571, 2026-12-12).
// clang-format off
INSTANTIATE_TEST_SUITE_P(Births, CliTimelineSpan, testing::Values(
    SpanCase{"born_1920_over_100_years", "1920-01-27", {},                "You are in the Peak phase of Sade Sati (Saturn in Meena)"},
    SpanCase{"born_1990_over_30_years",  "1990-01-01", {"--years", "30"}, "You are in the Setting phase of Sade Sati (Saturn in Meena)"}),
    testsupport::RowName{});
// clang-format on

// A pipe without a writer and a link to an endless device: "Please Check The
// File." at once. Run in a child process, which a blocked or runaway read
// cannot outlive.
struct SpecialFileCase {
    const char* Name;
    const char* File;
};

class CliSpecialFile : public TempDir, public testing::WithParamInterface<SpecialFileCase> {};

TEST_P(CliSpecialFile, SaysPleaseCheckTheFileAtOnce) {
    ASSERT_EQ(::mkfifo((dir / "pipe.vss").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir / "zero.vss");
    const std::string path = (dir / GetParam().File).string();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::alarm(5);
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        const Outcome o = RunCli({"open", path});
        ::_exit(o.code == 1 && o.err == "Please Check The File.\n" && o.out.empty() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "wait status " << status << "; the child exits 0 only for exit code 1, the message alone and no report";
}

// source: regression cases (673b571, 2026-12-12) of the documented rule: a
// pipe or a device is "Please Check The File." at once.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Files, CliSpecialFile, testing::Values(
    SpecialFileCase{"PipeWithoutAWriter",    "pipe.vss"},
    SpecialFileCase{"LinkToAnEndlessDevice", "zero.vss"}),
    testsupport::RowName{});
// clang-format on

TEST_F(TempDir, AReadOnlyFileIsNotOverwritten) {
    const auto file = dir / "kept.vss";
    std::ofstream(file) << "old";
    ::chmod(file.c_str(), 0444);
    const Outcome o = RunCli(Reading({"--json", "--save", file.string()}));
    EXPECT_EQ(o.code, 1);
    EXPECT_TRUE(o.err.starts_with("The Reading Could Not Be Saved.\n")) << o.err;
    EXPECT_NE(o.err.find(file.string() + ": "), std::string::npos) << "and why: " << o.err;
    EXPECT_TRUE(o.out.empty()) << "no report for a reading that was not saved";
    std::ifstream in(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
}

// Numbers are decimal: leading zeros do not make them octal.
TEST(CliNumbers, LeadingZerosAreDecimal) {
    Outcome o =
        RunCli(TimelineFromABirth({"--years", "016", "--now-date", "2000-01-01", "--now-time", "00:00", "--json"}));
    ASSERT_EQ(o.code, 0) << o.err;
    auto j = nlohmann::json::parse(o.out);
    EXPECT_TRUE(j["end"].get<std::string>().starts_with("2006-01-01")) << "16 years from 1990: " << j["end"];
    o = RunCli({"places", "San", "--limit", "010", "--json"});
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(nlohmann::json::parse(o.out).size(), 10u) << "010 is ten, not eight";
    o = RunCli(TimelineFromABirth({"--years", "16.5", "--now-date", "2000-01-01", "--now-time", "00:00", "--json"}));
    EXPECT_EQ(o.code, 0) << o.err;
}

// What the command line writes as text reaches a terminal: the escape and
// other controls from a name, a file or an argument come out as '?'; JSON
// escapes them itself and keeps the rest as it was.
TEST_F(TempDir, TextOutputHoldsNoControlCharacters) {
    // An escape sequence that clears the screen, a carriage return, C1's CSI
    // and the right-to-left override, in the name.
    const std::string name =
        "Asha\x1B[2J\rX\xC2\x9B"
        "31m\xE2\x80\xAEtxt.exe";
    const std::string shown = "Asha?[2J?X?31m?txt.exe";
    auto args = Reading({"--save", (dir / "asha.vss").string()});
    args[2] = name;
    Outcome o = RunCli(args);
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_NE(o.out.find("Sade Sati reading for " + shown + "\n"), std::string::npos) << o.out;

    o = RunCli({"open", (dir / "asha.vss").string(), "--at", "2011-02-22T00:00"});
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_NE(o.out.find("Saved for " + shown + ", born 1992-04-12 0:00"), std::string::npos) << o.out;
    for (const std::string control : {"\x1B", "\r", "\xC2\x9B", "\xE2\x80\xAE"})
        EXPECT_EQ(o.out.find(control), std::string::npos) << o.out;

    o = RunCli({"open", (dir / "asha.vss").string(), "--at", "2011-02-22T00:00", "--json"});
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(nlohmann::json::parse(o.out)["details"]["name"], name) << "JSON keeps the name, escaped";
    EXPECT_NE(o.out.find("\\u001b[2J"), std::string::npos) << o.out;

    // A path named in a message, and an argument CLI11 repeats.
    o = RunCli(Reading({"--save", (dir / "\x1B]0;title\x07" / "x.vss").string()}));
    EXPECT_EQ(o.code, 1);
    EXPECT_NE(o.err.find("?]0;title?"), std::string::npos) << o.err;
    o = RunCli(Reading({"--bogus\x1B[2J"}));
    EXPECT_EQ(o.code, 2);
    EXPECT_NE(o.err.find("--bogus?[2J"), std::string::npos) << o.err;
    EXPECT_EQ(o.err.find('\x1B'), std::string::npos) << o.err;
}

// source: the rule above, one row a kind of character.
struct TerminalCase {
    const char* Name;
    std::string Text, Shown;
};

class TerminalText : public testing::TestWithParam<TerminalCase> {};

TEST_P(TerminalText, ShowsControlsAsQuestionMarks) { EXPECT_EQ(cli::TerminalSafe(GetParam().Text), GetParam().Shown); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Characters, TerminalText, testing::Values(
    TerminalCase{"LineFeedAndTabKept",        "a\tb\nc",                 "a\tb\nc"},
    TerminalCase{"EscapeAndBell",             "\x1B]0;t\x07",             "?]0;t?"},
    TerminalCase{"CarriageReturnAndNul",      std::string("a\rb\0c", 5), "a?b?c"},
    TerminalCase{"Delete",                    "a\x7F",                    "a?"},
    TerminalCase{"C1InUtf8",                  "\xC2\x85\xC2\x9B\xC2\x9F", "???"},
    TerminalCase{"NoBreakSpaceKept",          "\xC2\xA0",                 "\xC2\xA0"},
    TerminalCase{"BidiControls",              "\xD8\x9C\xE2\x80\x8E\xE2\x80\x8F\xE2\x80\xAA\xE2\x80\xAE\xE2\x81\xA6\xE2\x81\xA9", "???????"},
    TerminalCase{"LettersKept",               "S\xC4\xAB\xE1\xB9\xAD\xC4\x81 \xE0\xA4\xB8 \xF0\x9F\x8C\x99", "S\xC4\xAB\xE1\xB9\xAD\xC4\x81 \xE0\xA4\xB8 \xF0\x9F\x8C\x99"},
    TerminalCase{"Latin1KeptButItsC1",        "Jos\xE9\x9B",              "Jos\xE9?"},
    TerminalCase{"OverlongEscape",            "\xC0\x9B",                 "\xC0?"},
    TerminalCase{"CutSequenceAtTheEnd",       "a\xE2\x80",                "a\xE2?"}),
    testsupport::RowName{});
// clang-format on

// An output that is an input, or the other output: refused before anything
// is written, also through a link or a hard link.
TEST_F(TempDir, APdfIsNeverWrittenOverTheFileItReports) {
    const auto saved = dir / "simha.vss";
    std::ofstream(saved, std::ios::binary) << app::SavedReadingContent("Simha");
    std::filesystem::create_symlink(saved, dir / "link.vss");
    std::filesystem::create_hard_link(saved, dir / "hard.vss");
    for (const char* pdf : {"simha.vss", "link.vss", "hard.vss"}) {
        const Outcome o = RunCli({"open", saved.string(), "--pdf", (dir / pdf).string()});
        EXPECT_EQ(o.code, 2) << pdf;
        EXPECT_NE(o.err.find("is the saved reading being read"), std::string::npos) << o.err;
        EXPECT_TRUE(o.out.empty()) << o.out;
    }
    std::ifstream in(saved, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), app::SavedReadingContent("Simha"));

    const Outcome o = RunCli(Reading({"--save", (dir / "r").string(), "--pdf", (dir / "r.vss").string()}));
    EXPECT_EQ(o.code, 2);
    EXPECT_NE(o.err.find("is the file --save writes"), std::string::npos) << o.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "r.vss")) << "nothing saved";
}

// A link another user planted in a shared folder (sticky, writable by all,
// as /tmp) is not followed by --save: the reason, and nothing written.
// Giving the link to another user takes root.
TEST_F(TempDir, SaveFollowsNoLinkAnotherUserPlantedInASharedFolder) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving a link away takes root";
    const auto shared = dir / "shared";
    std::filesystem::create_directories(shared);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    std::ofstream(dir / "victim.vss") << "the victim's own";
    std::filesystem::create_symlink(dir / "victim.vss", shared / "r.vss");
    ASSERT_EQ(::lchown((shared / "r.vss").c_str(), 4242, 4242), 0);
    const Outcome o = RunCli(Reading({"--save", (shared / "r.vss").string()}));
    EXPECT_EQ(o.code, 1);
    EXPECT_EQ(o.err, "The Reading Could Not Be Saved.\nsadesati: " + (shared / "r.vss").string() +
                         ": The path is a link in a shared folder that another user made; it is not followed.\n");
    std::ifstream in(dir / "victim.vss");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the victim's own");
}

// source: the program's documented zone table (row 34, 71 rows).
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

// Names as people write them, and a misspelt name answered with the one
// meant (worked examples of the program).
struct NameCase {
    const char* Name;
    std::vector<std::string> Args;
    int Code;
    const char* Expected;  // in standard output for 0, the whole of standard error otherwise
};

class CliNames : public testing::TestWithParam<NameCase> {};

TEST_P(CliNames, AreTakenOrAnswered) {
    const NameCase& c = GetParam();
    const Outcome o = RunCli(c.Args);
    EXPECT_EQ(o.code, c.Code) << o.err;
    if (c.Code == 0) EXPECT_NE(o.out.find(c.Expected), std::string::npos) << o.out;
    else EXPECT_EQ(o.err, c.Expected);
}

std::vector<std::string> MoonSign(const char* name) {
    return {"timeline", "--moon-sign", name, "--now-date", "2026-12-12", "--now-time", "10:00"};
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Aliases, CliNames, testing::Values(
    NameCase{"moon_sign_Karka",       MoonSign("Karka"),     0, "Moon sign Kataka"},
    NameCase{"moon_sign_Kark",        MoonSign("Kark"),      0, "Moon sign Kataka"},
    NameCase{"moon_sign_cancer",      MoonSign("cancer"),    0, "Moon sign Kataka"},
    NameCase{"moon_sign_Tula",        MoonSign("Tula"),      0, "Moon sign Thula"},
    NameCase{"moon_sign_Dhanu",       MoonSign("Dhanu"),     0, "Moon sign Dhanush"},
    NameCase{"moon_sign_DHANUSH",     MoonSign("DHANUSH"),   0, "Moon sign Dhanush"},
    NameCase{"moon_sign_Meen",        MoonSign("Meen"),      0, "Moon sign Meena"},
    NameCase{"moon_sign_Kumbh",       MoonSign("Kumbh"),     0, "Moon sign Kumbha"},
    NameCase{"moon_sign_Scorpio",     MoonSign("Scorpio"),   0, "Moon sign Vrishcika"},
    NameCase{"ayanamsa_kp",           Reading({"--ephemeris", "precise", "--ayanamsa", "kp"}), 0, "Ephemeris: Swiss Ephemeris, Krishnamurti (KP) ayanamsa"},
    NameCase{"ayanamsa_Raman",        Reading({"--ephemeris", "Precise", "--ayanamsa", "Raman"}), 0, "Ephemeris: Swiss Ephemeris, Raman ayanamsa"},
    NameCase{"version",               {"--version"}, 0, "sadesati 1.20\n"},
    NameCase{"option_birthplace",     Reading({"--birthplace", "Varanasi"}), 2,
             "sadesati: --birthplace is not an option of reading; did you mean --birth-place? (see sadesati reading --help)\n"},
    NameCase{"option_with_value",     Reading({"--ayanamas=kp"}), 2,
             "sadesati: --ayanamas is not an option of reading; did you mean --ayanamsa? (see sadesati reading --help)\n"},
    NameCase{"option_far_from_any",   Reading({"--colour"}), 2,
             "sadesati: --colour is not an option of reading (see sadesati reading --help)\n"},
    NameCase{"command_read",          {"read"}, 2, "sadesati: read is not a command; did you mean reading? (see sadesati --help)\n"},
    NameCase{"command_timelien",      {"timelien"}, 2, "sadesati: timelien is not a command; did you mean timeline? (see sadesati --help)\n"},
    NameCase{"command_far_from_any",  {"horoscope"}, 2, "sadesati: horoscope is not a command (see sadesati --help)\n"},
    NameCase{"moon_sign_unknown",     MoonSign("Aries2"), 2,
             "sadesati: --moon-sign must be one of Mesha, Vrishabha, Mithuna, Kataka, Simha, Kanya, Thula, Vrishcika, "
             "Dhanush, Makara, Kumbha, Meena (see sadesati timeline --help)\n"}),
    testsupport::RowName{});
// clang-format on

// Without --now-date and --now-time, a reading is for the present moment, as
// an opened file is; one of them alone is refused.
TEST(CliReading, ThePresentMomentWhenLeftOut) {
    std::vector<std::string> args = Reading({"--json"});
    args.erase(args.begin() + 13, args.begin() + 17);
    const Outcome o = RunCli(args);
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(nlohmann::json::parse(o.out)["moonSign"], "Kataka");
    args.insert(args.end(), {"--now-time", "10:00"});
    ExpectOneLineRefusal(RunCli(args));
}

// One person, one set of dates: the timeline's natal Moon by the classic
// theory, as the reading and the window take it, unless asked otherwise.
TEST(CliTimeline, TheNatalMoonByTheReadingsEphemeris) {
    // source: regression values; born 1992-04-12 17:45 UT, when the Moon
    // entered Simha by the Swiss Ephemeris and was still in Kataka by the
    // classic theory.
    std::vector<std::string> birth{"--birth-date", "1992-04-12",  "--birth-time", "17:45",       "--birth-zone",
                                   "0:0",          "--birth-lon", "0:0W",         "--birth-lat", "51:28N"};
    std::vector<std::string> reading{"reading",    "--name",     "N",     "--now-date",
                                     "2011-02-22", "--now-time", "00:00", "--json"};
    std::vector<std::string> timeline{"timeline", "--now-date", "2011-02-22", "--now-time", "00:00", "--json"};
    reading.insert(reading.end(), birth.begin(), birth.end());
    timeline.insert(timeline.end(), birth.begin(), birth.end());
    const auto moonSign = [](const std::vector<std::string>& args) {
        const Outcome o = RunCli(args);
        EXPECT_EQ(o.code, 0) << o.err;
        return nlohmann::json::parse(o.out, nullptr, false).value("moonSign", std::string("?"));
    };
    EXPECT_EQ(moonSign(reading), "Kataka");
    EXPECT_EQ(moonSign(timeline), "Kataka");
    timeline.insert(timeline.end(), {"--ephemeris", "precise"});
    EXPECT_EQ(moonSign(timeline), "Simha");
}

// A zone written as an offset from UTC or as a tz database zone is the zone
// the fields' own form gives (source: tz database; worked examples of the
// program).
struct ZoneFormCase {
    const char* Name;
    std::vector<std::string> Given, Typed;  // the birth options two ways
};

class CliZoneForms : public testing::TestWithParam<ZoneFormCase> {};

std::vector<std::string> BirthAt(const std::vector<std::string>& birth) {
    std::vector<std::string> args{"reading", "--name",     "Z",          "--birth-date", "1992-07-01", "--birth-time",
                                  "12:00",   "--now-date", "2011-02-22", "--now-time",   "00:00",      "--json"};
    args.insert(args.end(), birth.begin(), birth.end());
    return args;
}

TEST_P(CliZoneForms, AreTheZoneTheFieldsGive) {
    const Outcome given = RunCli(BirthAt(GetParam().Given)), typed = RunCli(BirthAt(GetParam().Typed));
    ASSERT_EQ(given.code, 0) << given.err;
    ASSERT_EQ(typed.code, 0) << typed.err;
    EXPECT_EQ(nlohmann::json::parse(given.out)["moonPosition"], nlohmann::json::parse(typed.out)["moonPosition"]);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Zones, CliZoneForms, testing::Values(
    ZoneFormCase{"UTC_plus_5_30",     {"--birth-zone", "UTC+5:30", "--birth-lon", "77:13E", "--birth-lat", "28:40N"},
                                      {"--birth-zone", "-5:-30",   "--birth-lon", "77:13E", "--birth-lat", "28:40N"}},
    ZoneFormCase{"utc_plus_5_point_5", {"--birth-zone", "utc+5.5", "--birth-lon", "77:13E", "--birth-lat", "28:40N"},
                                      {"--birth-zone", "5:30",     "--birth-lon", "77:13E", "--birth-lat", "28:40N"}},
    ZoneFormCase{"UTC_minus_4",       {"--birth-zone", "UTC-4",    "--birth-lon", "74:0W",  "--birth-lat", "40:43N"},
                                      {"--birth-zone", "4:0",      "--birth-lon", "74:0W",  "--birth-lat", "40:43N"}},
    ZoneFormCase{"UTC_plus_1_West",   {"--birth-zone", "UTC+1",    "--birth-lon", "3:42W",  "--birth-lat", "40:25N"},
                                      {"--birth-zone", "0:0",      "--birth-lon", "3:42W",  "--birth-lat", "40:25N", "--birth-dst"}},
    ZoneFormCase{"New_York_summer",   {"--birth-zone", "America/New_York", "--birth-lon", "74:0W", "--birth-lat", "40:43N"},
                                      {"--birth-zone", "5:0", "--birth-dst", "--birth-lon", "74:0W", "--birth-lat", "40:43N"}},
    ZoneFormCase{"Kolkata",           {"--birth-zone", "Asia/Kolkata", "--birth-lon", "77:13E", "--birth-lat", "28:40N"},
                                      {"--birth-zone", "-5:-30",  "--birth-lon", "77:13E", "--birth-lat", "28:40N"}}),
    testsupport::RowName{});
// clang-format on

// Zones in no form the program takes are refused, showing the forms.
TEST(CliZoneForms, OthersAreRefusedWithTheForms) {
    for (const auto& [zone, dst, message] :
         {std::tuple{"5.5", false, "UTC+5:30, UTC-4, UTC+5.5"}, std::tuple{"UTC+15", false, "UTC+5:30, UTC-4"},
          std::tuple{"Mars/Olympus_Mons", false, "not a zone of the tz database"},
          std::tuple{"Asia/Kolkata", true, "--birth-dst cannot be used with --birth-zone Asia/Kolkata"}}) {
        std::vector<std::string> birth{"--birth-zone", zone, "--birth-lon", "77:13E", "--birth-lat", "28:40N"};
        if (dst) birth.push_back("--birth-dst");
        const Outcome o = RunCli(BirthAt(birth));
        ExpectOneLineRefusal(o);
        EXPECT_NE(o.err.find(message), std::string::npos) << zone << ": " << o.err;
    }
}

}  // namespace
