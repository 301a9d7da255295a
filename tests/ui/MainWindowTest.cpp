// The input window driven as a user drives it: typed entries, checks, the
// time zone picker, the atlas, the keyboard and the Options menu.
#include "DesktopFixture.hpp"

namespace {

using namespace uitest;

// The present as the system clock gives it in four kinds of zone (regression
// values: the zone written as the picker writes it, negative East).
struct PresentCase {
    // The row's label in the test list, written with underscores because GoogleTest parameter
    // names may hold only letters, digits and underscores.
    const char* Name;
    // What the fixture's clock reports as local time; the first five values are read back below as
    // year, 1-based month, day, hour and minute.
    app::LocalMoment now;
    // Expected text of the current-day zone hour field, in the picker's sign (negative East).
    const char* hour;
    // Expected zone minute text; it takes the same sign as the hour, as in "-30" for India and
    // "30" for Newfoundland.
    const char* minute;
    // Expected state of the current-day DST check box.
    bool dst;
};
// Joins the Desktop fixture with GoogleTest's parameter interface so that each TEST_P body can
// read its PresentCase through GetParam.
class CurrentDayPanel : public Desktop, public testing::WithParamInterface<PresentCase> {};

// The clock is set before Start because the test expects the current-day panel to show this moment
// as soon as the window opens.
TEST_P(CurrentDayPanel, OpensOnThePresent) {
    const PresentCase& c = GetParam();
    clock.Local = c.now;
    ASSERT_TRUE(app->Start());
    // Reads the shown text of a list by object name; the "(1)" suffix names the Current Day
    // Details panel and "(0)" the birth panel throughout.
    const auto list = [this](const char* name) { return Find<QComboBox>(Main(), name)->currentText().toStdString(); };
    // The five lists are compared as one array so that a failure prints all of them side by side;
    // the month is shown by name, so month 12 reads MonthNames[11].
    EXPECT_EQ(
        (std::array{list("cboYear(1)"), list("cboMonth(1)"), list("cboDate(1)"), list("cboHH(1)"), list("cboMM(1)")}),
        (std::array<std::string, 5>{std::to_string(c.now.Year), std::string(app::MonthNames[c.now.Month - 1]),
                                    std::to_string(c.now.Day), std::to_string(c.now.Hour),
                                    std::to_string(c.now.Minute)}));
    // The zone fields hold the clock's offset in the picker's sign: India's 330 minutes, which is
    // 5 h 30 min East, is written as "-5" and "-30".
    EXPECT_EQ(Find<QLineEdit>(Main(), "txtZoneHour(1)")->text(), c.hour);
    EXPECT_EQ(Find<QLineEdit>(Main(), "txtZoneMinute(1)")->text(), c.minute);
    // In the Berlin row, 60 minutes and a set summer flag give a zone of "-1" "0" with the box
    // checked, so summer time shows only in the check box.
    EXPECT_EQ(Find<QCheckBox>(Main(), "chkDST(1)")->isChecked(), c.dst);
    // The birth panel keeps its start values; the current day's labels say what they hold.
    EXPECT_EQ(Find<QComboBox>(Main(), "cboYear(0)")->currentText(), "1901");
    // The birth zone starts blank, unlike the current day's, which is filled from the clock.
    EXPECT_TRUE(Find<QLineEdit>(Main(), "txtZoneHour(0)")->text().isEmpty());
    QStringList captions;
    // Collects the text of every label named "caption" on the current-day frame, so the check
    // below does not depend on where each label sits.
    for (auto* label : Find(Main(), "fraMain(1)")->findChildren<QLabel*>("caption")) captions << label->text();
    // On failure the streamed list shows every caption found.
    EXPECT_TRUE(captions.contains("Current Date") && captions.contains("Current Time"))
        << captions.join(", ").toStdString();
    // The current-day panel must not reuse the birth panel's wording.
    EXPECT_FALSE(captions.contains("Date of Birth"));
}

// Four clock offsets: 330 gives -5:-30, 60 in summer gives -1:0 with DST, -300 gives 5:0, and
// -210, 3 h 30 min West, gives 3:30; Berlin also sits at 23:59, the last minute of a day.
INSTANTIATE_TEST_SUITE_P(
    Zones, CurrentDayPanel,
    testing::Values(PresentCase{"India", {2026, 12, 12, 10, 7, 330, false}, "-5", "-30", false},
                    PresentCase{"Berlin_in_summer", {2026, 7, 1, 23, 59, 60, true}, "-1", "0", true},
                    PresentCase{"New_York", {2026, 1, 31, 0, 0, -300, false}, "5", "0", false},
                    PresentCase{"Newfoundland", {2026, 1, 31, 0, 0, -210, false}, "3", "30", false}),
    testsupport::RowName{});

// Drives one whole reading from the Greenwich birth that EnterGreenwichBirth types; the captions
// checked below show what it enters: Asha Rao, 12 April 1992, 00:00, zone 0, 0°0' West, 51°28'
// North.
TEST_F(Desktop, WholeReadingFromTypedEntries) {
    ASSERT_TRUE(app->Start());
    EnterGreenwichBirth();
    // cmdRashi is the button that makes the reading.
    Click(Main(), "cmdRashi");
    // The streamed Messages[0] is evaluated only when the assertion fails, that is, only when the
    // list holds at least one message.
    ASSERT_TRUE(prompt.Messages.empty()) << prompt.Messages[0].Text;
    ASSERT_NE(Result(), nullptr);
    EXPECT_TRUE(Result()->isVisible());
    // The input window hides while the result window is up.
    EXPECT_FALSE(Main()->isVisible());
    // The title is the name, an em dash, and the program's caption.
    EXPECT_EQ(Result()->windowTitle(), "Asha Rao \u2014 DE Zazo Raza v1.20");

    // The outer tabs open on index 2 and the inner sign tabs on index 0; the keyboard test further
    // down starts its tab walk from this 2.
    EXPECT_EQ(Find<QTabWidget>(Result(), "TS")->currentIndex(), 2);
    EXPECT_EQ(Find<QTabWidget>(Result(), "TSRashi")->currentIndex(), 0);
    EXPECT_EQ(Text(Result(), "lblSadeSati(2)"), "You are not passing though Sade Sati.");
    EXPECT_EQ(Text(Result(), "lblSadeSati(3)"), "Your Saturn is in Virgo Sign.");
    EXPECT_EQ(Text(Result(), "lblLabels(0)"), "Sade Sati Interpretation");
    EXPECT_EQ(Text(Result(), "lblLabels(1)"), "Remedies for Sade Sati");
    // The expected texts come from the reading tables, decoded as Latin-1 to match what the label
    // shows.
    EXPECT_EQ(Text(Result(), "lblSadeSati(0)"), QString::fromLatin1(reading::InterpretationTexts[3].data()));
    // The remedies table uses CRLF line ends, while the label holds plain LF, so the expected text
    // is converted before comparing.
    EXPECT_EQ(Text(Result(), "lblSadeSati(1)"), QString::fromLatin1(reading::Remedies.data()).replace("\r\n", "\n"));
    EXPECT_EQ(Text(Result(), "lblVedicName"), "Kataka");
    EXPECT_EQ(Text(Result(), "lblResult(0)"), "Moon");
    EXPECT_EQ(Text(Result(), "lblResult(1)"), "Cancer");
    EXPECT_EQ(Text(Result(), "lblResult(25)"), "Night");
    // The sign picture must be loaded and scaled to 200 by 200.
    EXPECT_FALSE(Find<QLabel>(Result(), "picRashi")->pixmap().isNull());
    EXPECT_EQ(Find<QLabel>(Result(), "picRashi")->pixmap().size(), QSize(200, 200));
    EXPECT_EQ(Find(Result(), "lblHeading(8)")->toolTip(),
              "This classifies the sign based on caste into Brahmana (the seeker and teacher of knowledge), Kshatriya "
              "(warriors, rulers), Vaisya (the industrialists, wealth creators) and the Sudras (the workers).");

    EXPECT_EQ(Text(Result(), "lblCaption(0)"), "Asha Rao");
    EXPECT_EQ(Text(Result(), "lblCaption(1)"), "April 12, 1992");
    EXPECT_EQ(Text(Result(), "lblCaption(2)"), "0 HH 0 MM");
    EXPECT_EQ(Text(Result(), "lblCaption(3)"), "0 Hour 0 Minute");
    // A longitude of zero is shown as West.
    EXPECT_EQ(Text(Result(), "lblCaption(4)"), "0 Degree 0 Minute West");
    EXPECT_EQ(Text(Result(), "lblCaption(5)"), "51 Degree 28 Minute North");
    EXPECT_EQ(Text(Result(), "lblLabel(6)"), "Current Date");
    // The current day comes from the fixture's clock, not from the birth entries.
    EXPECT_EQ(Text(Result(), "lblCaption(6)"), "February 22, 2011");
    // The current day's empty place and zone show the birth ones that stood for them.
    EXPECT_EQ(Text(Result(), "lblCaption(8)"), "0 Hour 0 Minute");
    EXPECT_EQ(Text(Result(), "lblCaption(9)"), "0 Degree 0 Minute West");
    EXPECT_EQ(Text(Result(), "lblCaption(10)"), "51 Degree 28 Minute North");
    // The key facts beside the verdict.
    EXPECT_TRUE(Text(Result(), "lblKeyFacts").startsWith("Moon sign: Kataka (Cancer)     Saturn now: Kanya (Virgo)"))
        << Text(Result(), "lblKeyFacts").toStdString();
    // This birth must produce no fraDisagreement widget in the result.
    EXPECT_EQ(Find(Result(), "fraDisagreement", false), nullptr);
    // The session keeps the reading just made, under the name typed in.
    EXPECT_EQ(app->Session().Reading().Name, "Asha Rao");
}

TEST_F(Desktop, MenuCalculateDoesWhatTheButtonDoes) {
    ASSERT_TRUE(app->Start());
    EnterGreenwichBirth();
    // The Calculate menu action is triggered directly instead of clicking the button.
    Find<QAction>(Main(), "mnuCalculate")->trigger();
    // Settle runs before the result window is looked up; unlike the Click calls elsewhere, a bare
    // trigger is followed here by an explicit Settle.
    Settle();
    ASSERT_NE(Result(), nullptr);
    EXPECT_EQ(Text(Result(), "lblVedicName"), "Kataka");
}

// Each check spoils one entry of a birth that passes every check (worked
// examples of the messages and their focus; the ranges are regression values).
struct FailedCheckCase {
    const char* Name;
    // Changes one entry after EnterGreenwichBirth has filled a birth that passes every check, so
    // only this one check can fail.
    std::function<void(Desktop&)> spoil;
    // The only message expected, with its icon.
    ShownMessage message;
    // Object name of the widget expected to hold the keyboard focus after the message.
    const char* focus;
    int panel = 0;  // the panel brought to the front
};
// Gives each FailedCheckCase row its own instance of the Desktop fixture.
class FailedCheck : public Desktop, public testing::WithParamInterface<FailedCheckCase> {};

TEST_P(FailedCheck, ShowsItsMessageAndFocus) {
    const FailedCheckCase& c = GetParam();
    ASSERT_TRUE(app->Start());
    EnterGreenwichBirth();
    c.spoil(*this);
    // QApplication::focusWidget reports focus only in the active window, so the input window is
    // made active before the focus is read.
    QApplication::setActiveWindow(Main());
    Click(Main(), "cmdRashi");
    // Compared as a vector, so a second message or none at all fails as well.
    EXPECT_EQ(prompt.Messages, std::vector<ShownMessage>{c.message});
    // A failed check makes no result window and leaves the input window showing.
    EXPECT_EQ(Result(), nullptr);
    EXPECT_TRUE(Main()->isVisible());
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->objectName().toStdString(), c.focus);
    // The panel holding the bad entry is brought to the front: panel 1 for the current-day rows, 0
    // otherwise.
    EXPECT_EQ(Main()->FrontPanel(), c.panel);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, FailedCheck,
    testing::Values(FailedCheckCase{"blank_name",
                                    [](Desktop& t) { Find<QLineEdit>(t.Main(), "txtName")->setText("   "); },
                                    {"Please Enter Name", MessageIcon::Error},
                                    "txtName"},
                    FailedCheckCase{"zone_minute_missing",
                                    [](Desktop& t) { Find<QLineEdit>(t.Main(), "txtZoneMinute(0)")->clear(); },
                                    {"Please Enter Hour and Minute of Time Zone", MessageIcon::Error},
                                    "txtZoneHour(0)"},
                    FailedCheckCase{"longitude_degrees",
                                    [](Desktop& t) { Find<QLineEdit>(t.Main(), "txtLonD(0)")->clear(); },
                                    {"Please Enter Degree of Longitude", MessageIcon::Error},
                                    "txtLonD(0)"},
                    FailedCheckCase{"longitude_minutes",
                                    [](Desktop& t) { Find<QLineEdit>(t.Main(), "txtLonM(0)")->clear(); },
                                    {"Please Enter Minute of Longitude", MessageIcon::Error},
                                    "txtLonM(0)"},
                    FailedCheckCase{"latitude_degrees",
                                    [](Desktop& t) { Find<QLineEdit>(t.Main(), "txtLatD(0)")->clear(); },
                                    {"Please Enter Degree of Latitude", MessageIcon::Error},
                                    "txtLatD(0)"},
                    FailedCheckCase{"latitude_minutes",
                                    [](Desktop& t) { Find<QLineEdit>(t.Main(), "txtLatM(0)")->clear(); },
                                    {"Please Enter Minute of Latitude", MessageIcon::Error},
                                    "txtLatM(0)"},
                    FailedCheckCase{"29_February_1999",
                                    [](Desktop& t) {
                                        // Choose takes a 0-based index: month 1 is February, date
                                        // 28 is the 29th, and year 98 is 1901 + 98 = 1999, a year
                                        // that is not a leap year.
                                        t.Choose("cboMonth(0)", 1);
                                        t.Choose("cboDate(0)", 28);
                                        t.Choose("cboYear(0)", 98);
                                    },
                                    {"Please Enter Correct Date Or Month!", MessageIcon::Information},
                                    "cboDate(0)"},
                    FailedCheckCase{"31_April_today",
                                    [](Desktop& t) {
                                        // Month 3 is April and date 30 is the 31st, on the
                                        // current-day panel; this message has a space before the
                                        // "!", and the test pins that text as shown.
                                        t.Choose("cboMonth(1)", 3);
                                        t.Choose("cboDate(1)", 30);
                                    },
                                    {"Please Enter Correct Date Or Month !", MessageIcon::Information},
                                    "cboDate(1)",
                                    1},
                    FailedCheckCase{"birth_latitude_beyond_the_pole",
                                    [](Desktop& t) { Find<QLineEdit>(t.Main(), "txtLatD(0)")->setText("90"); },
                                    {"Latitude Cannot Be More Than 90 Degrees", MessageIcon::Error},
                                    "txtLatM(0)"},
                    FailedCheckCase{"current_day_longitude_200",
                                    [](Desktop& t) {
                                        // The minutes are typed too, so the only fault left in the
                                        // current-day longitude is the 200 degrees.
                                        t.Type("txtLonD(1)", "200");
                                        t.Type("txtLonM(1)", "0");
                                    },
                                    {"Please Enter Degree of Longitude From 0 To 180", MessageIcon::Error},
                                    "txtLonD(1)",
                                    1},
                    FailedCheckCase{"current_day_zone_minute_alone",
                                    [](Desktop& t) { t.Type("txtZoneMinute(1)", "30"); },
                                    {"Please Enter Hour and Minute of Time Zone", MessageIcon::Error},
                                    "txtZoneHour(1)",
                                    1}),
    testsupport::RowName{});

// Digit fields refuse any key that is not a digit or Backspace, and refuse a paste; each refusal
// shows the same message.
TEST_F(Desktop, DigitFieldsTakeDigitsAndBackspaceOnly) {
    ASSERT_TRUE(app->Start());
    auto* lat = Find<QLineEdit>(Main(), "txtLatD(0)");
    // The field needs the focus so that the simulated keys reach it.
    lat->setFocus();
    QTest::keyClicks(lat, "12");
    EXPECT_EQ(lat->text(), "12");
    EXPECT_TRUE(prompt.Messages.empty());
    // A minus, a dot, a letter and a space are each refused and leave "12" as it was.
    for (char refused : {'-', '.', 'a', ' '}) {
        QTest::keyClick(lat, refused);
        // The streamed char names the refused key on failure.
        EXPECT_EQ(lat->text(), "12") << refused;
    }
    QApplication::clipboard()->setText("99");
    // Ctrl+V with "99" on the clipboard must not change the field either.
    QTest::keyClick(lat, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(lat->text(), "12") << "Ctrl+V pastes nothing";
    // Five messages: one for each of the four refused keys and one for the paste.
    EXPECT_EQ(prompt.Messages.size(), 5u);
    for (const auto& m : prompt.Messages) EXPECT_EQ(m, (ShownMessage{"Only Numbers Are Accepted", MessageIcon::Error}));
    // Backspace is accepted and removes the last digit.
    QTest::keyClick(lat, Qt::Key_Backspace);
    EXPECT_EQ(lat->text(), "1");
    // The name and place fields have no filter.
    Type("txtCity(0)", "St. Louis-2");
    EXPECT_EQ(Find<QLineEdit>(Main(), "txtCity(0)")->text(), "St. Louis-2");
    EXPECT_EQ(prompt.Messages.size(), 5u);
}

TEST_F(Desktop, SwitchingPanelsKeepsEveryEntry) {
    ASSERT_TRUE(app->Start());
    // EnterBirth fills the birth panel and moves on to the current-day panel, as the next line
    // expects.
    EnterBirth({"Ravi", 1, 1, 1990, 0, "0", "0", "0", "0", false, "12", "0"});
    EXPECT_EQ(Main()->FrontPanel(), 1);
    Type("txtLatD(1)", "34");
    Choose("cboHH(1)", 5);
    // Back and Next swap panels; the checks below confirm that entries on both panels survive the
    // round trip.
    Click(Main(), "cmdBack");
    EXPECT_EQ(Main()->FrontPanel(), 0);
    Click(Main(), "cmdNext");
    EXPECT_EQ(Find<QLineEdit>(Main(), "txtName")->text(), "Ravi");
    EXPECT_EQ(Find<QLineEdit>(Main(), "txtLatD(0)")->text(), "12");
    EXPECT_EQ(Find<QLineEdit>(Main(), "txtLatD(1)")->text(), "34");
    EXPECT_EQ(Find<QComboBox>(Main(), "cboHH(1)")->currentText(), "5");
}

TEST_F(Desktop, TimeZonePickerWritesOnlyItsOwnGroup) {
    ASSERT_TRUE(app->Start());
    // A birth zone typed in advance, so the test can tell whether the picker writes the wrong
    // group.
    Type("txtZoneHour(0)", "7");
    Type("txtZoneMinute(0)", "0");
    Main()->ShowPanel(1);
    // The picker is opened twice to show that each opening starts with no row selected, not with
    // the row chosen last time.
    for (int opening = 0; opening < 2; ++opening) {
        // WithModal runs the second lambda to open the dialog and the first on the dialog while it
        // is up, as every use in this file does.
        WithModal(
            [](QWidget* picker) {
                EXPECT_EQ(picker->objectName(), "frmTimeZone");
                EXPECT_EQ(picker->windowTitle(), "DE Zazo Raza v1.20");
                auto* list = picker->findChild<QListWidget*>("lstTimeZone");
                ASSERT_NE(list, nullptr);
                // The picker lists 71 zones.
                EXPECT_EQ(list->count(), 71);
                EXPECT_EQ(list->currentRow(), -1);
                list->setCurrentRow(34);
                // Scrolling brings the row on screen, so that its rectangle can be clicked.
                list->scrollToItem(list->item(34));
                EXPECT_EQ(list->item(34)->text(), "Indian Time, IST, +5.3");
                const QPoint at = list->visualItemRect(list->item(34)).center();
                // A press and release select the row, and the double-click then chooses it; the
                // Quit case below shows that a single click writes nothing.
                QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
                QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
                QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
            },
            [this] { QTest::mouseClick(Find(Main(), "lblTZHelp(1)"), Qt::LeftButton); });
    }
    // The app records that the picker last wrote zone group 1.
    EXPECT_EQ(app->ZoneGroupIndex, 1);
    // "+5.3" is written as "-5" and "-30": the picker's sign is negative East, and the .3 stands
    // for 30 minutes.
    EXPECT_EQ(Find<QLineEdit>(Main(), "txtZoneHour(1)")->text(), "-5");
    EXPECT_EQ(Find<QLineEdit>(Main(), "txtZoneMinute(1)")->text(), "-30");
    // The birth zone typed earlier is untouched.
    EXPECT_EQ(Find<QLineEdit>(Main(), "txtZoneHour(0)")->text(), "7");
    EXPECT_EQ(Find<QLineEdit>(Main(), "txtZoneMinute(0)")->text(), "0");
    // The picker writes a minus sign that the digit filter would refuse if it were typed, yet no
    // message appears.
    EXPECT_TRUE(prompt.Messages.empty()) << "the picker's minus passes no key filter";

    // Quit after a single click changes nothing.
    WithModal(
        [](QWidget* picker) {
            // The row is only selected, not chosen, before Quit is clicked.
            picker->findChild<QListWidget*>("lstTimeZone")->setCurrentRow(50);
            QTest::mouseClick(picker->findChild<QPushButton*>("cmdQuit"), Qt::LeftButton);
        },
        [this] { app->ShowTimeZonePicker(1); });
    EXPECT_EQ(Find<QLineEdit>(Main(), "txtZoneHour(1)")->text(), "-5");
    // Quit closes the picker, leaving no modal widget behind.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Madrid lies West of Greenwich on Central European Time (+1:00). Chosen from
// the atlas, from the picker, and as the system's zone for today, the zones
// are taken on their own side of Greenwich: born at noon, 11:00 UT. A zone
// typed by hand takes the longitude's side whatever its sign: "1" "0" at an
// East place is +1:00 too (it would be 13:00 UT read as the picker's sign).
TEST_F(Desktop, AZoneTheProgramWroteKeepsItsSideOfGreenwich) {
    // The system zone is 60 minutes, read back below as ZoneMinutes -60.
    clock.Local = {2025, 3, 31, 12, 0, 60, false};
    ASSERT_TRUE(app->Start());
    // March 18, 1985 at 12:00: month index 2, date index 17, year index 84.
    Type("txtName", "Lucia");
    Choose("cboMonth(0)", 2);
    Choose("cboDate(0)", 17);
    Choose("cboYear(0)", 1985 - 1901);
    Choose("cboHH(0)", 12);
    // The negative longitude is a West place; the atlas choice fills the zone and the longitude
    // side.
    Main()->SetPlaceChoice(
        0, atlas::PlaceChoice{"Madrid", "Madrid", "Spain", "ES", "Europe/Madrid", 40.4165, -3.70256, false});
    // Central European Time in the picker's sign: "-1" for one hour East of Greenwich.
    EXPECT_EQ(Find<QLineEdit>(Main(), "txtZoneHour(0)")->text(), "-1");
    EXPECT_TRUE(Find<QRadioButton>(Main(), "optLong(1)")->isChecked()) << "West";
    // The place line must not say that a zone could not be found.
    EXPECT_FALSE(Text(Main(), "lblPlace(0)").contains("cannot")) << Text(Main(), "lblPlace(0)").toStdString();
    Click(Main(), "cmdNext");
    Click(Main(), "cmdRashi");
    ASSERT_NE(Result(), nullptr);
    // JD 2446143.0 is 18 March 1985 at 12:00 UT.
    EXPECT_NEAR(app->Session().Reading().BirthJd.value_or(0), 2446143.0 - 1.0 / 24, 1e-9);
    EXPECT_EQ(app->Session().Reading().Clock.ZoneMinutes, -60) << "the system's zone, East of Greenwich";

    Click(Result(), "cmdBack");
    Main()->ShowPanel(0);
    // The zone texts are written as the picker would write them, which makes the place count as
    // entered by hand.
    Main()->SetZoneTexts(0, "-1", "0");  // as the picker writes Central European Time
    EXPECT_EQ(Text(Main(), "lblPlace(0)"), "Entered by hand");
    Click(Main(), "cmdNext");
    Click(Main(), "cmdRashi");
    // "-1" "0" at a West place still gives 11:00 UT.
    EXPECT_NEAR(app->Session().Reading().BirthJd.value_or(0), 2446143.0 - 1.0 / 24, 1e-9);

    Click(Result(), "cmdBack");
    Main()->ShowPanel(0);
    // Check clicks the East button; a zone typed by hand then takes the longitude's side.
    Check("optLong(0)");  // East
    // The field is cleared first because Type adds to the text already there.
    Find<QLineEdit>(Main(), "txtZoneHour(0)")->clear();
    Type("txtZoneHour(0)", "1");
    Click(Main(), "cmdNext");
    Click(Main(), "cmdRashi");
    // "1" at an East place also gives +1:00, so the JD is the same for all three.
    EXPECT_NEAR(app->Session().Reading().BirthJd.value_or(0), 2446143.0 - 1.0 / 24, 1e-9);
}

TEST_F(Desktop, PickerByKeyboard) {
    ASSERT_TRUE(app->Start());
    // Made active so that Tab moves focus and QApplication::focusWidget reports it.
    QApplication::setActiveWindow(Main());
    // Tab goes from DST to TZ Help, and Enter on it opens the picker; typing
    // finds a row and Enter chooses it.
    Find(Main(), "chkDST(0)")->setFocus();
    // A single Tab from the DST box must land on the TZ Help label of the same panel.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget()->objectName(), "lblTZHelp(0)");
    WithModal(
        [](QWidget* picker) {
            auto* list = picker->findChild<QListWidget*>("lstTimeZone");
            list->setFocus();
            // Typing in the list jumps to the first row that starts with "Indian".
            QTest::keyClicks(list, "Indian");
            EXPECT_EQ(list->currentItem()->text(), "Indian Time, IST, +5.3");
            // Return chooses the current row and closes the picker.
            QTest::keyClick(list, Qt::Key_Return);
        },
        [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); });
    EXPECT_EQ(Find<QLineEdit>(Main(), "txtZoneHour(0)")->text(), "-5");
    EXPECT_EQ(Find<QLineEdit>(Main(), "txtZoneMinute(0)")->text(), "-30");
    // Escape, and a double-click beside the rows, close it writing nothing.
    for (const bool escape : {true, false})
        WithModal(
            [escape](QWidget* picker) {
                auto* list = picker->findChild<QListWidget*>("lstTimeZone");
                // A row is selected first, so any write would change the zone fields.
                list->setCurrentRow(3);
                if (escape) {
                    QTest::keyClick(list, Qt::Key_Escape);
                } else {
                    list->resize(300, 2000);  // room below the last row
                    // The double-click lands 5 px above the bottom of the enlarged viewport, in
                    // empty space below the rows, so no item is hit.
                    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                                       QPoint(10, list->viewport()->height() - 5));
                }
            },
            [this] { app->ShowTimeZonePicker(0); });
    // The zone is still the one chosen with the keyboard above.
    EXPECT_EQ(Find<QLineEdit>(Main(), "txtZoneHour(0)")->text(), "-5");
}

TEST_F(Desktop, OneMnemonicEachAndTabsByKeyboard) {
    ASSERT_TRUE(app->Start());
    // Collects the mnemonic letter of each visible button and menu-bar action in a window.
    const auto mnemonics = [](QWidget* window) {
        QStringList keys;
        const auto add = [&keys](const QString& text) {
            // Literal ampersands "&&" are removed first, so "Save && &Quit" becomes "Save &Quit"
            // and gives the key "q".
            const qsizetype at = QString(text).replace("&&", "").indexOf('&');
            // The letter is lower-cased, so "&N" and "&n" count as the same key.
            if (at >= 0 && at + 1 < text.size()) keys << QString(text).replace("&&", "").mid(at + 1, 1).toLower();
        };
        // Hidden buttons are skipped, which lets each panel be checked on its own.
        for (auto* button : window->findChildren<QAbstractButton*>())
            if (button->isVisible()) add(button->text());
        for (auto* action : window->findChild<QMenuBar*>()->actions())
            if (action->isVisible()) add(action->text());
        return keys;
    };
    // Each panel is shown and settled before its keys are gathered, because the gathering sees
    // visible widgets only.
    for (int panel : {0, 1}) {
        Main()->ShowPanel(panel);
        Settle();
        const QStringList keys = mnemonics(Main());
        // The list and its set have equal sizes only when no letter repeats.
        EXPECT_EQ(keys.size(), QSet<QString>(keys.begin(), keys.end()).size()) << keys.join(',').toStdString();
    }
    Main()->ShowPanel(0);
    EnterGreenwichBirth();
    Click(Main(), "cmdRashi");
    // The result window's buttons and menus must not repeat a letter either.
    const QStringList keys = mnemonics(Result());
    EXPECT_EQ(keys.size(), QSet<QString>(keys.begin(), keys.end()).size()) << keys.join(',').toStdString();
    auto* tabs = Find<QTabWidget>(Result(), "TS");
    QApplication::setActiveWindow(Result());
    // Starting from tab 2: Ctrl+Tab goes to 3, Ctrl+PgDn to 4 and then wraps to 0, Ctrl+PgUp wraps
    // back to 4, and Ctrl+Shift+Backtab goes to 3.
    for (const auto& [key, modifiers, expected] :
         {std::tuple{Qt::Key_Tab, Qt::KeyboardModifiers(Qt::ControlModifier), 3},
          {Qt::Key_PageDown, Qt::KeyboardModifiers(Qt::ControlModifier), 4},
          {Qt::Key_PageDown, Qt::KeyboardModifiers(Qt::ControlModifier), 0},
          {Qt::Key_PageUp, Qt::KeyboardModifiers(Qt::ControlModifier), 4},
          {Qt::Key_Backtab, Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier), 3}}) {
        QTest::keyClick(Result(), key, modifiers);
        EXPECT_EQ(tabs->currentIndex(), expected);
    }
}

TEST_F(Desktop, EveryStopAnnouncesItsOwnName) {
    ASSERT_TRUE(app->Start());
    // A list box announces its current entry as its name on this platform,
    // and its own name through its label; that is the name looked at here.
    const auto name = [](QWidget* w) {
        // For a list box the widget's accessible name is read, not its interface name, as the
        // comment above explains.
        if (qobject_cast<QComboBox*>(w)) return w->accessibleName();
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        // A widget with no accessible interface yields an empty name and so fails the check.
        return a ? a->text(QAccessible::Name) : QString();
    };
    // Every widget that can take focus and is visible within the root, except scroll bars, must
    // have a non-empty name; the failure names the widget and its window.
    const auto check = [&](QWidget* root) {
        for (auto* w : root->findChildren<QWidget*>()) {
            if (w->focusPolicy() != Qt::NoFocus && !qobject_cast<QScrollBar*>(w) && w->isVisibleTo(root)) {
                EXPECT_FALSE(name(w).isEmpty())
                    << w->objectName().toStdString() << " of " << root->objectName().toStdString();
            }
        }
    };
    check(Main());
    // On the Personal Details panel no two stops share a name.
    QStringList names;
    // Only the birth frame is searched here, so stops on the other panel cannot clash with it.
    for (auto* w : Find(Main(), "fraMain(0)")->findChildren<QWidget*>())
        if (w->focusPolicy() != Qt::NoFocus && w->isVisibleTo(Main())) names << name(w);
    // Duplicate names make the set smaller than the list; all names are printed on failure.
    EXPECT_EQ(names.size(), QSet<QString>(names.begin(), names.end()).size()) << names.join(" | ").toStdString();
    EXPECT_TRUE(names.contains("Latitude degrees") && names.contains("Longitude minutes") && names.contains("City"));
    EnterGreenwichBirth();
    Click(Main(), "cmdRashi");
    // Each of the five tabs is made current in turn, ending on the last, before the result window
    // is checked.
    for (int tab = 0; tab < 5; ++tab) Find<QTabWidget>(Result(), "TS")->setCurrentIndex(tab);
    check(Result());
    // These two labels must also carry a description, beyond a name.
    EXPECT_FALSE(Find(Result(), "lblSadeSati(2)")->accessibleDescription().isEmpty());
    EXPECT_FALSE(Find(Result(), "lblTimelinePosition")->accessibleDescription().isEmpty());
    WithModal(
        [&](QWidget* picker) {
            check(picker);
            // The picker is closed so that WithModal can return.
            picker->close();
        },
        [this] { app->ShowTimeZonePicker(0); });
}

TEST_F(Desktop, EphemerisOptionIsRememberedAndDecidesTheSigns) {
    ASSERT_TRUE(app->Start());
    auto* classic = Find<QAction>(Main(), "mnuClassic");
    auto* precise = Find<QAction>(Main(), "mnuPrecise");
    // Classic is the starting choice.
    EXPECT_TRUE(classic->isChecked());
    EXPECT_EQ(classic->text(), "Classic");
    EXPECT_EQ(precise->text(), "Precise");
    // 24 January 2020 at 12:00 in Greenwich: the classic theory keeps Saturn
    // in Sagittarius; the precise ephemeris has it in Capricorn.
    EnterGreenwichBirth();
    // January 24, 2020 at 12:00 on the current-day panel: month 0, date 23, year index 119, hour
    // 12.
    Choose("cboMonth(1)", 0);
    Choose("cboDate(1)", 23);
    Choose("cboYear(1)", 2020 - 1901);
    Choose("cboHH(1)", 12);
    Click(Main(), "cmdRashi");
    EXPECT_EQ(Text(Result(), "lblSadeSati(3)"), "Your Saturn is in Sagittarius Sign.");
    // The result names the theory its signs came from.
    EXPECT_TRUE(Text(Result(), "lblEphemeris").startsWith("Signs by the Classic theory."));
    EXPECT_TRUE(Text(Result(), "lblTimelineNote")
                    .contains("Saturn stands in Dhanush now by the classic theory, in "
                              "Makara by the Swiss Ephemeris."));
    Click(Result(), "cmdBack");
    // The choice is made from the input window after going back.
    precise->trigger();
    // The choice is stored under Settings/Ephemeris as "Precise".
    EXPECT_EQ((settings.Values[{"Settings", "Ephemeris"}]), "Precise");
    Click(Main(), "cmdNext");
    Click(Main(), "cmdRashi");
    EXPECT_EQ(Text(Result(), "lblSadeSati(3)"), "Your Saturn is in Capricorn Sign.");
    EXPECT_TRUE(Text(Result(), "lblEphemeris").startsWith("Signs by the Swiss Ephemeris, Lahiri ayanamsa."));
    EXPECT_FALSE(Text(Result(), "lblTimelineNote").contains("classic theory"));

    // The next start reads the choice back.
    TearDown();
    SetUp();
    ASSERT_TRUE(app->Start());
    EXPECT_TRUE(Find<QAction>(Main(), "mnuPrecise")->isChecked());
    // The session reads the stored choice back as well as the menu.
    EXPECT_EQ(app->Session().Settings.Ephemeris, engine::Ephemeris::Precise);
}

TEST_F(Desktop, AyanamsaMenuIsRememberedAndNamedOnTheTabs) {
    ASSERT_TRUE(app->Start());
    EXPECT_TRUE(Find<QAction>(Main(), "mnuAyanamsa_lahiri")->isChecked());
    // The ayanamsa note shows only while Classic is chosen.
    EXPECT_TRUE(Find<QAction>(Main(), "mnuAyanamsaNote")->isVisible()) << "while Classic is chosen";
    Find<QAction>(Main(), "mnuAyanamsa_raman")->trigger();
    // The choice is stored in lower case, as the suffix of its action's name.
    EXPECT_EQ(settings.ReadText("Settings", "Ayanamsa"), "raman");
    EXPECT_EQ(app->Session().Settings.Ayanamsa, engine::AyanamsaChoice::Raman);
    EnterGreenwichBirth();
    Click(Main(), "cmdRashi");
    // Under Classic the result says that the chosen ayanamsa is not the one used.
    EXPECT_TRUE(
        Text(Result(), "lblEphemeris").contains("The classic theory keeps its own ayanamsa; the Raman ayanamsa ("))
        << Text(Result(), "lblEphemeris").toStdString();
    Click(Result(), "cmdBack");
    // Switching to Precise hides the note.
    Find<QAction>(Main(), "mnuPrecise")->trigger();
    EXPECT_FALSE(Find<QAction>(Main(), "mnuAyanamsaNote")->isVisible());
    Click(Main(), "cmdNext");
    Click(Main(), "cmdRashi");
    // Raman's value at a 1992 birth: 22 degrees and some minutes.
    EXPECT_TRUE(Text(Result(), "lblEphemeris")
                    .contains("Signs by the Swiss Ephemeris, Raman ayanamsa. Ayanamsa: Raman, 22\u00B0"))
        << Text(Result(), "lblEphemeris").toStdString();
    EXPECT_TRUE(Text(Result(), "lblTimelineNote").contains("Ayanamsa: Raman, 22\u00B0"));
    // The restart again shows that the menu choice was stored.
    TearDown();
    SetUp();
    ASSERT_TRUE(app->Start());
    EXPECT_TRUE(Find<QAction>(Main(), "mnuAyanamsa_raman")->isChecked());
}

TEST_F(Desktop, PlaceSearchChecksThenSearches) {
    ASSERT_TRUE(app->Start());
    // With every field empty, the first missing one is asked for.
    Click(Main(), "cmdBrowser(0)");
    EXPECT_EQ(prompt.Messages, (std::vector<ShownMessage>{{"Please Enter City", MessageIcon::Information}}));
    // A single blank passes the city check, so the next field missing is the state.
    Type("txtCity(0)", " ");  // blanks count as content
    Click(Main(), "cmdBrowser(0)");
    EXPECT_EQ(prompt.Messages.back(), (ShownMessage{"Please Enter State", MessageIcon::Information}));
    Type("txtState(0)", "Uttar Pradesh");
    Click(Main(), "cmdBrowser(0)");
    EXPECT_EQ(prompt.Messages.back(), (ShownMessage{"Please Enter Country", MessageIcon::Information}));
    Type("txtCountry(0)", "India & Co");
    Click(Main(), "cmdBrowser(0)");
    // Still three messages: the complete search adds none.
    EXPECT_EQ(prompt.Messages.size(), 3u);
    ASSERT_EQ(launcher.Opened.size(), 1u);
    // The query joins city, state and country with spaces and adds "Latitude Longitude": the blank
    // city and the following separator give "%20%20", and "&" is sent as "%26".
    EXPECT_EQ(launcher.Opened[0],
              "https://duckduckgo.com/?q=%20%20Uttar%20Pradesh%20India%20%26%20Co%20Latitude%20Longitude");
}

// The City field's suggestions from the atlas.
QAbstractItemView* Suggestions(QWidget* window, int panel) {
    // Finds the completer attached to the panel's City field, matched on the object name that
    // ui::Indexed builds.
    for (auto* completer : window->findChildren<QCompleter*>())
        if (completer->widget() && completer->widget()->objectName() == ui::Indexed("txtCity", panel))
            return completer->popup();
    // ADD_FAILURE records the failure without stopping the test, and null is returned.
    ADD_FAILURE() << "no suggestions for panel " << panel;
    return nullptr;
}

TEST_F(Desktop, ChoosingASuggestedPlaceFillsThePanelForItsDateAndTime) {
    ASSERT_TRUE(app->Start());
    // Year index 41 is 1942, the date of the war time the place line reports.
    Choose("cboYear(0)", 1942 - 1901);  // 1 January 1942, 12:00: India's war time
    Choose("cboHH(0)", 12);
    // Typing an old name opens the suggestions.
    Type("txtCity(0)", "Benares");
    QAbstractItemView* list = Suggestions(Main(), 0);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisible());
    ASSERT_GE(list->model()->rowCount(), 1);
    // A place found by an alternative name shows that name in parentheses.
    EXPECT_EQ(list->model()->index(0, 0).data().toString(), "Varanasi, Uttar Pradesh, India (Benares)");
    // Down makes the first row current, and Return chooses it.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    Settle();
    // Choosing closes the list.
    EXPECT_FALSE(list->isVisible());
    const auto text = [this](const char* name) { return Find<QLineEdit>(Main(), name)->text().toStdString(); };
    EXPECT_EQ(text("txtCity(0)"), "Varanasi");
    EXPECT_EQ(text("txtState(0)"), "Uttar Pradesh");
    EXPECT_EQ(text("txtCountry(0)"), "India");
    // From 25.3167 N, 83.0104 E: 0.3167 × 60 = 19.0 and 0.0104 × 60 = 0.62, shown as 1, so minutes
    // are rounded, not cut.
    EXPECT_EQ(text("txtLatD(0)") + ":" + text("txtLatM(0)"), "25:19");
    EXPECT_EQ(text("txtLonD(0)") + ":" + text("txtLonM(0)"), "83:1");
    EXPECT_TRUE(Find<QRadioButton>(Main(), "optLat(0)")->isChecked());
    EXPECT_TRUE(Find<QRadioButton>(Main(), "optLong(0)")->isChecked());
    // The zone fields keep standard time, 5:30 East; the checked DST box adds the extra hour,
    // giving the UTC+6:30 on the place line.
    EXPECT_EQ(text("txtZoneHour(0)") + ":" + text("txtZoneMinute(0)"), "-5:-30");
    EXPECT_TRUE(Find<QCheckBox>(Main(), "chkDST(0)")->isChecked());
    EXPECT_EQ(Text(Main(), "lblPlace(0)"), "Asia/Kolkata, UTC+6:30 (war time) on 1942-01-01");
    // Only the panel the choice was made on records it.
    ASSERT_TRUE(Main()->PlaceChoiceOf(0));
    EXPECT_EQ(Main()->PlaceChoiceOf(0)->ZoneId, "Asia/Kolkata");
    EXPECT_FALSE(Main()->PlaceChoiceOf(1));

    // The zone follows the date.
    Choose("cboYear(0)", 1950 - 1901);
    EXPECT_FALSE(Find<QCheckBox>(Main(), "chkDST(0)")->isChecked());
    EXPECT_EQ(text("txtZoneHour(0)") + ":" + text("txtZoneMinute(0)"), "-5:-30");
    EXPECT_EQ(Text(Main(), "lblPlace(0)"), "Asia/Kolkata, UTC+5:30 on 1950-01-01");
    // Index 5 is 1906.
    Choose("cboYear(0)", 1900 - 1901 + 6);  // 1906: standard time from the first of January
    EXPECT_EQ(Text(Main(), "lblPlace(0)"), "Asia/Kolkata, UTC+5:30 on 1906-01-01");
}

TEST_F(Desktop, HandEditsAfterAChoiceAreKept) {
    ASSERT_TRUE(app->Start());
    Main()->ShowPanel(1);
    // Year index 73 is 1974, month 1 is February and date 0 is the 1st.
    Choose("cboYear(1)", 1974 - 1901);  // February 1974: the United States' year-round daylight saving
    Choose("cboMonth(1)", 1);
    Choose("cboDate(1)", 0);
    Type("txtCity(1)", "Portland, Maine");
    QAbstractItemView* list = Suggestions(Main(), 1);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->model()->index(0, 0).data().toString(), "Portland, Maine, United States");
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    Settle();
    // Standard time 5 hours West is "5" in the picker's sign; with DST checked that gives −5 + 1 =
    // UTC-4:00.
    EXPECT_EQ(Find<QLineEdit>(Main(), "txtZoneHour(1)")->text(), "5");
    EXPECT_TRUE(Find<QCheckBox>(Main(), "chkDST(1)")->isChecked());
    // The side buttons come two to a panel: optLong(0) East and (1) West on the birth panel, so
    // (3) is West on the current-day panel.
    EXPECT_TRUE(Find<QRadioButton>(Main(), "optLong(3)")->isChecked());
    EXPECT_EQ(Text(Main(), "lblPlace(1)"), "America/New_York, UTC-4:00 (daylight saving) on 1974-02-01");

    // Check clicks the box, turning DST off, and any hand edit drops the place choice.
    Check("chkDST(1)");
    EXPECT_EQ(Text(Main(), "lblPlace(1)"), "Entered by hand");
    EXPECT_FALSE(Main()->PlaceChoiceOf(1));
    // Month 11 is December; with the choice gone, no date change rewrites the zone.
    Choose("cboMonth(1)", 11);  // no longer followed
    EXPECT_FALSE(Find<QCheckBox>(Main(), "chkDST(1)")->isChecked());
    EXPECT_EQ(Find<QLineEdit>(Main(), "txtZoneHour(1)")->text(), "5");
    // The hand edit shows no message.
    EXPECT_TRUE(prompt.Messages.empty());
}

TEST_F(Desktop, TypingAPlaceByHandStillWorksAsBefore) {
    ASSERT_TRUE(app->Start());
    Type("txtCity(0)", "Nowhereville");
    Type("txtState(0)", "Some State");
    EXPECT_EQ(Find<QLineEdit>(Main(), "txtCity(0)")->text(), "Nowhereville");
    // A name not in the atlas opens no suggestions and fills nothing.
    EXPECT_FALSE(Suggestions(Main(), 0)->isVisible());
    EXPECT_EQ(Text(Main(), "lblPlace(0)"), "");
    EXPECT_EQ(Find<QLineEdit>(Main(), "txtZoneHour(0)")->text(), "");
    EXPECT_FALSE(Main()->PlaceChoiceOf(0));
    // The picker's zone after a chosen place counts as entered by hand.
    Main()->SetPlaceChoice(
        0, atlas::PlaceChoice{"Chennai", "Tamil Nadu", "India", "IN", "Asia/Kolkata", 13.0878, 80.2785, false});
    EXPECT_EQ(Text(Main(), "lblPlace(0)"), "Asia/Kolkata, UTC+5:21 on 1901-01-01\nUTC+5:21:10 rounded to UTC+5:21.");
    // Writing the picker's zone after a choice turns the place into one entered by hand.
    Main()->SetZoneTexts(0, "-5", "-30");
    EXPECT_EQ(Text(Main(), "lblPlace(0)"), "Entered by hand");
    // Local mean time can be checked only while a place choice stands.
    EXPECT_FALSE(Find<QCheckBox>(Main(), "chkLMT(0)")->isEnabled());
}

TEST_F(Desktop, LocalMeanTimeOnRequest) {
    ASSERT_TRUE(app->Start());
    // LMT is disabled until a place is chosen.
    EXPECT_FALSE(Find<QCheckBox>(Main(), "chkLMT(0)")->isEnabled());
    // Year index 99 is 2000.
    Choose("cboYear(0)", 2000 - 1901);
    Main()->SetPlaceChoice(
        0, atlas::PlaceChoice{"Varanasi", "Uttar Pradesh", "India", "IN", "Asia/Kolkata", 25.3167, 83.0104, false});
    Check("chkLMT(0)");
    // 83.0104 degrees East: 5 h 32 min 2 s.
    EXPECT_EQ(Find<QLineEdit>(Main(), "txtZoneHour(0)")->text(), "-5");
    // 5 h 32 min 2 s, rounded to whole minutes, gives "-32".
    EXPECT_EQ(Find<QLineEdit>(Main(), "txtZoneMinute(0)")->text(), "-32");
    EXPECT_EQ(Text(Main(), "lblPlace(0)"),
              "Asia/Kolkata, local mean time UTC+5:32 on 2000-01-01\n"
              "Local mean time from the longitude, 4 minutes a degree. "
              "UTC+5:32:02 rounded to UTC+5:32.");
    // The choice records that local mean time is in use.
    ASSERT_TRUE(Main()->PlaceChoiceOf(0));
    EXPECT_TRUE(Main()->PlaceChoiceOf(0)->LocalMeanTime);
    // A second click turns LMT off and returns the zone to the standard -5:-30.
    Check("chkLMT(0)");
    EXPECT_EQ(Find<QLineEdit>(Main(), "txtZoneMinute(0)")->text(), "-30");
    EXPECT_EQ(Text(Main(), "lblPlace(0)"), "Asia/Kolkata, UTC+5:30 on 2000-01-01");
}

// The City never names one place while the fields hold another's: leaving
// it takes the place it names when only one can be meant, asks which when
// several share the name, and clears a place's values for a name the atlas
// lacks. Places and coordinates from the built-in atlas (Varanasi 25.3167 N
// 83.0104 E, Mumbai 19.0728 N 72.8826 E, four Portlands).
struct CityCase {
    // The row's label in the test list.
    const char* Name;
    bool afterVaranasi;  // Varanasi chosen from the suggestions first
    const char* typed;   // typed over the City
    Qt::Key leaving;     // the key that leaves the City, or Qt::Key_unknown
    // Expected State text after leaving the City.
    const char* state;
    const char* latitude;  // degrees:minutes
    const char* zone;      // hour:minute
    const char* line;      // the start of the line under the place
    bool alert;            // the line stands out
    const char* chosen;    // the atlas place behind the fields, "" for none
    // Whether the suggestions are still open at the end.
    bool suggestionsOpen;
};
// Gives each CityCase row its own Desktop fixture.
class CityLeft : public Desktop, public testing::WithParamInterface<CityCase> {};

TEST_P(CityLeft, NamesThePlaceTheFieldsHold) {
    const CityCase& c = GetParam();
    ASSERT_TRUE(app->Start());
    // Year index 99 is 2000, the date that appears on the place lines.
    Choose("cboYear(0)", 2000 - 1901);
    auto* city = Find<QLineEdit>(Main(), "txtCity(0)");
    if (c.afterVaranasi) {
        Type("txtCity(0)", "Varanasi");
        QAbstractItemView* list = Suggestions(Main(), 0);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        Settle();
        // value_or turns a missing choice into an empty name so that the comparison still runs.
        ASSERT_EQ(Main()->PlaceChoiceOf(0).value_or(atlas::PlaceChoice{}).Name, "Varanasi");
        // The City is cleared so that the typed name replaces Varanasi instead of adding to it.
        city->clear();
    }
    Type("txtCity(0)", c.typed);
    // Keys go to the list of suggestions while it is open, as on a desktop.
    QAbstractItemView* list = Suggestions(Main(), 0);
    if (c.leaving != Qt::Key_unknown)
        QTest::keyClick(list->isVisible() ? list : static_cast<QWidget*>(city), c.leaving);
    // Settle lets the City's handling of the key finish before the fields are read.
    Settle();
    const auto text = [this](const char* name) { return Find<QLineEdit>(Main(), name)->text().toStdString(); };
    EXPECT_EQ(text("txtState(0)"), c.state);
    EXPECT_EQ(text("txtLatD(0)") + ":" + text("txtLatM(0)"), c.latitude);
    EXPECT_EQ(text("txtZoneHour(0)") + ":" + text("txtZoneMinute(0)"), c.zone);
    auto* line = Find<QLabel>(Main(), "lblPlace(0)");
    // An empty expected line means the label must be empty.
    EXPECT_TRUE(*c.line ? line->text().startsWith(c.line) : line->text().isEmpty()) << line->text().toStdString();
    // The line stands out when its "role" property is "alert".
    EXPECT_EQ(line->property("role").toString() == "alert", c.alert);
    EXPECT_EQ(Main()->PlaceChoiceOf(0).value_or(atlas::PlaceChoice{}).Name, c.chosen);
    EXPECT_EQ(Suggestions(Main(), 0)->isVisible(), c.suggestionsOpen);
    EXPECT_EQ(Main()->FrontPanel(), 0) << "Enter in the City takes the place, not Next";
    if (c.suggestionsOpen) {
        // While the list stays open, the focus stays in the City.
        EXPECT_EQ(Main()->focusWidget(), city);
    }
}

// Mumbai's 19.0728 gives 0.0728 × 60 = 4.37, shown as "19:4"; the shared name "Portland" fills
// nothing and leaves the list open.
INSTANTIATE_TEST_SUITE_P(
    Places, CityLeft,
    testing::Values(
        CityCase{"typed_name_and_Tab_takes_it", true, "Mumbai", Qt::Key_Tab, "Maharashtra", "19:4", "-5:-30",
                 "Asia/Kolkata, UTC+5:30 on 2000-01-01", false, "Mumbai", false},
        CityCase{"exact_name_and_Enter", false, "Varanasi", Qt::Key_Return, "Uttar Pradesh", "25:19", "-5:-30",
                 "Asia/Kolkata, UTC+5:30", false, "Varanasi", false},
        CityCase{"exact_name_and_Tab", false, "varanasi", Qt::Key_Tab, "Uttar Pradesh", "25:19", "-5:-30",
                 "Asia/Kolkata, UTC+5:30", false, "Varanasi", false},
        CityCase{"the_only_suggestion_left", false, "Varanas", Qt::Key_Return, "Uttar Pradesh", "25:19", "-5:-30",
                 "Asia/Kolkata, UTC+5:30", false, "Varanasi", false},
        CityCase{"typed_over_without_leaving", true, "Mumbai", Qt::Key_unknown, "Uttar Pradesh", "25:19", "-5:-30",
                 "The City says Mumbai, but the latitude, longitude and zone are still those of Varanasi.", true, "",
                 true},
        CityCase{"unknown_name_clears_the_old_place", true, "Chakiapur Khurd", Qt::Key_Tab, "", ":", ":",
                 "Chakiapur Khurd is not in the atlas: enter latitude, longitude and zone, or use the web search.",
                 true, "", false},
        CityCase{"unknown_name_alone", false, "Chakiapur Khurd", Qt::Key_Return, "", ":", ":",
                 "Chakiapur Khurd is not in the atlas", true, "", false},
        CityCase{"name_several_places_share", false, "Portland", Qt::Key_Tab, "", ":", ":", "", false, "", true}),
    testsupport::RowName{});

// Whatever the City says, Next and Get My Sade Sati Reading make no reading
// for a place the user does not see: while the City names another place
// than the coordinates', they ask whether to keep those or enter new ones.
TEST_F(Desktop, NextAndGetAskAboutCoordinatesOfAnotherPlace) {
    ASSERT_TRUE(app->Start());
    EnterGreenwichBirth();
    Main()->ShowPanel(0);
    // Varanasi is chosen, then the City is renamed to make the mismatch.
    Main()->SetPlaceChoice(
        0, atlas::PlaceChoice{"Varanasi", "Uttar Pradesh", "India", "IN", "Asia/Kolkata", 25.3167, 83.0104, false});
    Find<QLineEdit>(Main(), "txtCity(0)")->clear();
    Type("txtCity(0)", "Mumbai");
    const std::string question =
        "The City says Mumbai, but the latitude, longitude and zone are those of Varanasi.\n\n"
        "Keep them for Mumbai? Choose No to enter new ones.";

    // No: the place's values go, the latitude waits for new ones.
    Click(Main(), "cmdNext");
    EXPECT_EQ(prompt.Messages, (std::vector<ShownMessage>{{question, MessageIcon::Question}}));
    EXPECT_EQ(Main()->FrontPanel(), 0);
    // After No the focus goes to the latitude degrees, which are now empty.
    EXPECT_EQ(QApplication::focusWidget(), Find(Main(), "txtLatD(0)"));
    EXPECT_EQ(Find<QLineEdit>(Main(), "txtLatD(0)")->text(), "");
    EXPECT_EQ(Find<QLineEdit>(Main(), "txtZoneHour(0)")->text(), "");
    // The City keeps the name the user typed.
    EXPECT_EQ(Find<QLineEdit>(Main(), "txtCity(0)")->text(), "Mumbai");

    // Yes, asked by Get on the Current Day Details panel's behalf.
    prompt.Messages.clear();
    Main()->ShowPanel(1);
    // The same mismatch is set up on the current-day panel.
    Main()->SetPlaceChoice(
        1, atlas::PlaceChoice{"Varanasi", "Uttar Pradesh", "India", "IN", "Asia/Kolkata", 25.3167, 83.0104, false});
    Find<QLineEdit>(Main(), "txtCity(1)")->clear();
    Type("txtCity(1)", "Mumbai");
    Main()->ShowPanel(0);
    // The birth coordinates that No cleared are typed again, so that only the current-day mismatch
    // is left to ask about.
    Type("txtLatD(0)", "51");
    Type("txtLatM(0)", "28");
    Type("txtLonD(0)", "0");
    Type("txtLonM(0)", "0");
    Type("txtZoneHour(0)", "0");
    Type("txtZoneMinute(0)", "0");
    // The queued answer is Yes.
    prompt.Answers = {true};
    Find<QAction>(Main(), "mnuCalculate")->trigger();
    Settle();
    // Get asks once, for the current-day panel only.
    EXPECT_EQ(prompt.Messages, (std::vector<ShownMessage>{{question, MessageIcon::Question}}));
    ASSERT_NE(Result(), nullptr);
    // Yes keeps Varanasi's latitude for Mumbai.
    EXPECT_EQ(app->Session().Reading().Places[app::CurrentDayPanel].Entries.LatDegText, "25");
    // After Yes the place counts as entered by hand.
    EXPECT_EQ(Text(Main(), "lblPlace(1)"), "Entered by hand");

    // Coordinates edited after a choice are the user's own: nothing to ask.
    Click(Result(), "cmdBack");
    prompt.Messages.clear();
    Main()->SetPlaceChoice(
        0, atlas::PlaceChoice{"Varanasi", "Uttar Pradesh", "India", "IN", "Asia/Kolkata", 25.3167, 83.0104, false});
    // Editing the latitude minutes after the choice makes the coordinates the user's own.
    Find<QLineEdit>(Main(), "txtLatM(0)")->clear();
    Type("txtLatM(0)", "20");
    Find<QLineEdit>(Main(), "txtCity(0)")->clear();
    Type("txtCity(0)", "Sarnath");
    EXPECT_EQ(Text(Main(), "lblPlace(0)"), "Entered by hand");
    Click(Main(), "cmdNext");
    EXPECT_TRUE(prompt.Messages.empty());
    // Next moves on without asking.
    EXPECT_EQ(Main()->FrontPanel(), 1);
}

// Next checks the Personal Details panel before it shows the other one, and
// says which panel failed; the checks at Get are those of the whole window.
struct NextCase {
    const char* Name;
    // Changes one entry of the Greenwich birth.
    std::function<void(Desktop&)> spoil;
    // The only message expected, prefixed with the panel's name.
    ShownMessage message;
    // Object name of the widget expected to hold the focus.
    const char* focus;
};
// Gives each NextCase row its own Desktop fixture.
class NextCheck : public Desktop, public testing::WithParamInterface<NextCase> {};

TEST_P(NextCheck, StaysOnThePersonalDetails) {
    ASSERT_TRUE(app->Start());
    EnterGreenwichBirth();
    Main()->ShowPanel(0);
    GetParam().spoil(*this);
    // Made active so that QApplication::focusWidget reports the focus set after the message.
    QApplication::setActiveWindow(Main());
    Click(Main(), "cmdNext");
    EXPECT_EQ(prompt.Messages, std::vector<ShownMessage>{GetParam().message});
    // Next keeps the Personal Details panel in front when its check fails.
    EXPECT_EQ(Main()->FrontPanel(), 0);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), GetParam().focus);
}

// Month 1 with date 30 is 31 February; the zone hour must lie in 0 to 14 and the longitude in 0 to
// 180.
INSTANTIATE_TEST_SUITE_P(
    Entries, NextCheck,
    testing::Values(NextCase{"31_February",
                             [](Desktop& t) {
                                 t.Choose("cboMonth(0)", 1);
                                 t.Choose("cboDate(0)", 30);
                             },
                             {"Personal Details: Please Enter Correct Date Or Month!", MessageIcon::Information},
                             "cboDate(0)"},
                    NextCase{"latitude_missing",
                             [](Desktop& t) { Find<QLineEdit>(t.Main(), "txtLatD(0)")->clear(); },
                             {"Personal Details: Please Enter Degree of Latitude", MessageIcon::Error},
                             "txtLatD(0)"},
                    NextCase{"zone_hour_15",
                             [](Desktop& t) { Find<QLineEdit>(t.Main(), "txtZoneHour(0)")->setText("15"); },
                             {"Personal Details: Please Enter Hour of Time Zone From 0 To 14", MessageIcon::Error},
                             "txtZoneHour(0)"},
                    NextCase{"longitude_181",
                             [](Desktop& t) { Find<QLineEdit>(t.Main(), "txtLonD(0)")->setText("181"); },
                             {"Personal Details: Please Enter Degree of Longitude From 0 To 180", MessageIcon::Error},
                             "txtLonD(0)"}),
    testsupport::RowName{});

// The input window with the keyboard alone: Enter presses the focused button,
// and in a field the panel's own button; Alt+O opens a saved reading.
TEST_F(Desktop, EnterAndAltOByKeyboard) {
    ASSERT_TRUE(app->Start());
    EnterGreenwichBirth();
    Main()->ShowPanel(0);
    QApplication::setActiveWindow(Main());
    // A digit field, a list and the name field each send Return to the Next button.
    for (const char* field : {"txtLatD(0)", "cboHH(0)", "txtName"}) {
        // Shown again on each pass, because the Enter before it moved to panel 1.
        Main()->ShowPanel(0);
        Find(Main(), field)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        Settle();
        EXPECT_EQ(Main()->FrontPanel(), 1) << "Enter in " << field << " presses Next";
    }
    // Return reaches no digit filter, so no message appears.
    EXPECT_TRUE(prompt.Messages.empty()) << "Enter is no character for the digit fields";
    Find(Main(), "cmdBack")->setFocus();
    // Key_Enter on a focused button presses that button, not the panel's own.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    EXPECT_EQ(Main()->FrontPanel(), 0) << "the focused button, not the panel's";
    Main()->ShowPanel(1);
    Find(Main(), "chkDST(1)")->setFocus();
    // Return in the current-day check box presses Get.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    Settle();
    ASSERT_NE(Result(), nullptr) << "Enter on the Current Day Details panel gets the reading";

    Click(Result(), "cmdBack");
    QApplication::setActiveWindow(Main());
    // Queues one answer with no path for the file dialog that Alt+O opens.
    files.Paths.push_back(std::nullopt);
    QTest::keyClick(Main(), Qt::Key_O, Qt::AltModifier);
    Settle();
    // A single dialog was shown, proving that Alt+O runs the open action.
    ASSERT_EQ(files.Shown.size(), 1u) << "Alt+O opens, not only moves the focus";
    EXPECT_EQ(files.Shown[0].Title, "Select the source file");
}

// Ctrl+Q ends the program from each of its windows, dialogs included.
struct QuitCase {
    const char* Name;
    // Opens the window under test.
    std::function<void(Desktop&)> open;
    // Returns the window to press Ctrl+Q in.
    std::function<QWidget*(Desktop&)> window;  // null: a dialog that open runs modally
};
// Gives each QuitCase row its own Desktop fixture.
class QuitKey : public Desktop, public testing::WithParamInterface<QuitCase> {};

TEST_P(QuitKey, CtrlQQuits) {
    const QuitCase& c = GetParam();
    ASSERT_TRUE(app->Start());
    // Ctrl+Q is sent to the window after it is made active.
    const auto press = [](QWidget* window) {
        QApplication::setActiveWindow(window);
        QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
    };
    if (c.window) {
        c.open(*this);
        press(c.window(*this));
    } else {
        // For a dialog the press happens inside WithModal, while the dialog runs.
        WithModal(press, [&] { c.open(*this); });
    }
    Settle();
    // Ctrl+Q ends the program exactly once.
    EXPECT_EQ(exits, 1);
    // No question is asked before quitting.
    EXPECT_TRUE(prompt.Messages.empty());
}

// The input and result windows, the closing window, the About box and the picker.
INSTANTIATE_TEST_SUITE_P(
    Windows, QuitKey,
    testing::Values(QuitCase{"input_window", [](Desktop&) {}, [](Desktop& t) -> QWidget* { return t.Main(); }},
                    QuitCase{"result_window",
                             [](Desktop& t) {
                                 t.EnterGreenwichBirth();
                                 t.Click(t.Main(), "cmdRashi");
                             },
                             [](Desktop& t) -> QWidget* { return t.Result(); }},
                    QuitCase{"closing_window", [](Desktop& t) { t.app->ShowClosingWindow(); },
                             [](Desktop& t) -> QWidget* { return t.app->ClosingWindow(); }},
                    QuitCase{"about_window", [](Desktop& t) { t.app->ShowAbout(); }, nullptr},
                    QuitCase{"time_zone_picker", [](Desktop& t) { t.app->ShowTimeZonePicker(0); }, nullptr}),
    testsupport::RowName{});

// A larger window, maximised on a large screen say, keeps the entries at
// their own widths, in the middle.
TEST_F(Desktop, ALargerInputWindowKeepsItsFieldsAtTheirWidths) {
    ASSERT_TRUE(app->Start());
    // Settle lets the layout finish before the starting widths are read.
    Settle();
    const auto width = [this](const char* name) { return Find(Main(), name)->width(); };
    const int hour = width("cboHH(0)"), city = width("txtCity(0)"), zone = width("txtZoneHour(0)");
    Main()->resize(1600, 1000);
    Settle();
    // The three fields keep their widths after the resize.
    EXPECT_EQ(width("cboHH(0)"), hour);
    EXPECT_EQ(width("txtCity(0)"), city);
    EXPECT_EQ(width("txtZoneHour(0)"), zone);
    const QRect page = Find(Main(), "fraPage")->geometry();
    // The page's centre must lie within 1 px of half the central widget's width, allowing for
    // integer halving.
    EXPECT_NEAR(page.center().x(), Main()->centralWidget()->width() / 2, 1) << "in the middle";
}

// Only a name typed in is taken: Tab through the City leaves coordinates
// typed by hand as they are, and Tab leaves a list a shared name opened.
TEST_F(Desktop, TabThroughTheCityChangesNothingTypedBefore) {
    ASSERT_TRUE(app->Start());
    auto* city = Find<QLineEdit>(Main(), "txtCity(0)");
    Type("txtCity(0)", "Mumbai");
    // Tab in the open list takes Mumbai.
    QTest::keyClick(Suggestions(Main(), 0), Qt::Key_Tab);
    Settle();
    ASSERT_EQ(Main()->PlaceChoiceOf(0).value_or(atlas::PlaceChoice{}).Name, "Mumbai");
    Find<QLineEdit>(Main(), "txtLatD(0)")->clear();
    // A hand edit of the latitude after the choice.
    Type("txtLatD(0)", "18");
    city->setFocus();
    QTest::keyClick(city, Qt::Key_Tab);
    Settle();
    // Tab through the City keeps the hand-typed latitude.
    EXPECT_EQ(Find<QLineEdit>(Main(), "txtLatD(0)")->text(), "18");
    // The hand edit has already dropped the choice.
    EXPECT_FALSE(Main()->PlaceChoiceOf(0));

    city->clear();
    Type("txtCity(0)", "Portland");
    // Tab on a name several places share leaves the list open.
    QTest::keyClick(Suggestions(Main(), 0), Qt::Key_Tab);
    Settle();
    ASSERT_TRUE(Suggestions(Main(), 0)->isVisible());
    // Escape closes the list, so that the next Tab goes to the City itself.
    QTest::keyClick(Suggestions(Main(), 0), Qt::Key_Escape);
    Settle();
    city->setFocus();
    QTest::keyClick(city, Qt::Key_Tab);
    Settle();
    // Tab in the City does not reopen the list, and the focus moves on.
    EXPECT_FALSE(Suggestions(Main(), 0)->isVisible()) << "the second Tab leaves";
    EXPECT_NE(QApplication::focusWidget(), city);
}

}  // namespace
