// The calculation driver's two passes over the engine.
#include <gtest/gtest.h>

#include "app/SavedReading.hpp"
#include "engine/Calendar.hpp"
#include "engine/MoonSeries.hpp"

#include <cmath>
#include "app/ChartInput.hpp"
#include "app/Session.hpp"
#include "engine/VedicEngine.hpp"
#include "fakes/FakeCalculationView.hpp"
#include "support/RowName.hpp"
#include "wording/Reading.hpp"

namespace app {
namespace {

app::PanelEntries Panel(int month, const char* day, const char* year, const char* hour, const char* minute,
                        const char* zoneHour, const char* zoneMinute, const char* lonDeg, const char* lonMin, bool east,
                        const char* latDeg, const char* latMin, bool south, int dst = 0) {
    app::PanelEntries p;
    p.MonthIndex = month - 1;
    p.DayText = day;
    p.YearText = year;
    p.HourText = hour;
    p.MinuteText = minute;
    p.ZoneHourText = zoneHour;
    p.ZoneMinuteText = zoneMinute;
    p.LonDegText = lonDeg;
    p.LonMinText = lonMin;
    p.East = east;
    p.LatDegText = latDeg;
    p.LatMinText = latMin;
    p.South = south;
    p.DstState = dst;
    return p;
}

class SessionTest : public ::testing::Test {
protected:
    Session session;
    fakes::FakeCalculationView view;
    void SetUp() override {
        // Born 12 April 1992 at midnight in Greenwich; today 22 February 2011.
        view.Panels[0] = Panel(4, "12", "1992", "0", "0", "0", "0", "0", "0", false, "51", "28", false);
        view.Panels[1] = Panel(2, "22", "2011", "0", "0", "0", "0", "0", "0", false, "51", "28", false);
    }
};

TEST_F(SessionTest, TwoPassesGiveMoonSignAndSaturnSign) {
    ASSERT_TRUE(session.RunCalculation(view));
    EXPECT_EQ(view.ResultsShown, 1);
    EXPECT_EQ(session.Reading().MoonSign, "Kataka");
    EXPECT_EQ(session.Reading().MoonPositionText, "19\u00B0 24' 14\" Can");
    EXPECT_EQ(session.Reading().PlanetTable[engine::ShaniRow], "22 Vir 20");
    EXPECT_EQ(session.Reading().SaturnSign, "Kanya");
    EXPECT_EQ(session.Reading().RashiReading.VedicName, "Kataka");
    EXPECT_EQ(session.Reading().RashiReading.SaturnSignEnglish, "Virgo");
    EXPECT_EQ(session.Reading().RashiReading.StatusText, reading::NotPassingText);
    // The record now holds the current day.
    EXPECT_EQ((std::array{session.BirthDetails().Day, session.BirthDetails().Month, session.BirthDetails().Year}),
              (std::array<std::int16_t, 3>{22, 2, 2011}));
}

TEST_F(SessionTest, FailedCheckLeavesEverythingAsItWas) {
    ASSERT_TRUE(session.RunCalculation(view));
    const auto record = session.BirthDetails();
    const auto reading = session.Reading().RashiReading;
    const auto moon = session.Reading().MoonSign;
    view.Name = "";
    view.Panels[0].DayText = "1";
    EXPECT_FALSE(session.RunCalculation(view));
    EXPECT_EQ(view.ShownFailure->Message, "Please Enter Name");
    EXPECT_EQ(view.ResultsShown, 1);
    EXPECT_EQ(session.BirthDetails(), record);
    EXPECT_EQ(session.Reading().RashiReading, reading);
    EXPECT_EQ(session.Reading().MoonSign, moon);
}

TEST_F(SessionTest, NameIsTrimmedAndZoneTakenAsItsMagnitude) {
    view.Name = "  Asha  Rao ";
    view.Panels[1].ZoneHourText = " -5 ";
    view.Panels[1].ZoneMinuteText = "-30";
    view.Panels[1].East = true;
    view.Panels[1].LonDegText = "77";
    ASSERT_TRUE(session.RunCalculation(view));
    EXPECT_EQ(session.BirthDetails().Name, "Asha  Rao");
    EXPECT_EQ(session.BirthDetails().ZoneHour, 5);
    EXPECT_EQ(session.BirthDetails().ZoneMinute, 30);
    EXPECT_EQ(session.Reading().Clock.ZoneMinutes, -330) << "East of Greenwich by the longitude";
}

TEST_F(SessionTest, EmptyCurrentDayPlaceAndZoneUseTheBirthValues) {
    view.Panels[0] = Panel(8, "15", "1947", "0", "0", "5", "30", "77", "13", true, "28", "40", false);
    view.Panels[1] = Panel(2, "22", "2011", "0", "0", "", "", "", "", true, "", "", false);
    ASSERT_TRUE(session.RunCalculation(view));
    const BirthDetails& r = session.BirthDetails();
    EXPECT_EQ((std::array{r.ZoneHour, r.ZoneMinute, r.LonDeg, r.LonMin, r.LatDeg, r.LatMin}),
              (std::array<std::int16_t, 6>{5, 30, 77, 13, 28, 40}));
    // The birth zone stands for the current day's.
    EXPECT_EQ(session.Reading().Places[CurrentDayPanel].Entries.ZoneHourText, "5");
    EXPECT_EQ(session.Reading().Clock.ZoneMinutes, -330);
}

TEST_F(SessionTest, EmptyCurrentDayPlaceTakesTheBirthPlaceWhole) {
    // Born West and South; the current day's option buttons stay on their
    // start values (East, North) while its place fields are left empty.
    view.Panels[0] = Panel(8, "15", "1960", "6", "0", "3", "0", "46", "38", false, "23", "32", true);
    view.Panels[1] = Panel(2, "22", "2011", "0", "0", "", "", "", "", true, "", "", false);
    ASSERT_TRUE(session.RunCalculation(view));
    const BirthDetails& r = session.BirthDetails();
    EXPECT_FALSE(r.East);
    EXPECT_TRUE(r.South);
    EXPECT_EQ((std::array{r.LonDeg, r.LonMin, r.LatDeg, r.LatMin}), (std::array<std::int16_t, 4>{46, 38, 23, 32}));
    const PanelEntries& used = session.Reading().Places[CurrentDayPanel].Entries;
    EXPECT_EQ((std::array{used.LonDegText, used.LatDegText, used.ZoneHourText}),
              (std::array<std::string, 3>{"46", "23", "3"}));
}

TEST_F(SessionTest, HandTypedEastZoneGivesThePickersPlanetTable) {
    // 17:30 in India on 24 January 2020: Saturn a few hours from leaving Dhanush.
    view.Panels[0] = Panel(1, "1", "1990", "10", "0", "5", "30", "77", "13", true, "28", "40", false);
    view.Panels[1] = Panel(1, "24", "2020", "17", "30", "-5", "-30", "77", "13", true, "28", "40", false);
    ASSERT_TRUE(session.RunCalculation(view));
    const auto picker = session.Reading().PlanetTable;
    view.Panels[1].ZoneHourText = "5";
    view.Panels[1].ZoneMinuteText = "30";
    ASSERT_TRUE(session.RunCalculation(view));
    EXPECT_EQ(session.Reading().PlanetTable, picker);
    EXPECT_EQ(session.Reading().PlanetTable[engine::ShaniRow], "29 Sag 46");  // d = 7328, as for 12:00 UT
    // Daylight saving moves the planets with the Moon: an hour earlier in UT.
    view.Panels[1].DstState = 1;
    ASSERT_TRUE(session.RunCalculation(view));
    EXPECT_NEAR(session.Reading().NowJd - 2451545, 7328.0 - 1.0 / 24, 1e-9);
}

TEST_F(SessionTest, EmptyCurrentDayZoneStillGivesSaturnsTrueSign) {
    // 24 January 2020 12:00 UT is 17:30 in India. With the zone fields of the
    // current day left empty, the birth zone (5:30 East) applies.
    view.Panels[0] = Panel(1, "1", "1990", "10", "0", "5", "30", "77", "13", true, "28", "40", false);
    view.Panels[1] = Panel(1, "24", "2020", "17", "30", "", "", "", "", true, "", "", false);
    ASSERT_TRUE(session.RunCalculation(view));
    EXPECT_NEAR(session.Reading().NowJd - 2451545, 7328.0, 1e-9);
    EXPECT_EQ(session.Reading().PlanetTable[engine::ShaniRow], "29 Sag 46");
    EXPECT_EQ(session.Reading().RashiReading.SaturnSignEnglish, "Sagittarius");
}

TEST_F(SessionTest, NatalMoonNearASignBoundarySaysSo) {
    // Look for a Greenwich birth hour in April 1992 with the classic Moon
    // less than half a degree into its sign.
    for (int day = 1; day <= 28; ++day)
        for (int hour = 0; hour < 24; ++hour) {
            view.Panels[0].DayText = std::to_string(day);
            view.Panels[0].HourText = std::to_string(hour);
            ASSERT_TRUE(session.RunCalculation(view));
            const double within = std::fmod(session.Reading().NatalMoonLongitude, 30.0);
            if (within >= 0.5) continue;
            const auto& boundary = session.Reading().Boundary;
            ASSERT_TRUE(boundary.has_value());
            const int sign = static_cast<int>(session.Reading().NatalMoonLongitude / 30);
            EXPECT_EQ(boundary->NeighbourSign, (sign + 11) % 12);
            EXPECT_TRUE(boundary->Earlier);
            // The Moon moves 0.45 to 0.65 degrees an hour.
            EXPECT_NEAR(boundary->Minutes, within / 0.55 * 60, within / 0.55 * 60 * 0.25 + 2);
            const double before = *session.Reading().BirthJd - (boundary->Minutes + 1) / 1440.0;
            EXPECT_EQ(static_cast<int>(engine::SiderealMoonLongitude((before - 2451545) / 36525) / 30),
                      boundary->NeighbourSign);
            const std::string sentence = *wording::BoundaryNote(session.Reading());
            EXPECT_NE(sentence.find("earlier would have had a " + SignName(boundary->NeighbourSign) + " Moon."),
                      std::string::npos)
                << sentence;
            return;
        }
    FAIL() << "no birth hour near a boundary found";
}

TEST_F(SessionTest, BoundaryNoteSaysWhenTheNeighbourChangesTheVerdict) {
    // Born 12 April 1992 at 18:00 in Greenwich, the Moon just into Simha;
    // a Kataka Moon would not be in Sade Sati with Saturn in Kanya.
    view.Panels[0].HourText = "18";
    ASSERT_TRUE(session.RunCalculation(view));
    ASSERT_EQ(session.Reading().MoonSign, "Simha");
    const auto& boundary = session.Reading().Boundary;
    ASSERT_TRUE(boundary.has_value());
    EXPECT_TRUE(boundary->ChangesVerdict);
    EXPECT_EQ(wording::BoundaryNote(session.Reading()),
              "The Moon stood 0.15 degrees from the boundary of Kataka: a birth 15 minutes earlier would have had a "
              "Kataka Moon. With it the verdict would change: You are not passing though Sade Sati.");
}

TEST_F(SessionTest, NoBoundaryNoteInTheMiddleOfASign) {
    ASSERT_TRUE(session.RunCalculation(view));  // 19 degrees into Kataka
    EXPECT_FALSE(session.Reading().Boundary.has_value());
}

TEST(ApplyPanel, UnconvertibleEntriesKeepTheirFields) {
    BirthDetails r;
    r.LonDeg = 12;
    r.Hour = 7;
    PanelEntries e;
    e.MonthIndex = 0;
    e.DayText = "31";
    e.LonDegText = "x";
    e.HourText = "";
    e.DstState = 2;  // grey counts as checked
    ApplyPanel(r, e);
    EXPECT_EQ(r.Month, 1);
    EXPECT_EQ(r.Day, 31);
    EXPECT_EQ(r.LonDeg, 12);
    EXPECT_EQ(r.Hour, 7);
    EXPECT_TRUE(r.DST);
}

TEST(SignOfPlanetRow, MapsTheAbbreviation) {
    EXPECT_EQ(SignOfPlanetRow("12 Cap 05"), "Makara");
    EXPECT_EQ(SignOfPlanetRow("12 Pis 05"), "Meena");
    EXPECT_EQ(SignOfPlanetRow("12 cap 05"), "cap");
    EXPECT_EQ(SignOfPlanetRow("12 Xyz 05"), "Xyz");
    EXPECT_EQ(SignOfPlanetRow("1"), "");
}

TEST(OpenSavedReading, ComposesAgainstSaturnAtTheMomentGiven) {
    Session s;
    const UtcMoment when{2011, 2, 22, 0, 0};  // Saturn in Kanya
    ASSERT_TRUE(s.OpenSavedReading(SavedReadingContent("Thula"), when));
    EXPECT_EQ(s.Reading().MoonSign, "Thula");
    EXPECT_EQ(s.Reading().RashiReading.StatusText, reading::PassingText);
    EXPECT_EQ(s.Reading().RashiReading.SaturnSignEnglish, "Virgo");
    EXPECT_EQ(s.BirthDetails(), BirthDetails{}) << "the record is not touched";
    const auto before = s.Reading().RashiReading;
    EXPECT_FALSE(s.OpenSavedReading("", when));
    EXPECT_FALSE(s.OpenSavedReading(Scramble("Aries") + "\r\n", when));
    EXPECT_EQ(s.Reading().RashiReading, before);
    EXPECT_EQ(s.Reading().MoonSign, "Thula");
}

TEST(SaturnSignAt, ClassicTheory) {
    EXPECT_EQ(SaturnSignAt(2011, 2, 22, 0, 0), "Kanya");
    EXPECT_EQ(SaturnSignAt(2020, 1, 24, 12, 0), "Dhanush");
    EXPECT_EQ(SaturnSignAt(2000, 1, 1, 12, 0), "Mesha");
}

}  // namespace
}  // namespace app

namespace app {
namespace {

// A Mumbai birth of 18 March 1985 read on 31 March 2025 at noon, two days
// after Saturn entered Meena on the Swiss Ephemeris while the classic theory
// still has it in Kumbha.
class VerdictTest : public ::testing::Test {
protected:
    Session session;
    fakes::FakeCalculationView view;
    void SetUp() override {
        view.Name = "Sītā Rao";
        view.Panels[0] = Panel(3, "18", "1985", "12", "0", "5", "30", "72", "50", true, "18", "58", false);
        view.Panels[1] = Panel(3, "31", "2025", "12", "0", "5", "30", "72", "50", true, "18", "58", false);
    }
};

TEST_F(VerdictTest, ClassicDisagreementSaysWhatEachGivesAndTheOtherVerdict) {
    ASSERT_TRUE(session.RunCalculation(view));
    EXPECT_EQ(session.Reading().MoonSign, "Makara");
    EXPECT_EQ(session.Reading().RashiReading.StatusText, reading::PassingText);
    EXPECT_EQ(wording::DisagreementNote(session.Reading()),
              "The classic theory and the Swiss Ephemeris disagree: Saturn stands in Kumbha now by the classic theory, "
              "in Meena by the Swiss Ephemeris. By the Swiss Ephemeris the verdict would be: You are not passing "
              "though Sade Sati.");
    const SadeSatiDates& facts = session.Reading().Today;
    EXPECT_FALSE(facts.Passing) << "the timeline is on the Swiss Ephemeris";
    ASSERT_TRUE(facts.NextStart.has_value());
    // source: regression value (48c5865, 2026-12-12); almanacs give Saturn's
    // entry into Dhanush, the Rising phase of a Makara Moon, in December 2046.
    EXPECT_EQ(facts.NextStart->Day, "2046-12-08");
}

TEST_F(VerdictTest, PreciseModeTakesEveryFigureFromTheSwissEphemeris) {
    session.Settings.Ephemeris = engine::Ephemeris::Precise;
    ASSERT_TRUE(session.RunCalculation(view));
    EXPECT_FALSE(session.Reading().Disagreement.has_value());
    EXPECT_EQ(session.Reading().RashiReading.StatusText, reading::NotPassingText);
    // Every text names the sign the verdict uses.
    EXPECT_EQ(session.Reading().PlanetTable[engine::ShaniRow].substr(3, 3), "Pis");
    EXPECT_EQ(session.Reading().MoonPositionText.substr(session.Reading().MoonPositionText.size() - 3), "Cap");
    // source: independent figures, tropical positions for 2025-03-31 06:30 UT
    // less the Lahiri ayanamsa of 24.21 degrees: the Sun near 10.8 - 24.2 + 360,
    // in Meena; the nodes opposite each other.
    EXPECT_EQ(session.Reading().PlanetTable[0].substr(3, 3), "Pis");
    const auto degrees = [](const std::string& row) {
        return reading::SignIndex(SignOfPlanetRow(row)).value_or(0) * 30 + std::stoi(row.substr(0, 2)) +
               std::stoi(row.substr(7, 2)) / 60.0;
    };
    const double nodes =
        std::fmod(degrees(session.Reading().PlanetTable[8]) - degrees(session.Reading().PlanetTable[7]) + 360, 360.0);
    EXPECT_NEAR(nodes, 180, 2.0 / 60) << session.Reading().PlanetTable[7] << " / " << session.Reading().PlanetTable[8];
}

TEST_F(VerdictTest, SavedReadingRemembersThePerson) {
    session.Settings.Ayanamsa = engine::AyanamsaChoice::Krishnamurti;
    ASSERT_TRUE(session.RunCalculation(view));
    const std::string content = session.SavedContent();
    EXPECT_TRUE(content.starts_with(SavedReadingContent("Makara"))) << "the first line stays as it was";
    EXPECT_NE(content.find("name=Sītā Rao\r\n"), std::string::npos) << "the name in plain UTF-8";

    Session opened;
    ASSERT_TRUE(opened.OpenSavedReading(content, UtcMoment{2025, 4, 1, 6, 30}));
    EXPECT_TRUE(opened.Reading().HasDetails);
    EXPECT_EQ(opened.BirthDetails().Name, "Sītā Rao");
    EXPECT_EQ(opened.Reading().Places[PersonalPanel].Entries, view.Panels[0]);
    EXPECT_TRUE(opened.Reading().BirthJd.has_value()) << "the timeline runs from the birth";
    // The current day is the moment given, on the saved zone's clock.
    const PanelEntries& now = opened.Reading().Places[CurrentDayPanel].Entries;
    EXPECT_EQ((std::array{now.YearText, now.DayText, now.HourText, now.MinuteText}),
              (std::array<std::string, 4>{"2025", "1", "12", "0"}));
    EXPECT_EQ(now.MonthIndex, 3);
    EXPECT_EQ(opened.Reading().MoonSign, "Makara");
    EXPECT_EQ(opened.Reading().Settings.Ayanamsa, engine::AyanamsaChoice::Krishnamurti) << "the file's own";
    EXPECT_EQ(opened.Settings.Ayanamsa, engine::AyanamsaChoice::Lahiri) << "the user's choice stays";
    EXPECT_EQ(opened.Reading().DetailsNote, DetailsProblem::None);
}

// Born in Madrid (3 deg 42' West) at noon on Central European Time (+1:00),
// the zone as the atlas writes it: the birth is at 11:00 UT, and a saved
// reading keeps the zone's side. Typed by hand, the same fields take the
// longitude's side (13:00 UT), as they always have.
TEST(SignedZone, MadridIsEastOfGreenwichInTimeAndIsSavedSo) {
    fakes::FakeCalculationView view;
    view.Name = "Lucía";
    view.Panels[0] = Panel(3, "18", "1985", "12", "0", "-1", "0", "3", "42", false, "40", "25", false);
    view.Panels[1] = Panel(3, "31", "2025", "12", "0", "-1", "0", "3", "42", false, "40", "25", false);
    view.Panels[0].ZoneSigned = view.Panels[1].ZoneSigned = true;
    Session session;
    ASSERT_TRUE(session.RunCalculation(view));
    // JD 2446143.0 is 18 March 1985 at 12:00 UT (swe_julday).
    EXPECT_NEAR(*session.Reading().BirthJd, 2446143.0 - 1.0 / 24, 1e-9);
    EXPECT_EQ(session.Reading().Clock.ZoneMinutes, -60);

    const std::string content = session.SavedContent();
    EXPECT_NE(content.find("\r\nbirth.zoneSigned=1\r\n"), std::string::npos);
    Session opened;
    ASSERT_TRUE(opened.OpenSavedReading(content, UtcMoment{2025, 4, 1, 6, 30}));
    EXPECT_TRUE(opened.Reading().HasDetails);
    EXPECT_TRUE(opened.Reading().Places[PersonalPanel].Entries.ZoneSigned);
    EXPECT_EQ(opened.Reading().BirthJd, session.Reading().BirthJd);
    // The present on the clocks of Madrid: 7:30 local.
    EXPECT_EQ(opened.Reading().Places[CurrentDayPanel].Entries.HourText, "7");

    view.Panels[0].ZoneSigned = view.Panels[1].ZoneSigned = false;
    ASSERT_TRUE(session.RunCalculation(view));
    EXPECT_NEAR(*session.Reading().BirthJd, 2446143.0 + 1.0 / 24, 1e-9);
    EXPECT_EQ(session.SavedContent().find("zoneSigned"), std::string::npos) << "hand-typed files stay as they were";
}

// The one-line file the damaged ones below are compared with: the saved
// file's first line alone, opened without details and without a note.
TEST_F(VerdictTest, AOneLineFileOpensWithoutDetailsOrNote) {
    ASSERT_TRUE(session.RunCalculation(view));
    const std::string content = session.SavedContent();
    EXPECT_EQ(content.substr(0, content.find("\r\n") + 2), SavedReadingContent("Makara"));
    Session oneLine;
    ASSERT_TRUE(oneLine.OpenSavedReading(SavedReadingContent("Makara"), UtcMoment{2025, 4, 1, 6, 30}));
    EXPECT_FALSE(oneLine.Reading().HasDetails);
    EXPECT_EQ(oneLine.Reading().DetailsNote, DetailsProblem::None);
}

// A saved file whose details are damaged: it opens on its Moon sign alone,
// with a note, and never with another person's details.
struct DamageCase {
    const char* Name;
    std::string (*Damage)(const std::string& content);
};

// The content with the first `from` replaced by `to`.
std::string Replaced(std::string content, std::string_view from, std::string_view to) {
    content.replace(content.find(from), from.size(), to);
    return content;
}

class DamagedDetails : public VerdictTest, public testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedDetails, OpenLikeAOneLineFileWithANote) {
    ASSERT_TRUE(session.RunCalculation(view));
    const std::string content = GetParam().Damage(session.SavedContent());
    Session opened;
    ASSERT_TRUE(opened.OpenSavedReading(content, UtcMoment{2025, 4, 1, 6, 30}));
    EXPECT_FALSE(opened.Reading().HasDetails);
    EXPECT_NE(opened.Reading().DetailsNote, DetailsProblem::None);
    EXPECT_EQ(opened.Reading().MoonSign, "Makara");
    EXPECT_TRUE(opened.Reading().Name.empty()) << "never another person";
    EXPECT_TRUE(opened.BirthDetails().Name.empty());
}

// source: regression cases (df0bec8, 2026-12-12) of the documented rule: a
// file whose details do not read, or do not give the saved Moon sign, opens
// on its Moon sign alone.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Files, DamagedDetails, testing::Values(
    DamageCase{"CutShort",               [](const std::string& c) { return c.substr(0, c.find("now.")); }},
    DamageCase{"UnknownVersion",         [](const std::string& c) { return Replaced(c, "SadeSati-Details=1", "SadeSati-Details=2"); }},
    DamageCase{"MonthOutOfRange",        [](const std::string& c) { return Replaced(c, "birth.month=3", "birth.month=13"); }},
    DamageCase{"BadEscape",              [](const std::string& c) { return Replaced(c, "name=", "name=\\q"); }},
    DamageCase{"KeyTwice",               [](const std::string& c) { return c + "name=Other\r\n"; }},
    DamageCase{"ZoneSignedNotOne",       [](const std::string& c) { return Replaced(c, "birth.lonDir=", "birth.zoneSigned=yes\r\nbirth.lonDir="); }},
    DamageCase{"UnknownAyanamsa",        [](const std::string& c) { return Replaced(c, "ayanamsa=lahiri", "ayanamsa=vedic"); }},
    DamageCase{"AnotherPersonsMoon",     [](const std::string& c) { return Replaced(c, "birth.day=18", "birth.day=3"); }},
    DamageCase{"LatitudeBeyondThePole",  [](const std::string& c) { return Replaced(c, "birth.latDeg=18", "birth.latDeg=99"); }},
    DamageCase{"Binary",                 [](const std::string& c) { return c.substr(0, c.find("\r\n") + 2) + std::string("\0\xff\xfe=", 4); }}),
    testsupport::RowName{});
// clang-format on

// A day, year, hour or minute that no list of the entry forms offers, in a
// file whose Moon sign those very entries give (the entry checks let them
// through, as a hand-made file would hold them): the details part is
// damaged, and the file opens on its Moon sign alone with the note, never
// as "born 1992-04-99".
struct OutOfListCase {
    const char* Name;
    int Panel;
    std::string PanelEntries::*Field;
    const char* Key;
    const char* Text;
};

class OutOfListEntry : public SessionTest, public testing::WithParamInterface<OutOfListCase> {};

TEST_P(OutOfListEntry, MarksTheDetailsDamaged) {
    const OutOfListCase& c = GetParam();
    view.Name = "Asha";
    // A good file with the entry written over as someone might edit it.
    const std::string good = view.Panels[c.Panel].*c.Field;
    ASSERT_TRUE(session.RunCalculation(view));
    std::string content = session.SavedContent();
    const std::string entry = "\r\n" + std::string(c.Key) + "=";
    const std::size_t at = content.find(entry + good + "\r\n");
    ASSERT_NE(at, std::string::npos) << content;
    content.replace(at + entry.size(), good.size(), c.Text);
    const SavedReadingFile file = ParseSavedReading(content);
    EXPECT_TRUE(file.DetailsDamaged);
    EXPECT_FALSE(file.Details.has_value());
    Session opened;
    ASSERT_TRUE(opened.OpenSavedReading(content, UtcMoment{2011, 2, 22, 0, 0}));
    EXPECT_FALSE(opened.Reading().HasDetails);
    EXPECT_EQ(wording::DetailsNote(opened.Reading()), "The birth details in this file could not be read.");
    EXPECT_EQ(opened.Reading().MoonSign, session.Reading().MoonSign);
}

// source: the entry forms' lists (day 1..31, year 1901..2050, hour 0..23,
// minute 0..59, each item a plain integer); the first rows are the security
// review's examples.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Files, OutOfListEntry, testing::Values(
    OutOfListCase{"Day99",              0, &PanelEntries::DayText,    "birth.day",    "99"},
    OutOfListCase{"Hour99",             0, &PanelEntries::HourText,   "birth.hour",   "99"},
    OutOfListCase{"Minute999",          0, &PanelEntries::MinuteText, "birth.minute", "999"},
    OutOfListCase{"Year32767",          0, &PanelEntries::YearText,   "birth.year",   "32767"},
    OutOfListCase{"Year1900",           0, &PanelEntries::YearText,   "birth.year",   "1900"},
    OutOfListCase{"Day0",               0, &PanelEntries::DayText,    "birth.day",    "0"},
    OutOfListCase{"DayWithAFraction",   0, &PanelEntries::DayText,    "birth.day",    "12.0"},
    OutOfListCase{"DayWithASign",       0, &PanelEntries::DayText,    "birth.day",    "+12"},
    OutOfListCase{"DayWithALeadingZero",0, &PanelEntries::DayText,    "birth.day",    "012"},
    OutOfListCase{"DayWithABlank",      0, &PanelEntries::DayText,    "birth.day",    " 12"},
    OutOfListCase{"NowHour24",          1, &PanelEntries::HourText,   "now.hour",     "24"},
    OutOfListCase{"NowMinute60",        1, &PanelEntries::MinuteText, "now.minute",   "60"}),
    testsupport::RowName{});
// clang-format on

// The month and the daylight-saving state are plain integers too.
TEST_F(SessionTest, AMonthOrDaylightSavingThatIsNoPlainIntegerIsDamage) {
    view.Name = "Asha";
    ASSERT_TRUE(session.RunCalculation(view));
    const std::string content = session.SavedContent();
    for (const auto& [from, to] : {std::pair{"birth.month=4", "birth.month=4.0"},
                                   {"birth.month=4", "birth.month= 4"},
                                   {"birth.dst=0", "birth.dst=+0"},
                                   {"now.dst=0", "now.dst=0e0"}}) {
        std::string damaged = content;
        ASSERT_NE(damaged.find(from), std::string::npos) << from;
        damaged.replace(damaged.find(from), std::string_view(from).size(), to);
        EXPECT_TRUE(ParseSavedReading(damaged).DetailsDamaged) << to;
    }
    EXPECT_FALSE(ParseSavedReading(content).DetailsDamaged);
}

TEST(MinutesText, ReadsWell) {
    EXPECT_EQ(wording::MinutesText(0), "less than a minute");
    EXPECT_EQ(wording::MinutesText(1), "1 minute");
    EXPECT_EQ(wording::MinutesText(46), "46 minutes");
}

// The zone fields' sign says the zone's side of Greenwich only when the
// program wrote them (the atlas, the system's zone); typed by hand, the
// longitude's side stands whatever their sign.
struct SideCase {
    const char* Name;
    const char *Hour, *Minute;
    bool Signed;
    std::optional<bool> ZoneEast;
};
class ZoneSide : public testing::TestWithParam<SideCase> {};

TEST_P(ZoneSide, ComesFromSignedFieldsOnly) {
    const SideCase& c = GetParam();
    PanelEntries e;
    e.ZoneHourText = c.Hour;
    e.ZoneMinuteText = c.Minute;
    e.ZoneSigned = c.Signed;
    BirthDetails r;
    r.ZoneEast = !c.ZoneEast.value_or(true);  // a previous pass's side is not kept
    ApplyPanel(r, e);
    EXPECT_EQ(r.ZoneEast, c.ZoneEast);
}

// source: the picker's convention (negative East), regression values.
INSTANTIATE_TEST_SUITE_P(Fields, ZoneSide,
                         testing::Values(SideCase{"SignedEast", "-1", "0", true, true},
                                         SideCase{"SignedWest", "5", "0", true, false},
                                         SideCase{"SignedMinutesOnlyEast", "0", "-30", true, true},
                                         SideCase{"SignedZeroHasNoSide", "0", "0", true, std::nullopt},
                                         SideCase{"TypedByHandHasNoSide", "-1", "0", false, std::nullopt},
                                         SideCase{"SignedButNoNumber", "x", "0", true, std::nullopt}),
                         testsupport::RowName{});

TEST(ObserverValues, ZoneDirectionFollowsTheLongitude) {
    BirthDetails r;
    r.Hour = 23;
    r.Minute = 30;
    r.ZoneHour = 5;
    r.LonDeg = 75;
    r.East = false;
    EXPECT_EQ(DeriveObserverValues(r).UT, 28.5);  // not brought into 0..24

    r.DST = true;  // West: the zone shrinks by an hour
    EXPECT_EQ(DeriveObserverValues(r).Zone, 4);
    r.East = true;  // East: it grows by one
    EXPECT_EQ(DeriveObserverValues(r).Zone, 6);
    EXPECT_EQ(DeriveObserverValues(r).UT, 23.5 - 6);

    r.DST = false;
    r.LonDeg = 0;
    r.LonMin = 0;  // East at 0 degrees counts as West
    EXPECT_EQ(DeriveObserverValues(r).UT, 23.5 + 5);
}

// One universal moment for the whole chart: the zone's magnitude with its
// direction from the longitude and daylight saving applied, as the sky frame
// and the Moon take it, whatever sign the zone texts carry.
struct MomentCase {
    const char* name;
    bool east, dst;
    std::array<int, 5> expected;                  // year, month, day, hour, minute (UT)
    std::optional<bool> zoneEast = std::nullopt;  // the zone's side, when the atlas gave it
};

class PlanetTableMomentTest : public testing::TestWithParam<MomentCase> {};

TEST_P(PlanetTableMomentTest, FollowsTheObserverMoment) {
    const MomentCase& c = GetParam();
    BirthDetails r;  // 3:00 local on 1 January
    r.Year = 2001;
    r.Month = 1;
    r.Day = 1;
    r.Hour = 3;
    r.Minute = 0;
    r.ZoneHour = 5;
    r.ZoneMinute = 30;
    r.LonDeg = 77;
    r.East = c.east;
    r.DST = c.dst;
    r.ZoneEast = c.zoneEast;
    const engine::UniversalMoment m = PlanetTableMoment(r);
    EXPECT_EQ((std::array{m.Year, m.Month, m.Day, m.Hour, m.Minute}), c.expected);
    // The planets' d is the moment the Moon is computed for.
    const engine::ObserverValues observer = DeriveObserverValues(r);
    const engine::ChartValues results = engine::ComputeChart(observer, m, "");
    // JD 2451910.5 is 2001-01-01 0h UT (the Swiss Ephemeris' swe_julday).
    const double moonDays = 2451910.5 + observer.UT / 24 - 2451545;
    EXPECT_NEAR(results.PlanetDays, moonDays, 1e-9) << "the Moon's universal time " << observer.UT << " h";
}

// source: worked example (picker texts, East place) and regression values.
INSTANTIATE_TEST_SUITE_P(
    Zones, PlanetTableMomentTest,
    testing::Values(MomentCase{"EastRollsBackTo2130On31December", true, false, {2000, 12, 31, 21, 30}},
                    MomentCase{"DaylightSavingEastAnHourEarlier", true, true, {2000, 12, 31, 20, 30}},
                    MomentCase{"WestZoneForward", false, false, {2001, 1, 1, 8, 30}},
                    MomentCase{"DaylightSavingWestAnHourLess", false, true, {2001, 1, 1, 7, 30}},
                    // A zone from the atlas on the other side of Greenwich from its place
                    // (as Madrid, West of Greenwich on +1:00): the zone's side decides.
                    MomentCase{"AtlasZoneEastAtAWestPlace", false, false, {2000, 12, 31, 21, 30}, true},
                    MomentCase{"AtlasZoneEastAtAWestPlaceWithSaving", false, true, {2000, 12, 31, 20, 30}, true},
                    MomentCase{"AtlasZoneWestAtAnEastPlace", true, false, {2001, 1, 1, 8, 30}, false}),
    [](const testing::TestParamInfo<MomentCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace app
