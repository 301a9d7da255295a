// Entry conversion, the input checks, the saved-reading format and the time
// zone table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/Conversions.hpp"
#include "app/FileIo.hpp"
#include "app/SavedReading.hpp"
#include "app/TimeZones.hpp"
#include "app/Validation.hpp"
#include "support/RowName.hpp"

namespace app {
namespace {

// An entry's text to a 16-bit integer: rounding half to even, the 16-bit
// range, and the texts that are no numbers.
struct ConversionCase {
    const char* name;
    const char* text;
    bool magnitude;
    std::optional<std::int16_t> value;
};

class ToInt16Conversion : public testing::TestWithParam<ConversionCase> {};

TEST_P(ToInt16Conversion, ConvertsRoundsOrRefuses) {
    const ConversionCase& c = GetParam();
    EXPECT_EQ(ToInt16(c.text, c.magnitude), c.value) << '"' << c.text << '"';
}

// source: the conversion rule (round to nearest, halves to even; -32768..32767)
// and regression rows for texts the key filter lets no one type.
INSTANTIATE_TEST_SUITE_P(
    Texts, ToInt16Conversion,
    testing::Values(ConversionCase{"Plain", "12", false, 12}, ConversionCase{"Blanks", "  7  ", false, 7},
                    ConversionCase{"Negative", "-5", false, -5}, ConversionCase{"Magnitude", "-5", true, 5},
                    ConversionCase{"PlusSign", "+3", false, 3}, ConversionCase{"HalfToEvenDown", "2.5", false, 2},
                    ConversionCase{"HalfToEvenUp", "3.5", false, 4}, ConversionCase{"NegativeHalf", "-2.5", false, -2},
                    ConversionCase{"HalfToZero", "0.5", false, 0}, ConversionCase{"Exponent", "1e2", false, 100},
                    ConversionCase{"Largest", "32767", false, 32767},
                    ConversionCase{"Smallest", "-32768", false, -32768},
                    ConversionCase{"AboveRange", "32768", false, {}}, ConversionCase{"BelowRange", "-32769", false, {}},
                    ConversionCase{"Empty", "", false, {}}, ConversionCase{"OnlyBlanks", "   ", false, {}},
                    ConversionCase{"Letters", "abc", false, {}}, ConversionCase{"TrailingLetters", "12abc", false, {}},
                    ConversionCase{"Infinity", "inf", false, {}}, ConversionCase{"NotANumber", "nan", false, {}},
                    ConversionCase{"Hexadecimal", "0x10", false, {}}, ConversionCase{"MinusAlone", "-", false, {}},
                    ConversionCase{"InnerBlank", "1 2", false, {}},
                    ConversionCase{"MagnitudeOfSmallestOverflows", "-32768", true, {}}),
    [](const testing::TestParamInfo<ConversionCase>& info) { return std::string(info.param.name); });

PanelEntries Filled() {
    PanelEntries p;
    p.ZoneHourText = "5";
    p.ZoneMinuteText = "30";
    p.LonDegText = "77";
    p.LonMinText = "13";
    p.LatDegText = "28";
    p.LatMinText = "40";
    return p;
}

TEST(ValidateBirthDetails, StartValuesWithTheFieldsFilledPass) {
    EXPECT_EQ(ValidateBirthDetails("Asha", Filled(), PanelEntries{}), std::nullopt);
}

// One failing check: the name typed, a change to the filled panels, and the
// failure the checks report first.
struct CheckCase {
    const char* Name;
    const char* NameText;
    void (*Change)(PanelEntries& p0, PanelEntries& p1);
    ValidationFailure Expected;
};

class ValidateBirthDetailsFailure : public testing::TestWithParam<CheckCase> {};

TEST_P(ValidateBirthDetailsFailure, MessageIconAndFocusOfTheFirstFailedCheck) {
    const CheckCase& c = GetParam();
    PanelEntries p0 = Filled(), p1;
    c.Change(p0, p1);
    EXPECT_EQ(ValidateBirthDetails(c.NameText, p0, p1), c.Expected);
}

using enum MessageIcon;
using enum FocusField;
// clang-format off
INSTANTIATE_TEST_SUITE_P(InOrder, ValidateBirthDetailsFailure, testing::Values(
    // source: worked examples (an empty name and one of blanks fail the first
    // check; a zone minute missing moves the focus to the zone hour;
    // 29 February 1999, 30 February 2000 and 31 April fail the date checks)
    // and the order of the checks, one row each.
    CheckCase{"EmptyName", "", [](PanelEntries&, PanelEntries&) {}, {"Please Enter Name", Error, Name}},
    CheckCase{"BlankName", "   ", [](PanelEntries& p, PanelEntries&) { p.ZoneHourText = ""; }, {"Please Enter Name", Error, Name}},
    CheckCase{"ZoneMinuteMissingFocusesTheHour", "A", [](PanelEntries& p, PanelEntries&) { p.ZoneMinuteText = " "; },
              {"Please Enter Hour and Minute of Time Zone", Error, ZoneHour}},
    CheckCase{"ZoneHourMissing", "A", [](PanelEntries& p, PanelEntries&) { p.ZoneHourText = ""; },
              {"Please Enter Hour and Minute of Time Zone", Error, ZoneHour}},
    CheckCase{"LongitudeDegrees", "A", [](PanelEntries& p, PanelEntries&) { p.LonDegText = ""; p.LatMinText = ""; },
              {"Please Enter Degree of Longitude", Error, LonDeg}},
    CheckCase{"LongitudeMinutes", "A", [](PanelEntries& p, PanelEntries&) { p.LonMinText = ""; },
              {"Please Enter Minute of Longitude", Error, LonMin}},
    CheckCase{"LatitudeDegrees", "A", [](PanelEntries& p, PanelEntries&) { p.LatDegText = ""; },
              {"Please Enter Degree of Latitude", Error, LatDeg}},
    CheckCase{"LatitudeMinutes", "A", [](PanelEntries& p, PanelEntries&) { p.LatMinText = ""; },
              {"Please Enter Minute of Latitude", Error, LatMin}},
    CheckCase{"February29Of1999", "A", [](PanelEntries& p, PanelEntries&) { p.MonthIndex = 1; p.DayText = "29"; p.YearText = "1999"; },
              {FebruaryMessage, Information, Day}},
    CheckCase{"February30Of2000", "A", [](PanelEntries& p, PanelEntries&) { p.MonthIndex = 1; p.DayText = "30"; p.YearText = "2000"; },
              {FebruaryMessage, Information, Day}},
    CheckCase{"April31", "A", [](PanelEntries& p, PanelEntries&) { p.MonthIndex = 3; p.DayText = "31"; },
              {ThirtyDayMessage, Information, Day}},
    // source: regression values (3642d4f, 2026-12-12): the current day's date
    // checks after the birth date's.
    CheckCase{"November31OnTheCurrentDay", "A", [](PanelEntries&, PanelEntries& q) { q.MonthIndex = 10; q.DayText = "31"; },
              {ThirtyDayMessage, Information, Day, CurrentDayPanel}},
    CheckCase{"BirthDateBeforeCurrentDate", "A",
              [](PanelEntries& p, PanelEntries& q) { p.MonthIndex = 5; p.DayText = "31"; q.MonthIndex = 1; q.DayText = "30"; },
              {ThirtyDayMessage, Information, Day}},
    // Ranges, on the panel that holds the field; texts that are no number
    // fail their range.
    // source: regression values (3c88c3c, 2026-12-12, the range checks).
    CheckCase{"Latitude91", "A", [](PanelEntries& p, PanelEntries&) { p.LatDegText = "91"; }, {LatDegRangeMessage, Error, LatDeg}},
    CheckCase{"Latitude90WithMinutes", "A", [](PanelEntries& p, PanelEntries&) { p.LatDegText = "90"; p.LatMinText = "1"; },
              {LatBeyondPoleMessage, Error, LatMin}},
    CheckCase{"LatitudeMinutes60", "A", [](PanelEntries& p, PanelEntries&) { p.LatMinText = "60"; }, {LatMinRangeMessage, Error, LatMin}},
    CheckCase{"Longitude181", "A", [](PanelEntries& p, PanelEntries&) { p.LonDegText = "181"; }, {LonDegRangeMessage, Error, LonDeg}},
    CheckCase{"Longitude180WithMinutes", "A", [](PanelEntries& p, PanelEntries&) { p.LonDegText = "180"; p.LonMinText = "30"; },
              {LonBeyondMessage, Error, LonMin}},
    CheckCase{"LongitudeMinutesPastedText", "A", [](PanelEntries& p, PanelEntries&) { p.LonMinText = "x"; },
              {LonMinRangeMessage, Error, LonMin}},
    CheckCase{"ZoneHours15", "A", [](PanelEntries& p, PanelEntries&) { p.ZoneHourText = "15"; }, {ZoneHourRangeMessage, Error, ZoneHour}},
    CheckCase{"ZoneHoursMinus15", "A", [](PanelEntries& p, PanelEntries&) { p.ZoneHourText = "-15"; }, {ZoneHourRangeMessage, Error, ZoneHour}},
    CheckCase{"ZoneMinutes60", "A", [](PanelEntries& p, PanelEntries&) { p.ZoneMinuteText = "60"; },
              {ZoneMinuteRangeMessage, Error, ZoneMinute}},
    CheckCase{"CurrentDayLatitude95", "A", [](PanelEntries&, PanelEntries& q) { q.LatDegText = "95"; q.LatMinText = "0"; },
              {LatDegRangeMessage, Error, LatDeg, CurrentDayPanel}},
    CheckCase{"CurrentDayZoneMinutes75", "A", [](PanelEntries&, PanelEntries& q) { q.ZoneHourText = "5"; q.ZoneMinuteText = "75"; },
              {ZoneMinuteRangeMessage, Error, ZoneMinute, CurrentDayPanel}},
    CheckCase{"CurrentDayLongitudeWithoutMinutes", "A", [](PanelEntries&, PanelEntries& q) { q.LonDegText = "77"; },
              {"Please Enter Minute of Longitude", Error, LonMin, CurrentDayPanel}},
    CheckCase{"CurrentDayZoneMinuteWithoutHour", "A", [](PanelEntries&, PanelEntries& q) { q.ZoneMinuteText = "30"; },
              {"Please Enter Hour and Minute of Time Zone", Error, ZoneHour, CurrentDayPanel}},
    CheckCase{"DatesBeforeTheCurrentDaysPlace", "A",
              [](PanelEntries&, PanelEntries& q) { q.LatDegText = "95"; q.MonthIndex = 3; q.DayText = "31"; },
              {ThirtyDayMessage, Information, Day, CurrentDayPanel}}),
    testsupport::RowName{});
// clang-format on

// A current-day date that passes the checks.
struct PassingDateCase {
    const char* Name;
    int MonthIndex;
    const char* Day;
    const char* Year;
};

class ValidateBirthDetailsDate : public testing::TestWithParam<PassingDateCase> {};

TEST_P(ValidateBirthDetailsDate, Passes) {
    const PassingDateCase& c = GetParam();
    PanelEntries p1;
    p1.MonthIndex = c.MonthIndex;
    p1.DayText = c.Day;
    p1.YearText = c.Year;
    EXPECT_EQ(ValidateBirthDetails("A", Filled(), p1), std::nullopt);
}

// source: worked examples (29 February 2000 and 31 March pass); the two 1901
// rows are regression values (3642d4f, 2026-12-12).
// clang-format off
INSTANTIATE_TEST_SUITE_P(Dates, ValidateBirthDetailsDate, testing::Values(
    PassingDateCase{"February29Of2000", 1, "29", "2000"},
    PassingDateCase{"March31Of1999",    2, "31", "1999"},
    PassingDateCase{"January31Of1901",  0, "31", "1901"},
    PassingDateCase{"February28Of1901", 1, "28", "1901"}),
    testsupport::RowName{});
// clang-format on

// source: worked example (empty current-day place and zone pass) and
// regression values (3c88c3c, 2026-12-12: the ends of each range).
TEST(ValidateBirthDetails, EmptyCurrentDayPlaceAndTheEndsOfTheRangesPass) {
    // An empty current-day place and zone stand for the birth ones; the
    // extremes of each range and the picker's negative zone texts pass.
    EXPECT_EQ(ValidateBirthDetails("A", Filled(), PanelEntries{}), std::nullopt);
    PanelEntries edge = Filled();
    edge.LatDegText = "90";
    edge.LatMinText = "0";
    edge.LonDegText = "180";
    edge.LonMinText = "0";
    edge.ZoneHourText = "-14";
    edge.ZoneMinuteText = "-59";
    EXPECT_EQ(ValidateBirthDetails("A", edge, edge), std::nullopt);
}

// source: worked examples, the key filter passes 0 to 9 and Backspace only
// (Enter and Ctrl+V are refused).
TEST(DigitKeyFilter, DigitsAndBackspaceOnly) {
    for (int c = 0; c < 256; ++c) EXPECT_EQ(DigitKeyAccepted(c), (c >= '0' && c <= '9') || c == 8) << c;
    EXPECT_FALSE(DigitKeyAccepted(13));  // Enter
    EXPECT_FALSE(DigitKeyAccepted(22));  // Ctrl+V
}

// source: worked examples ("abc" gives 182, 183, 184; an empty text stays
// empty; a code above 170 is dropped); the rest regression values (3642d4f,
// 2026-12-12) and a round trip of every code that has a scrambled form.
TEST(Scramble, ShiftsByEightyFive) {
    EXPECT_EQ(Scramble("abc"), "\xB6\xB7\xB8");  // 182, 183, 184
    EXPECT_EQ(Scramble(""), "");
    EXPECT_EQ(Unscramble(""), "");
    EXPECT_EQ(Scramble("a\xABz"), "\xB6\xCF");  // 171 has no scrambled form
    EXPECT_EQ(Unscramble("\x10\xB6"), "a");     // below 85 is dropped
    std::string all;
    for (int c = 0; c <= 170; ++c) all.push_back(static_cast<char>(c));
    EXPECT_EQ(Unscramble(Scramble(all)), all);
}

// source: worked example, a Mesha reading is seven bytes.
TEST(SavedReading, MeshaIsSevenBytes) {
    const std::string content = SavedReadingContent("Mesha");
    ASSERT_EQ(content.size(), 7u);
    const std::string name = "Mesha";
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(static_cast<unsigned char>(content[i]), static_cast<unsigned char>(name[i]) + 85);
    EXPECT_EQ(content.substr(5), "\r\n");
    EXPECT_EQ(MoonSignOfSavedReading(content), "Mesha");
}

// Sign names scrambled by hand, each byte plus 85 (worked example: "abc"
// gives the bytes 182, 183, 184), so that the rows do not lean on Scramble.
constexpr std::string_view ScrambledVrishcika = "\xAB\xC7\xBE\xC8\xBD\xB8\xBE\xC0\xB6";
constexpr std::string_view ScrambledMesha = "\xA2\xBA\xC8\xBD\xB6";

struct FirstLineCase {
    const char* Name;
    std::string Content;
    std::optional<std::string> MoonSign;
};

class SavedReadingFirstLine : public testing::TestWithParam<FirstLineCase> {};

TEST_P(SavedReadingFirstLine, GivesTheMoonSignOrNothing) {
    EXPECT_EQ(MoonSignOfSavedReading(GetParam().Content), GetParam().MoonSign);
}

const std::string Vrishcika(ScrambledVrishcika);

// source: worked examples for the first four rows (the line ended by CR LF;
// a line feed alone, no line end, or a second line change nothing); the
// others are regression values (3642d4f, 2026-12-12).
// clang-format off
INSTANTIATE_TEST_SUITE_P(Contents, SavedReadingFirstLine, testing::Values(
    FirstLineCase{"CarriageReturnLineFeed", Vrishcika + "\r\n",                                       "Vrishcika"},
    FirstLineCase{"LineFeedOnly",           Vrishcika + "\n",                                         "Vrishcika"},
    FirstLineCase{"NoLineEnd",              Vrishcika,                                                "Vrishcika"},
    FirstLineCase{"SecondLineIgnored",      Vrishcika + "\r\n" + std::string(ScrambledMesha) + "\r\n", "Vrishcika"},
    FirstLineCase{"CarriageReturnOnly",     Vrishcika + "\r",                                         "Vrishcika"},
    FirstLineCase{"Empty",                  "",                                                       std::nullopt},
    FirstLineCase{"LineEndAlone",           "\r\n",                                                   std::nullopt},
    FirstLineCase{"LowerCaseName",          "\xC2\xBA\xC8\xBD\xB6",                                   std::nullopt},
    FirstLineCase{"LeadingBlank",           "\x75\xA2\xBA\xC8\xBD\xB6",                               std::nullopt},
    FirstLineCase{"EnglishName",            "\x96\xC7\xBE\xBA\xC8",                                   std::nullopt},
    FirstLineCase{"NotScrambled",           "Mesha\r\n",                                              std::nullopt},
    FirstLineCase{"ControlBytes",           std::string("\x00\x01", 2),                               std::nullopt}),
    testsupport::RowName{});
// clang-format on

// The literal bytes above are what Scramble writes.
TEST(SavedReading, HandScrambledNamesMatchScramble) {
    EXPECT_EQ(Scramble("Vrishcika"), ScrambledVrishcika);
    EXPECT_EQ(Scramble("Mesha"), ScrambledMesha);
    EXPECT_EQ(Scramble("mesha"), "\xC2\xBA\xC8\xBD\xB6");
    EXPECT_EQ(Scramble(" Mesha"), "\x75\xA2\xBA\xC8\xBD\xB6");
    EXPECT_EQ(Scramble("Aries"), "\x96\xC7\xBE\xBA\xC8");
}

// source: worked examples (upper-case VSS refused, "vss" without a dot
// passes); the other rows regression values (3642d4f, 2026-12-12).
TEST(SavedReading, ExtensionCheck) {
    EXPECT_TRUE(HasSavedReadingExtension("/home/a/reading.vss"));
    EXPECT_TRUE(HasSavedReadingExtension("/home/a/readingvss"));
    EXPECT_FALSE(HasSavedReadingExtension("/home/a/reading.VSS"));
    EXPECT_FALSE(HasSavedReadingExtension("/home/a/reading.txt"));
    EXPECT_FALSE(HasSavedReadingExtension("ss"));
}

// Runs a step in a child process, so that a step that blocks, eats memory
// or is killed cannot take the test run with it. The child's exit code, or
// 128 + the signal that ended it (SIGALRM after the given seconds).
int InChild(const std::function<int()>& step, unsigned seconds = 10) {
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        ::alarm(seconds);
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
#ifndef __SANITIZE_ADDRESS__
        // AddressSanitizer keeps terabytes of address space; elsewhere a
        // step that eats memory stops at 2 GiB.
        const rlimit memory{std::size_t{2} << 30, std::size_t{2} << 30};
        ::setrlimit(RLIMIT_AS, &memory);
#endif
        ::_exit(step());
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

class FileIo : public ::testing::Test {
protected:
    std::filesystem::path dir;
    void SetUp() override {
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::ranges::replace(test, '/', '-');  // a row of a parameterised test
        dir = std::filesystem::temp_directory_path() / ("sadesati-fileio-" + std::to_string(::getpid()) + "-" + test);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string Path(const std::string& name) const { return (dir / name).string(); }
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
        std::ranges::sort(names);
        return names;
    }
    static std::string Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static mode_t Mode(const std::string& path) {
        struct stat st {};
        ::stat(path.c_str(), &st);
        return st.st_mode & 07777;
    }
};

// A disk that fills up part way through a save: a child process with a file
// size limit of four bytes writes a saved reading.
TEST_F(FileIo, AFullDiskLeavesNothingBehind) {
    const std::string target = Path("r.vss");
    std::ofstream(target) << "old";
    const int code = InChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4, 4};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        return WriteFileAtomically(target, SavedReadingContent("Vrishcika")) ? 0 : 3;
    });
    EXPECT_EQ(code, 3) << "the save reports its failure";
    EXPECT_EQ(Entries(), std::vector<std::string>{"r.vss"}) << "no temporary file left";
    EXPECT_EQ(Bytes(target), "old") << "the old file is untouched";
}

// Only regular files are read, and at once: a pipe without a writer, a
// device, a folder and a file far larger than any reading give nothing. Each
// read runs in a child process, which a blocked or runaway read cannot
// outlive.
struct UnreadFileCase {
    const char* Name;
    const char* File;
};

class UnreadFile : public FileIo, public testing::WithParamInterface<UnreadFileCase> {};

TEST_P(UnreadFile, GivesNothingAtOnce) {
    ASSERT_EQ(::mkfifo(Path("pipe.vss").c_str(), 0600), 0);
    std::filesystem::create_symlink(dir / "pipe.vss", dir / "pipe-link.vss");
    std::filesystem::create_symlink("/dev/zero", dir / "zero.vss");
    std::filesystem::create_symlink("/dev/null", dir / "null.vss");
    std::filesystem::create_directories(dir / "folder.vss");
    std::ofstream(Path("large.vss"), std::ios::binary) << std::string(MaxReadFileBytes + 1, 'x');
    const std::string path = Path(GetParam().File);
    EXPECT_EQ(InChild([&] { return ReadWholeFile(path) ? 1 : 0; }, 5), 0)
        << "0: nothing read; 1: read; above 128: ended by a signal (SIGALRM after 5 s)";
}

// source: regression cases (f4f2a98, 2026-12-12) of the documented rule: only
// a regular file of at most 1 MiB is read.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Files, UnreadFile, testing::Values(
    UnreadFileCase{"PipeWithoutAWriter", "pipe.vss"},
    UnreadFileCase{"LinkToAPipe",        "pipe-link.vss"},
    UnreadFileCase{"EndlessDevice",      "zero.vss"},
    UnreadFileCase{"EmptyDevice",        "null.vss"},
    UnreadFileCase{"Folder",             "folder.vss"},
    UnreadFileCase{"OneByteTooLarge",    "large.vss"}),
    testsupport::RowName{});
// clang-format on

TEST_F(FileIo, ReadsAFileOfTheLargestSizeWhole) {
    std::ofstream(Path("full.vss"), std::ios::binary) << std::string(MaxReadFileBytes, 'x');
    EXPECT_EQ(ReadWholeFile(Path("full.vss")), std::string(MaxReadFileBytes, 'x'));
}

TEST_F(FileIo, SavingKeepsAnExistingFilesModeAndGivesANewOneTheUmasks) {
    const std::string kept = Path("private.vss");
    std::ofstream(kept) << "old";
    ::chmod(kept.c_str(), 0600);
    ASSERT_TRUE(WriteFileAtomically(kept, SavedReadingContent("Mesha")));
    EXPECT_EQ(Mode(kept), 0600u);
    EXPECT_EQ(Bytes(kept), SavedReadingContent("Mesha"));

    for (const mode_t mask : {mode_t{022}, mode_t{027}, mode_t{077}}) {
        const std::string fresh = Path("new-" + std::to_string(mask) + ".vss");
        ASSERT_EQ(InChild([&] {
                      ::umask(mask);
                      return WriteFileAtomically(fresh, SavedReadingContent("Mesha")) ? 0 : 1;
                  }),
                  0);
        EXPECT_EQ(Mode(fresh), 0666u & ~mask) << std::oct << mask;
    }
}

TEST_F(FileIo, SavingWritesThroughALinkToItsTarget) {
    std::filesystem::create_directories(dir / "kept");
    std::ofstream(dir / "kept" / "real.vss") << "old";
    std::filesystem::create_symlink("kept/real.vss", dir / "link.vss");
    std::filesystem::create_symlink("link.vss", dir / "link2.vss");
    ASSERT_TRUE(WriteFileAtomically(Path("link2.vss"), SavedReadingContent("Simha")));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.vss"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link2.vss"));
    EXPECT_EQ(Bytes(Path("kept/real.vss")), SavedReadingContent("Simha"));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"kept", "link.vss", "link2.vss"}));
}

// A read-only file, and anything that is not a regular file, stay as they
// are and the save fails.
TEST_F(FileIo, SavingRefusesReadOnlyAndSpecialTargets) {
    std::ofstream(Path("locked.vss")) << "old";
    ::chmod(Path("locked.vss").c_str(), 0444);
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
    std::filesystem::create_symlink(dir / "pipe", dir / "pipe.vss");
    std::filesystem::create_symlink("loop.vss", dir / "loop.vss");
    for (const char* name : {"locked.vss", "pipe.vss", "loop.vss"})
        EXPECT_FALSE(WriteFileAtomically(Path(name), SavedReadingContent("Simha"))) << name;
    EXPECT_EQ(Bytes(Path("locked.vss")), "old");
    EXPECT_EQ(Mode(Path("locked.vss")), 0444u);
    EXPECT_TRUE(std::filesystem::is_fifo(dir / "pipe"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "pipe.vss"));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"locked.vss", "loop.vss", "pipe", "pipe.vss"}));
}

// A failed save says why: the system's message for the call that failed,
// or the program's own for a target it will not replace.
struct SaveFailureCase {
    const char* Name;
    const char* Target;
    const char* Reason;
};

class FailedSave : public FileIo, public testing::WithParamInterface<SaveFailureCase> {};

TEST_P(FailedSave, SaysWhy) {
    std::ofstream(Path("locked.vss")) << "old";
    ::chmod(Path("locked.vss").c_str(), 0444);
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
    std::filesystem::create_symlink("loop.vss", dir / "loop.vss");
    const WriteResult result = WriteFileAtomicallyWithReason(Path(GetParam().Target), SavedReadingContent("Simha"));
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Reason, GetParam().Reason);
}

// source: regression values (bcc8c09, 2026-12-12); the system's texts are
// those of strerror for ELOOP and ENOENT.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Targets, FailedSave, testing::Values(
    SaveFailureCase{"ReadOnlyFile",  "locked.vss", "The file is read-only."},
    SaveFailureCase{"Pipe",          "pipe",       "The target is not a regular file."},
    SaveFailureCase{"LinkLoop",      "loop.vss",   "Too many levels of symbolic links"},
    SaveFailureCase{"MissingFolder", "none/r.vss", "No such file or directory"}),
    testsupport::RowName{});
// clang-format on

// A disk that fills up part way: the write's own error; the next save there
// succeeds with no reason.
TEST_F(FileIo, AFullDiskSaysFileTooLarge) {
    const std::string target = Path("r.vss");
    const int code = InChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4, 4};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const WriteResult result = WriteFileAtomicallyWithReason(target, SavedReadingContent("Vrishcika"));
        return !result.Ok && result.Reason == "File too large" ? 0 : 3;
    });
    EXPECT_EQ(code, 0) << "the child saw the reason \"File too large\"";
    const WriteResult saved = WriteFileAtomicallyWithReason(target, SavedReadingContent("Simha"));
    EXPECT_TRUE(saved.Ok);
    EXPECT_TRUE(saved.Reason.empty());
}

TEST_F(FileIo, NamesUpToTheLongestAFolderTakesAreSaved) {
    for (const std::size_t length : {251u, 252u, 253u, 254u, 255u}) {
        const std::string name = std::string(length - 4, 'a') + ".vss";
        EXPECT_TRUE(WriteFileAtomically(Path(name), SavedReadingContent("Meena"))) << length;
        EXPECT_EQ(ReadWholeFile(Path(name)), SavedReadingContent("Meena")) << length;
        std::filesystem::remove(dir / name);
    }
    EXPECT_TRUE(Entries().empty());
}

// A save killed while it writes leaves its temporary file; the next save in
// the folder removes it.
TEST_F(FileIo, ASaveKilledMidwayLeavesNoLitterAfterTheNextSave) {
    const std::string target = Path("r.vss");
    std::ofstream(target) << "old";
    const int code = InChild([&] {
        const rlimit limit{4, 4};  // SIGXFSZ at the write: the process dies there
        ::setrlimit(RLIMIT_FSIZE, &limit);
        return WriteFileAtomically(target, SavedReadingContent("Vrishcika")) ? 0 : 3;
    });
    ASSERT_EQ(code, 128 + SIGXFSZ);
    EXPECT_EQ(Entries().size(), 2u) << "the killed save's temporary file";
    EXPECT_EQ(Bytes(target), "old");
    ASSERT_TRUE(WriteFileAtomically(target, SavedReadingContent("Mesha")));
    EXPECT_EQ(Entries(), std::vector<std::string>{"r.vss"});
    EXPECT_EQ(Bytes(target), SavedReadingContent("Mesha"));
}

// A link at the path a save is given, in a folder of its own: shared (sticky
// and writable by all, as /tmp) or not, owned by the caller or by another
// user, the link made by either, and pointing at a file that is there or
// at nothing. Another user is uid 4242; giving a folder or a link to
// another user takes root, and those rows are skipped for anyone else.
struct LinkCase {
    const char* Name;
    mode_t FolderMode;
    bool FolderOfAnother, LinkOfAnother, TargetThere;
    const char* Refusal;  // null: the link is followed
};

class SaveThroughALink : public FileIo, public testing::WithParamInterface<LinkCase> {};

TEST_P(SaveThroughALink, FollowsItOnlyAsTheKernelWould) {
    const LinkCase& c = GetParam();
    constexpr uid_t Another = 4242;
    if ((c.FolderOfAnother || c.LinkOfAnother) && ::geteuid() != 0) GTEST_SKIP() << "giving files away takes root";
    const auto folder = dir / "shared";
    std::filesystem::create_directories(folder);
    ASSERT_EQ(::chmod(folder.c_str(), c.FolderMode), 0);
    if (c.FolderOfAnother) {
        ASSERT_EQ(::chown(folder.c_str(), Another, Another), 0);
    }
    std::ofstream(Path("victim.txt")) << "the victim's own";
    const auto target = dir / (c.TargetThere ? "victim.txt" : "made-here.txt");
    const auto link = folder / "report.pdf";
    std::filesystem::create_symlink(target, link);
    if (c.LinkOfAnother) {
        ASSERT_EQ(::lchown(link.c_str(), Another, Another), 0);
    }

    const WriteResult result = WriteFileAtomicallyWithReason(link.string(), SavedReadingContent("Simha"));
    EXPECT_TRUE(std::filesystem::is_symlink(link)) << "the link stays";
    if (!c.Refusal) {
        EXPECT_TRUE(result.Ok) << result.Reason;
        EXPECT_EQ(Bytes(target.string()), SavedReadingContent("Simha")) << "written through the link";
        return;
    }
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Reason, c.Refusal);
    EXPECT_EQ(Bytes(Path("victim.txt")), "the victim's own");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"shared", "victim.txt"})) << "no file made where the link points";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << "nothing left beside the link";
}

// source: the kernel's rule for fs.protected_symlinks (Documentation/
// admin-guide/sysctl/fs.rst: in a sticky world-writable folder a link is
// followed only when the follower or the folder's owner owns it), and the
// rule of this program that a link there to nothing is never followed.
constexpr const char* AnotherUsersLink =
    "The path is a link in a shared folder that another user made; it is not followed.";
constexpr const char* LinkToNothing =
    "The path is a link in a shared folder to a file that does not exist; it is not followed.";
// clang-format off
INSTANTIATE_TEST_SUITE_P(Links, SaveThroughALink, testing::Values(
    LinkCase{"AnotherUsersLinkInASharedFolder",          01777, false, true,  true,  AnotherUsersLink},
    LinkCase{"AnotherUsersLinkToNothingInASharedFolder", 01777, false, true,  false, AnotherUsersLink},
    LinkCase{"OwnLinkToNothingInASharedFolder",          01777, false, false, false, LinkToNothing},
    LinkCase{"OwnLinkInASharedFolder",                   01777, false, false, true,  nullptr},
    LinkCase{"FolderOwnersLinkInASharedFolder",          01777, true,  true,  true,  nullptr},
    LinkCase{"AnotherUsersLinkInAStickyPrivateFolder",   01755, false, true,  true,  nullptr},
    LinkCase{"AnotherUsersLinkInAFolderWithoutSticky",   00777, false, true,  true,  nullptr},
    LinkCase{"OwnLinkToNothingInAPrivateFolder",         00755, false, false, false, nullptr}),
    testsupport::RowName{});
// clang-format on

// Two paths to one file: the same path spelled otherwise, a link and a hard
// link are one file; a file not there yet is one with its own name in its
// folder, also through a link to it.
TEST_F(FileIo, SameFileByDeviceAndInode) {
    std::ofstream(Path("a.vss")) << "a";
    std::ofstream(Path("b.vss")) << "b";
    std::filesystem::create_symlink("a.vss", dir / "link.vss");
    std::filesystem::create_hard_link(dir / "a.vss", dir / "hard.vss");
    std::filesystem::create_symlink("new.pdf", dir / "to-new.pdf");
    EXPECT_TRUE(SameFile(Path("a.vss"), Path("a.vss")));
    EXPECT_TRUE(SameFile(Path("a.vss"), (dir / "." / "a.vss").string()));
    EXPECT_TRUE(SameFile(Path("link.vss"), Path("a.vss")));
    EXPECT_TRUE(SameFile(Path("hard.vss"), Path("a.vss")));
    EXPECT_FALSE(SameFile(Path("a.vss"), Path("b.vss")));
    EXPECT_TRUE(SameFile(Path("new.pdf"), (dir / "." / "new.pdf").string()));
    EXPECT_TRUE(SameFile(Path("to-new.pdf"), Path("new.pdf")));
    EXPECT_FALSE(SameFile(Path("new.pdf"), Path("other.pdf")));
    EXPECT_FALSE(SameFile(Path("new.pdf"), Path("a.vss")));
    EXPECT_FALSE(SameFile(Path("none/x.pdf"), Path("none/x.pdf"))) << "no folder, no file to compare";
}

struct ZoneRowCase {
    const char* Name;
    std::size_t Row;
    const char* Text;
    const char* Hour;
    const char* Minute;
};

class TimeZoneRow : public testing::TestWithParam<ZoneRowCase> {};

TEST_P(TimeZoneRow, ShowsItsTextAndWritesItsPair) {
    const ZoneRowCase& c = GetParam();
    EXPECT_EQ(TimeZones[c.Row].DisplayText, c.Text);
    EXPECT_EQ(ZoneHourText(TimeZones[c.Row]), c.Hour) << c.Text;
    EXPECT_EQ(ZoneMinuteText(TimeZones[c.Row]), c.Minute) << c.Text;
}

// source: the program's documented zone table; rows 34, 50 and 29 are its
// worked examples.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, TimeZoneRow, testing::Values(
    ZoneRowCase{"Row34IndianTime",              34, "Indian Time, IST, +5.3",                "-5",  "-30"},
    ZoneRowCase{"Row50NewfoundlandStandard",    50, "Newfoundland Standard Time,NST,-3.5",   "3",   "30"},
    ZoneRowCase{"Row29GreenwichMeanTime",       29, "Greenwich Mean Time,GMT,0.0",           "0",   "0"},
    ZoneRowCase{"Row61UniversalTime",           61, "Universal Time, UT, 0.0",               "0",   "0"},
    ZoneRowCase{"Row19CentralEuropeanDaylight", 19, "Central European Daylight,CED,+2.0",    "-2",  "0"},
    ZoneRowCase{"Row48NewZealandSummer",        48, "New Zealand Summer Time,NZS,+12.5",     "-12", "-30"},
    ZoneRowCase{"Row31HawaiianDaylight",        31, "Hawaiian Daylight Time,HDT,-9.5",       "9",   "30"}),
    testsupport::RowName{});
// clang-format on

// source: the program's documented zone table (first and last rows, the
// order and the half hours).
TEST(TimeZones, TableFacts) {
    EXPECT_EQ(TimeZones.front().DisplayText, "Alaska/Hawaii Daylight Time,AHDT,-9.0");
    EXPECT_EQ(TimeZones.back().DisplayText, "Yukon War Time,YWT,-8.0");
    // Alphabetical without regard to case, half hours carrying the hour's sign.
    const auto lower = [](std::string_view s) {
        std::string out(s);
        std::ranges::transform(out, out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return out;
    };
    for (std::size_t i = 1; i < TimeZones.size(); ++i)
        EXPECT_LT(lower(TimeZones[i - 1].DisplayText), lower(TimeZones[i].DisplayText)) << i;
    for (const auto& z : TimeZones) {
        EXPECT_TRUE(z.Minute == 0 || z.Minute == 30 || z.Minute == -30) << z.DisplayText;
        if (z.Minute != 0) {
            EXPECT_EQ(z.Minute < 0, z.Hour < 0) << z.DisplayText;
        }
    }
}

}  // namespace
}  // namespace app
