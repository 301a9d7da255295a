// The desktop program driven as a user drives it: real windows, offscreen,
// QTest clicks and key presses; message boxes and file dialogs answered by
// the program's own service interfaces.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QSettings>
#include <QStackedWidget>
#include <QSysInfo>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/DetailsText.hpp"
#include "app/SavedReading.hpp"
#include "atlas/PlaceChoice.hpp"
#include "atlas/ZoneTime.hpp"
#include "fakes/FakeDesktopServices.hpp"
#include "fakes/FakePlatform.hpp"
#include "fakes/TypedBirth.hpp"
#include "online/UpdateQuestion.hpp"
#include "reading/RashiReading.hpp"
#include "support/RowName.hpp"
#include "support/RunInOwnProcess.hpp"
#include "ui/DesktopApp.hpp"
#include "ui/Look.hpp"
#include "ui/PlaceSearch.hpp"
#include "ui/QtPlatform.hpp"
#include "ui/ReadingHandover.hpp"
#include "ui/Text.hpp"
#include "ui/frmMain.hpp"
#include "ui/frmNagScreen.hpp"
#include "ui/frmNagScreen2.hpp"
#include "ui/frmResult.hpp"

namespace {

using app::MessageIcon;
using fakes::ShownMessage;

void Settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

template <class T = QWidget>
T* Find(QWidget* window, const QString& name, bool required = true) {
    T* found = window ? window->findChild<T*>(name) : nullptr;
    if (required) {
        EXPECT_NE(found, nullptr) << "no control " << name.toStdString();
    }
    return found;
}

QString WriteFile(const QTemporaryDir& dir, const char* name, const std::string& bytes) {
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(bytes));
    return dir.filePath(name);
}

QString Text(QWidget* window, const QString& name) {
    auto* label = Find<QLabel>(window, name);
    return label ? label->text() : QString();
}

class Desktop : public ::testing::Test, public fakes::DesktopFakes {
public:
    int exits = 0;
    std::unique_ptr<ui::DesktopApp> app;

    void SetUp() override {
        app = std::make_unique<ui::DesktopApp>(Services([this] { ++exits; }));
    }
    void TearDown() override {
        app.reset();
        Settle();
    }
    ui::frmMain* Main() { return app->MainWindow(); }
    ui::frmResult* Result() { return app->ResultWindow(); }

    void Click(QWidget* window, const QString& name) {
        auto* button = Find<QAbstractButton>(window, name);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible()) << name.toStdString() << " is not on screen";
        QTest::mouseClick(button, Qt::LeftButton);
        Settle();
    }
    void Type(const QString& name, const QString& text) {
        ASSERT_TRUE(uitest::TypeInto(Main(), name, text)) << "no field " << name.toStdString();
    }
    void Choose(const QString& name, int index) {
        ASSERT_TRUE(uitest::ChooseIn(Main(), name, index)) << "no list " << name.toStdString();
    }
    void Check(const QString& name) { QTest::mouseClick(Find<QAbstractButton>(Main(), name), Qt::LeftButton); }

    // A birth typed into the Personal Details panel, and the current day's
    // date and time chosen on the other; the current day's place is left as it is.
    void EnterBirth(const uitest::TypedBirth& b) {
        ASSERT_NE(Find(Main(), "cmdNext"), nullptr);
        uitest::EnterBirth(Main(), b);
        Settle();
    }
    void ChooseCurrentDay(int month, int day, int year, int hour) {
        uitest::ChooseCurrentDay(Main(), {month, day, year, hour});
    }

    // Born 12 April 1992 at midnight in Greenwich; today 22 February 2011 at
    // midnight, place and zone left empty.
    void EnterGreenwichBirth() {
        EnterBirth({"  Asha Rao ", 4, 12, 1992, 0, "0", "0", "0", "0", true, "51", "28"});
        ChooseCurrentDay(2, 22, 2011, 0);
        Find<QLineEdit>(Main(), "txtZoneHour(1)")->clear();
        Find<QLineEdit>(Main(), "txtZoneMinute(1)")->clear();
    }
};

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

// The present as the system clock gives it in four kinds of zone (regression
// values: the zone written as the picker writes it, negative East).
struct PresentCase {
    const char* Name;
    app::LocalMoment now;
    const char* hour;
    const char* minute;
    bool dst;
};
class CurrentDayPanel : public Desktop, public testing::WithParamInterface<PresentCase> {};

TEST_P(CurrentDayPanel, OpensOnThePresent) {
    const PresentCase& c = GetParam();
    clock.Local = c.now;
    ASSERT_TRUE(app->Start());
    const auto list = [this](const char* name) { return Find<QComboBox>(Main(), name)->currentText().toStdString(); };
    EXPECT_EQ(
        (std::array{list("cboYear(1)"), list("cboMonth(1)"), list("cboDate(1)"), list("cboHH(1)"), list("cboMM(1)")}),
        (std::array<std::string, 5>{std::to_string(c.now.Year), std::string(app::MonthNames[c.now.Month - 1]),
                                    std::to_string(c.now.Day), std::to_string(c.now.Hour),
                                    std::to_string(c.now.Minute)}));
    EXPECT_EQ(Find<QLineEdit>(Main(), "txtZoneHour(1)")->text(), c.hour);
    EXPECT_EQ(Find<QLineEdit>(Main(), "txtZoneMinute(1)")->text(), c.minute);
    EXPECT_EQ(Find<QCheckBox>(Main(), "chkDST(1)")->isChecked(), c.dst);
    // The birth panel keeps its start values; the current day's labels say what they hold.
    EXPECT_EQ(Find<QComboBox>(Main(), "cboYear(0)")->currentText(), "1901");
    EXPECT_TRUE(Find<QLineEdit>(Main(), "txtZoneHour(0)")->text().isEmpty());
    QStringList captions;
    for (auto* label : Find(Main(), "fraMain(1)")->findChildren<QLabel*>("caption")) captions << label->text();
    EXPECT_TRUE(captions.contains("Current Date") && captions.contains("Current Time"))
        << captions.join(", ").toStdString();
    EXPECT_FALSE(captions.contains("Date of Birth"));
}

INSTANTIATE_TEST_SUITE_P(
    Zones, CurrentDayPanel,
    testing::Values(PresentCase{"India", {2026, 12, 12, 10, 7, 330, false}, "-5", "-30", false},
                    PresentCase{"Berlin_in_summer", {2026, 7, 1, 23, 59, 60, true}, "-1", "0", true},
                    PresentCase{"New_York", {2026, 1, 31, 0, 0, -300, false}, "5", "0", false},
                    PresentCase{"Newfoundland", {2026, 1, 31, 0, 0, -210, false}, "3", "30", false}),
    testsupport::RowName{});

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

TEST_F(Desktop, WholeReadingFromTypedEntries) {
    ASSERT_TRUE(app->Start());
    EnterGreenwichBirth();
    Click(Main(), "cmdRashi");
    ASSERT_TRUE(prompt.Messages.empty()) << prompt.Messages[0].Text;
    ASSERT_NE(Result(), nullptr);
    EXPECT_TRUE(Result()->isVisible());
    EXPECT_FALSE(Main()->isVisible());
    EXPECT_EQ(Result()->windowTitle(), "DE Zazo Raza v1.20");

    EXPECT_EQ(Find<QTabWidget>(Result(), "TS")->currentIndex(), 2);
    EXPECT_EQ(Find<QTabWidget>(Result(), "TSRashi")->currentIndex(), 0);
    EXPECT_EQ(Text(Result(), "lblSadeSati(2)"), "You are not passing though Sade Sati.");
    EXPECT_EQ(Text(Result(), "lblSadeSati(3)"), "Your Saturn is in Virgo Sign.");
    EXPECT_EQ(Text(Result(), "lblLabels(0)"), "Sade Sati Interpretation");
    EXPECT_EQ(Text(Result(), "lblLabels(1)"), "Remedies for Sade Sati");
    EXPECT_EQ(Text(Result(), "lblSadeSati(0)"), QString::fromLatin1(reading::InterpretationTexts[3].data()));
    EXPECT_EQ(Text(Result(), "lblSadeSati(1)"), QString::fromLatin1(reading::Remedies.data()).replace("\r\n", "\n"));
    EXPECT_EQ(Text(Result(), "lblVedicName"), "Kataka");
    EXPECT_EQ(Text(Result(), "lblResult(0)"), "Moon");
    EXPECT_EQ(Text(Result(), "lblResult(1)"), "Cancer");
    EXPECT_EQ(Text(Result(), "lblResult(25)"), "Night");
    EXPECT_FALSE(Find<QLabel>(Result(), "picRashi")->pixmap().isNull());
    EXPECT_EQ(Find<QLabel>(Result(), "picRashi")->pixmap().size(), QSize(200, 200));
    EXPECT_EQ(Find(Result(), "lblHeading(8)")->toolTip(),
              "This classifies the sign based on caste into Brahmana (the seeker and teacher of knowledge), Kshatriya "
              "(warriors, rulers), Vaisya (the industrialists, wealth creators) and the Sudras (the workers).");

    EXPECT_EQ(Text(Result(), "lblCaption(0)"), "Asha Rao");
    EXPECT_EQ(Text(Result(), "lblCaption(1)"), "April 12, 1992");
    EXPECT_EQ(Text(Result(), "lblCaption(2)"), "0 HH 0 MM");
    EXPECT_EQ(Text(Result(), "lblCaption(3)"), "0 Hour 0 Minute");
    EXPECT_EQ(Text(Result(), "lblCaption(4)"), "0 Degree 0 Minute West");
    EXPECT_EQ(Text(Result(), "lblCaption(5)"), "51 Degree 28 Minute North");
    EXPECT_EQ(Text(Result(), "lblLabel(6)"), "Current Date");
    EXPECT_EQ(Text(Result(), "lblCaption(6)"), "February 22, 2011");
    // The current day's empty place and zone show the birth ones that stood for them.
    EXPECT_EQ(Text(Result(), "lblCaption(8)"), "0 Hour 0 Minute");
    EXPECT_EQ(Text(Result(), "lblCaption(9)"), "0 Degree 0 Minute West");
    EXPECT_EQ(Text(Result(), "lblCaption(10)"), "51 Degree 28 Minute North");
    // The key facts beside the verdict.
    EXPECT_TRUE(Text(Result(), "lblKeyFacts").startsWith("Moon sign: Kataka (Cancer)     Saturn now: Kanya (Virgo)"))
        << Text(Result(), "lblKeyFacts").toStdString();
    EXPECT_EQ(Find(Result(), "fraDisagreement", false), nullptr);
    EXPECT_EQ(app->Session().BirthDetails.Name, "Asha Rao");
}

TEST_F(Desktop, MenuCalculateDoesWhatTheButtonDoes) {
    ASSERT_TRUE(app->Start());
    EnterGreenwichBirth();
    Find<QAction>(Main(), "mnuCalculate")->trigger();
    Settle();
    ASSERT_NE(Result(), nullptr);
    EXPECT_EQ(Text(Result(), "lblVedicName"), "Kataka");
}

// Each check spoils one entry of a birth that passes every check (worked
// examples of the messages and their focus; the ranges are regression values).
struct FailedCheckCase {
    const char* Name;
    std::function<void(Desktop&)> spoil;
    ShownMessage message;
    const char* focus;
    int panel = 0;  // the panel brought to the front
};
class FailedCheck : public Desktop, public testing::WithParamInterface<FailedCheckCase> {};

TEST_P(FailedCheck, ShowsItsMessageAndFocus) {
    const FailedCheckCase& c = GetParam();
    ASSERT_TRUE(app->Start());
    EnterGreenwichBirth();
    c.spoil(*this);
    QApplication::setActiveWindow(Main());
    Click(Main(), "cmdRashi");
    EXPECT_EQ(prompt.Messages, std::vector<ShownMessage>{c.message});
    EXPECT_EQ(Result(), nullptr);
    EXPECT_TRUE(Main()->isVisible());
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->objectName().toStdString(), c.focus);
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
                                        t.Choose("cboMonth(0)", 1);
                                        t.Choose("cboDate(0)", 28);
                                        t.Choose("cboYear(0)", 98);
                                    },
                                    {"Please Enter Correct Date Or Month!", MessageIcon::Information},
                                    "cboDate(0)"},
                    FailedCheckCase{"31_April_today",
                                    [](Desktop& t) {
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

TEST_F(Desktop, DigitFieldsTakeDigitsAndBackspaceOnly) {
    ASSERT_TRUE(app->Start());
    auto* lat = Find<QLineEdit>(Main(), "txtLatD(0)");
    lat->setFocus();
    QTest::keyClicks(lat, "12");
    EXPECT_EQ(lat->text(), "12");
    EXPECT_TRUE(prompt.Messages.empty());
    for (char refused : {'-', '.', 'a', ' '}) {
        QTest::keyClick(lat, refused);
        EXPECT_EQ(lat->text(), "12") << refused;
    }
    QTest::keyClick(lat, Qt::Key_Return);
    QApplication::clipboard()->setText("99");
    QTest::keyClick(lat, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(lat->text(), "12") << "Ctrl+V pastes nothing";
    EXPECT_EQ(prompt.Messages.size(), 6u);
    for (const auto& m : prompt.Messages) EXPECT_EQ(m, (ShownMessage{"Only Numbers Are Accepted", MessageIcon::Error}));
    QTest::keyClick(lat, Qt::Key_Backspace);
    EXPECT_EQ(lat->text(), "1");
    // The name and place fields have no filter.
    Type("txtCity(0)", "St. Louis-2");
    EXPECT_EQ(Find<QLineEdit>(Main(), "txtCity(0)")->text(), "St. Louis-2");
    EXPECT_EQ(prompt.Messages.size(), 6u);
}

TEST_F(Desktop, SwitchingPanelsKeepsEveryEntry) {
    ASSERT_TRUE(app->Start());
    Type("txtName", "Ravi");
    Type("txtLatD(0)", "12");
    Click(Main(), "cmdNext");
    EXPECT_EQ(Main()->FrontPanel(), 1);
    Type("txtLatD(1)", "34");
    Choose("cboHH(1)", 5);
    Click(Main(), "cmdBack");
    EXPECT_EQ(Main()->FrontPanel(), 0);
    Click(Main(), "cmdNext");
    EXPECT_EQ(Find<QLineEdit>(Main(), "txtName")->text(), "Ravi");
    EXPECT_EQ(Find<QLineEdit>(Main(), "txtLatD(0)")->text(), "12");
    EXPECT_EQ(Find<QLineEdit>(Main(), "txtLatD(1)")->text(), "34");
    EXPECT_EQ(Find<QComboBox>(Main(), "cboHH(1)")->currentText(), "5");
}

// Runs action while a modal window is open. A window the action left open
// is closed, and the test fails, rather than waiting for ever.
void WithModal(const std::function<void(QWidget*)>& action, const std::function<void()>& open) {
    QTimer::singleShot(0, [action] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        action(modal);
        QTimer::singleShot(0, [modal] {
            if (QApplication::activeModalWidget() == modal) {
                ADD_FAILURE() << "the modal window stayed open";
                modal->close();
            }
        });
    });
    open();
    Settle();
}

TEST_F(Desktop, TimeZonePickerWritesOnlyItsOwnGroup) {
    ASSERT_TRUE(app->Start());
    Type("txtZoneHour(0)", "7");
    Type("txtZoneMinute(0)", "0");
    Click(Main(), "cmdNext");
    for (int opening = 0; opening < 2; ++opening) {
        WithModal(
            [](QWidget* picker) {
                EXPECT_EQ(picker->objectName(), "frmTimeZone");
                EXPECT_EQ(picker->windowTitle(), "DE Zazo Raza v1.20");
                auto* list = picker->findChild<QListWidget*>("lstTimeZone");
                ASSERT_NE(list, nullptr);
                EXPECT_EQ(list->count(), 71);
                EXPECT_EQ(list->currentRow(), -1);
                list->setCurrentRow(34);
                list->scrollToItem(list->item(34));
                EXPECT_EQ(list->item(34)->text(), "Indian Time, IST, +5.3");
                const QPoint at = list->visualItemRect(list->item(34)).center();
                QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
                QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
                QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
            },
            [this] { QTest::mouseClick(Find(Main(), "lblTZHelp(1)"), Qt::LeftButton); });
    }
    EXPECT_EQ(app->ZoneGroupIndex, 1);
    EXPECT_EQ(Find<QLineEdit>(Main(), "txtZoneHour(1)")->text(), "-5");
    EXPECT_EQ(Find<QLineEdit>(Main(), "txtZoneMinute(1)")->text(), "-30");
    EXPECT_EQ(Find<QLineEdit>(Main(), "txtZoneHour(0)")->text(), "7");
    EXPECT_EQ(Find<QLineEdit>(Main(), "txtZoneMinute(0)")->text(), "0");
    EXPECT_TRUE(prompt.Messages.empty()) << "the picker's minus passes no key filter";

    // Quit after a single click changes nothing.
    WithModal(
        [](QWidget* picker) {
            picker->findChild<QListWidget*>("lstTimeZone")->setCurrentRow(50);
            QTest::mouseClick(picker->findChild<QPushButton*>("cmdQuit"), Qt::LeftButton);
        },
        [this] { app->ShowTimeZonePicker(1); });
    EXPECT_EQ(Find<QLineEdit>(Main(), "txtZoneHour(1)")->text(), "-5");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(Desktop, SaveAndOpenRoundTripThroughRealFiles) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(app->Start());
    EnterGreenwichBirth();
    Click(Main(), "cmdRashi");
    const std::string path = dir.filePath("asha.vss").toStdString();
    files.Paths.push_back(path);
    Click(Result(), "cmdSave");
    ASSERT_EQ(files.Shown.size(), 1u);
    EXPECT_EQ(files.Shown[0].Title, "Save Your Vedic Sade Sati Details");
    EXPECT_EQ(files.Shown[0].DefaultExtension, "vss");
    QFile saved(QString::fromStdString(path));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const std::string bytes = saved.readAll().toStdString();
    EXPECT_TRUE(bytes.starts_with(app::SavedReadingContent("Kataka")));
    EXPECT_NE(bytes.find("\r\nname=Asha Rao\r\n"), std::string::npos);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file left";

    // Cancelling changes nothing and says nothing.
    Find<QAction>(Result(), "mnuSave")->trigger();
    EXPECT_TRUE(prompt.Messages.empty());

    // Back to the input window, then open the file. Saturn is told for the
    // clock's moment: 22 February 2011.
    Click(Result(), "cmdBack");
    EXPECT_EQ(Result(), nullptr);
    EXPECT_TRUE(Main()->isVisible());
    EXPECT_EQ(Main()->FrontPanel(), 0);
    files.Paths.push_back(path);
    Click(Main(), "cmdOpen");
    EXPECT_EQ(files.Shown.back().Title, "Select the source file");
    ASSERT_NE(Result(), nullptr);
    EXPECT_EQ(Main(), nullptr) << "opening closes the input window";
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(Text(Result(), "lblVedicName"), "Kataka");
    EXPECT_EQ(Text(Result(), "lblSadeSati(3)"), "Your Saturn is in Virgo Sign.");
    // The file restores the person: the birth as saved, the current day at
    // the clock's moment.
    EXPECT_EQ(Text(Result(), "lblCaption(0)"), "Asha Rao");
    EXPECT_EQ(Text(Result(), "lblCaption(1)"), "April 12, 1992");
    EXPECT_EQ(Text(Result(), "lblCaption(6)"), "February 22, 2011");
    EXPECT_EQ(Find(Result(), "lblNoDetails", false), nullptr);

    // Back To Main creates the input window again, holding that person.
    Click(Result(), "cmdBack");
    ASSERT_NE(Main(), nullptr);
    EXPECT_EQ(Find<QLineEdit>(Main(), "txtName")->text(), "Asha Rao");
    EXPECT_EQ(Find<QLineEdit>(Main(), "txtLatD(0)")->text(), "51");
    EXPECT_TRUE(Find<QRadioButton>(Main(), "optLong(1)")->isChecked());
    EXPECT_EQ(Find<QComboBox>(Main(), "cboYear(0)")->currentText(), "1992");
}

TEST_F(Desktop, ASavedReadingKeepsTheChosenPlace) {
    QTemporaryDir dir;
    ASSERT_TRUE(app->Start());
    EnterGreenwichBirth();
    Main()->ShowPanel(0);
    Main()->SetPlaceChoice(
        0, atlas::PlaceChoice{"Chennai", "Tamil Nadu", "India", "IN", "Asia/Kolkata", 13.0878, 80.2785, false});
    Click(Main(), "cmdNext");
    Click(Main(), "cmdRashi");
    const std::string path = dir.filePath("chennai.vss").toStdString();
    files.Paths.push_back(path);
    Click(Result(), "cmdSave");
    Click(Result(), "cmdBack");
    files.Paths.push_back(path);
    Click(Main(), "cmdOpen");
    ASSERT_NE(Result(), nullptr);
    Click(Result(), "cmdBack");
    ASSERT_NE(Main(), nullptr);
    const auto place = Main()->PlaceChoiceOf(0);
    ASSERT_TRUE(place.has_value());
    EXPECT_EQ(place->ZoneId, "Asia/Kolkata");
    EXPECT_EQ(Find<QLineEdit>(Main(), "txtCity(0)")->text(), "Chennai");
    // The current day's place was left empty: the birth place stood for it, as restored.
    ASSERT_TRUE(Main()->PlaceChoiceOf(1).has_value());
    EXPECT_EQ(Main()->PlaceChoiceOf(1)->ZoneId, "Asia/Kolkata");
}

// Madrid lies West of Greenwich on Central European Time (+1:00). Chosen from
// the atlas, from the picker, and as the system's zone for today, the zones
// are taken on their own side of Greenwich: born at noon, 11:00 UT. A zone
// typed by hand takes the longitude's side whatever its sign: "1" "0" at an
// East place is +1:00 too (it would be 13:00 UT read as the picker's sign).
TEST_F(Desktop, AZoneTheProgramWroteKeepsItsSideOfGreenwich) {
    clock.Local = {2025, 3, 31, 12, 0, 60, false};
    ASSERT_TRUE(app->Start());
    Type("txtName", "Lucia");
    Choose("cboMonth(0)", 2);
    Choose("cboDate(0)", 17);
    Choose("cboYear(0)", 1985 - 1901);
    Choose("cboHH(0)", 12);
    Main()->SetPlaceChoice(
        0, atlas::PlaceChoice{"Madrid", "Madrid", "Spain", "ES", "Europe/Madrid", 40.4165, -3.70256, false});
    EXPECT_EQ(Find<QLineEdit>(Main(), "txtZoneHour(0)")->text(), "-1");
    EXPECT_TRUE(Find<QRadioButton>(Main(), "optLong(1)")->isChecked()) << "West";
    EXPECT_FALSE(Text(Main(), "lblPlace(0)").contains("cannot")) << Text(Main(), "lblPlace(0)").toStdString();
    Click(Main(), "cmdNext");
    Click(Main(), "cmdRashi");
    ASSERT_NE(Result(), nullptr);
    // JD 2446143.0 is 18 March 1985 at 12:00 UT.
    EXPECT_NEAR(app->Session().BirthJd.value_or(0), 2446143.0 - 1.0 / 24, 1e-9);
    EXPECT_EQ(app->Session().CurrentZoneMinutes, -60) << "the system's zone, East of Greenwich";

    Click(Result(), "cmdBack");
    Main()->ShowPanel(0);
    Main()->SetZoneTexts(0, "-1", "0");  // as the picker writes Central European Time
    EXPECT_EQ(Text(Main(), "lblPlace(0)"), "Entered by hand");
    Click(Main(), "cmdNext");
    Click(Main(), "cmdRashi");
    EXPECT_NEAR(app->Session().BirthJd.value_or(0), 2446143.0 - 1.0 / 24, 1e-9);

    Click(Result(), "cmdBack");
    Main()->ShowPanel(0);
    Check("optLong(0)");  // East
    Find<QLineEdit>(Main(), "txtZoneHour(0)")->clear();
    Type("txtZoneHour(0)", "1");
    Click(Main(), "cmdNext");
    Click(Main(), "cmdRashi");
    EXPECT_NEAR(app->Session().BirthJd.value_or(0), 2446143.0 - 1.0 / 24, 1e-9);
}

TEST_F(Desktop, TimelineDatesOnTheChosenPlacesClocks) {
    // The current day in New York on 1 July 2026: its dates are on New York's
    // clocks, daylight saving included, in summer and in winter alike.
    ASSERT_TRUE(app->Start());
    EnterGreenwichBirth();
    Choose("cboMonth(1)", 6);
    Choose("cboDate(1)", 0);
    Choose("cboYear(1)", 2026 - 1901);
    Main()->SetPlaceChoice(1, atlas::PlaceChoice{"New York City", "New York", "United States", "US", "America/New_York",
                                                 40.7143, -74.006, false});
    Click(Main(), "cmdRashi");
    ASSERT_NE(Result(), nullptr);
    EXPECT_TRUE(Text(Result(), "lblTimelineNote").contains("on the clocks of America/New_York"));
    // The first row, the Ashtama Dhaiya at birth, starts as New York's clocks showed it.
    auto* table = Find<QTableWidget>(Result(), "tblTimeline");
    const reading::Timeline timeline = app->Session().Timeline();
    const double start = timeline.Dhaiya.front().Start;
    EXPECT_EQ(table->item(0, 3)->text().toStdString(),
              atlas::CivilTimeText("America/New_York", start).value_or("").substr(0, 16));
    // The sentence above the table dates on the same clocks: the next Sade
    // Sati (Saturn into Mithuna, 2032) begins on New York's date.
    const auto next = std::find_if(timeline.Periods.begin(), timeline.Periods.end(),
                                   [&](const auto& p) { return p.Start > app->Session().CurrentJd; });
    ASSERT_NE(next, timeline.Periods.end());
    const std::string day = atlas::CivilTimeText("America/New_York", next->Start).value_or("").substr(0, 10);
    EXPECT_TRUE(Text(Result(), "lblTimelinePosition").endsWith(QString::fromStdString("begins on " + day + ".")))
        << Text(Result(), "lblTimelinePosition").toStdString();
}

TEST_F(Desktop, AOneLineFileSaysItHoldsNoBirthDetails) {
    QTemporaryDir dir;
    const QString path = WriteFile(dir, "old.vss", app::SavedReadingContent("Simha"));
    ASSERT_TRUE(app->Start());
    Type("txtName", "Someone Else");
    files.Paths.push_back(path.toStdString());
    Click(Main(), "cmdOpen");
    ASSERT_NE(Result(), nullptr);
    EXPECT_EQ(Text(Result(), "lblNoDetails"), "This saved reading holds no birth details.");
    EXPECT_EQ(Text(Result(), "lblCaption(0)"), "") << "never another person's name";
    EXPECT_EQ(Text(Result(), "lblCaption(1)"), "");
}

// A saved reading whose name, place and zone hold HTML, as anyone can write
// one: every label shows the text as it is (a label left to guess draws it
// large and red, and loads the image it names), in the result window and in
// the input window the file's person goes back to. Every label of both
// windows is plain text, whatever it holds.
TEST_F(Desktop, TextFromASavedFileIsShownAsItIs) {
    const std::string html = "<h1 style=\"color:red\">Big</h1><img src=\"file:///nonexistent/picture.png\">";
    const QString shown = QString::fromStdString(html);
    app::PanelEntries birth, now;
    birth.MonthIndex = 3;
    birth.DayText = "12";
    birth.YearText = "1992";
    now.MonthIndex = 1;
    now.DayText = "22";
    now.YearText = "2011";
    for (app::PanelEntries* p : {&birth, &now}) {
        p->HourText = p->MinuteText = p->ZoneHourText = p->ZoneMinuteText = p->LonDegText = p->LonMinText = "0";
        p->LatDegText = "51";
        p->LatMinText = "28";
        p->CityText = p->StateText = p->CountryText = html;
        p->PlaceText = atlas::PlaceChoice{html, html, html, "IN", "Zone/" + html, 51.4667, 0, false}.ToText();
    }
    app::SavedDetails details;
    details.Name = "Asha " + html;
    details.Panels = {birth, now};
    QTemporaryDir dir;
    const QString path = WriteFile(dir, "html.vss", app::SavedReadingContent("Kataka", details));

    const auto labelsHolding = [&](QWidget* window) {
        int count = 0;
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            if (label->text().isEmpty()) continue;
            EXPECT_EQ(label->textFormat(), Qt::PlainText)
                << label->objectName().toStdString() << ": " << label->text().toStdString();
            if (label->text().contains(shown)) ++count;
        }
        return count;
    };
    ASSERT_TRUE(app->Start());
    files.Paths.push_back(path.toStdString());
    Click(Main(), "cmdOpen");
    ASSERT_NE(Result(), nullptr);
    EXPECT_TRUE(app->Session().HasDetails) << app->Session().DetailsNote;
    EXPECT_EQ(Text(Result(), "lblCaption(0)"), QStringLiteral("Asha ") + shown);
    EXPECT_TRUE(Text(Result(), "lblTimelineNote").contains(QStringLiteral("on the clocks of Zone/") + shown))
        << Text(Result(), "lblTimelineNote").toStdString();
    EXPECT_GE(labelsHolding(Result()), 2) << "the name and the zone at least";

    Click(Result(), "cmdBack");
    ASSERT_NE(Main(), nullptr);
    for (const char* line : {"lblPlace(0)", "lblPlace(1)"})
        EXPECT_EQ(Text(Main(), line),
                  QStringLiteral("Zone/") + shown + QStringLiteral(" is not in this computer's time zone database"));
    EXPECT_EQ(labelsHolding(Main()), 2);
}

TEST_F(Desktop, DisagreementOffersThePreciseEphemeris) {
    // Born in Mumbai on 18 March 1985; read on 31 March 2025 at noon, when
    // the classic theory still has Saturn in Kumbha.
    ASSERT_TRUE(app->Start());
    EnterBirth({"M", 3, 18, 1985, 12, "5", "30", "72", "50", false, "18", "58"});
    ChooseCurrentDay(3, 31, 2025, 12);
    Click(Main(), "cmdRashi");
    ASSERT_NE(Result(), nullptr);
    EXPECT_EQ(Text(Result(), "lblSadeSati(2)"), "You are passing though Sade Sati.");
    EXPECT_TRUE(Text(Result(), "lblDisagreement")
                    .endsWith("By the Swiss Ephemeris the verdict would be: You are not "
                              "passing though Sade Sati."));
    EXPECT_TRUE(Text(Result(), "lblTimelinePosition").startsWith("By the Swiss Ephemeris: You are not in Sade Sati"));
    Click(Result(), "cmdUsePrecise");
    Settle();
    ASSERT_NE(Result(), nullptr);
    EXPECT_EQ(app->Session().Settings.Ephemeris, engine::Ephemeris::Precise);
    EXPECT_EQ(settings.ReadText("Settings", "Ephemeris"), "Precise");
    EXPECT_TRUE(Find<QAction>(Main(), "mnuPrecise")->isChecked());
    EXPECT_EQ(Text(Result(), "lblSadeSati(2)"), "You are not passing though Sade Sati.");
    EXPECT_EQ(Find(Result(), "fraDisagreement", false), nullptr);
    EXPECT_TRUE(
        Text(Result(), "lblKeyFacts").contains("By the Swiss Ephemeris: the next Sade Sati begins on 2046-12-08."));
}

// The text a PDF reader finds in a file, lines joined.
QString PdfText(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(30000));
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

TEST_F(Desktop, SaveAsPdfWritesTheReportOfTheReadingShown) {
    QTemporaryDir dir;
    ASSERT_TRUE(app->Start());
    EnterGreenwichBirth();
    Click(Main(), "cmdRashi");
    const QString path = dir.filePath("Asha Rao.pdf");
    files.Paths.push_back(path.toStdString());
    Find<QAction>(Result(), "mnuSavePdf")->trigger();
    ASSERT_EQ(files.Shown.size(), 1u);
    EXPECT_EQ(files.Shown[0].Title, "Save As PDF");
    EXPECT_EQ(files.Shown[0].DefaultExtension, "pdf");
    EXPECT_TRUE(prompt.Messages.empty());
    const QString text = PdfText(path);
    for (const char* expected :
         {"Sade Sati reading for Asha Rao", "Date of Birth April 12, 1992", "Date February 22, 2011",
          "Your Saturn is in Virgo Sign.", "Kataka", "Made on 2026-12-12"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\nin: " << text.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file left";

    // A folder that is not there: the message, and nothing written.
    files.Paths.push_back(dir.filePath("gone/report.pdf").toStdString());
    Find<QAction>(Result(), "mnuSavePdf")->trigger();
    EXPECT_EQ(prompt.Messages, (std::vector<ShownMessage>{{"The Report Could Not Be Saved.", MessageIcon::Error}}));
    // Cancelling says nothing.
    Find<QAction>(Result(), "mnuSavePdf")->trigger();
    EXPECT_EQ(prompt.Messages.size(), 1u);
}

// The report dates the timeline as the Timeline tab does: on the clocks of
// the current day's place from the atlas.
TEST_F(Desktop, TheReportDatesOnThePlacesClocksLikeTheTab) {
    QTemporaryDir dir;
    ASSERT_TRUE(app->Start());
    EnterGreenwichBirth();
    Main()->SetPlaceChoice(1, atlas::PlaceChoice{"New York City", "New York", "United States", "US", "America/New_York",
                                                 40.7143, -74.006, false});
    Click(Main(), "cmdRashi");
    ASSERT_NE(Result(), nullptr);
    const QString path = dir.filePath("ny.pdf");
    files.Paths.push_back(path.toStdString());
    Find<QAction>(Result(), "mnuSavePdf")->trigger();
    const QString text = PdfText(path);
    EXPECT_TRUE(text.contains("on the clocks of America/New_York.")) << text.toStdString();
    const std::string first = ui::S(Find<QTableWidget>(Result(), "tblTimeline")->item(0, 3)->text());
    EXPECT_TRUE(text.contains(QString::fromStdString(first))) << first << " in: " << text.toStdString();
}

TEST_F(Desktop, PrintGoesThroughThePrintDialog) {
    QTemporaryDir dir;
    ASSERT_TRUE(app->Start());
    EnterGreenwichBirth();
    Click(Main(), "cmdRashi");
    // The dialog's own "print to file" choice stands in for a printer.
    const QString path = dir.filePath("printed.pdf");
    WithModal(
        [&path](QWidget* dialog) {
            auto* print = qobject_cast<QPrintDialog*>(dialog);
            ASSERT_NE(print, nullptr) << "not the print dialog";
            print->printer()->setOutputFormat(QPrinter::PdfFormat);
            print->printer()->setOutputFileName(path);
            if (auto* file = dialog->findChild<QLineEdit*>("filename")) file->setText(path);
            print->accept();
        },
        [this] { Find<QAction>(Result(), "mnuPrint")->trigger(); });
    EXPECT_TRUE(prompt.Messages.empty());
    EXPECT_TRUE(PdfText(path).contains(QLatin1String("Sade Sati reading for Asha Rao")));

    // Cancelling prints nothing.
    QFile::remove(path);
    WithModal([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->reject(); },
              [this] { Find<QAction>(Result(), "mnuPrint")->trigger(); });
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(Desktop, AReadingOpenedFromAFileTellsTodaysStatus) {
    QTemporaryDir dir;
    const QString path = WriteFile(dir, "simha.vss", app::SavedReadingContent("Simha"));
    ASSERT_TRUE(app->Start());
    files.Paths.push_back(path.toStdString());
    Click(Main(), "cmdOpen");
    ASSERT_NE(Result(), nullptr);
    // Saturn in Kanya on 22 February 2011 is the second sign from Simha.
    EXPECT_EQ(Text(Result(), "lblSadeSati(2)"), "You are passing though Sade Sati.");
    EXPECT_EQ(Text(Result(), "lblSadeSati(3)"), "Your Saturn is in Virgo Sign.");
    EXPECT_EQ(Text(Result(), "lblResult(1)"), "Leo");
}

TEST_F(Desktop, BadFilesChangeNothing) {
    QTemporaryDir dir;
    const auto write = [&](const char* name, const std::string& bytes) {
        return WriteFile(dir, name, bytes).toStdString();
    };
    ASSERT_TRUE(app->Start());
    EnterGreenwichBirth();
    Click(Main(), "cmdRashi");
    Click(Result(), "cmdBack");
    const auto reading = app->Session().RashiReading;
    for (const std::string& path : {write("empty.vss", {}), write("plain.vss", "Kataka\r\n"),
                                    write("upper.VSS", app::SavedReadingContent("Mesha")),
                                    dir.filePath("missing.vss").toStdString(), dir.path().toStdString() + "/x.vss"}) {
        files.Paths.push_back(path);
        Click(Main(), "cmdOpen");
        EXPECT_EQ(prompt.Messages, (std::vector<ShownMessage>{{"Please Check The File.", MessageIcon::Error}})) << path;
        EXPECT_EQ(Result(), nullptr) << path;
        ASSERT_NE(Main(), nullptr) << path;
        EXPECT_EQ(app->Session().RashiReading, reading) << path;
        EXPECT_EQ(app->Session().MoonSign, "Kataka") << path;
        prompt.Messages.clear();
    }
    Click(Main(), "cmdOpen");  // cancelled
    EXPECT_TRUE(prompt.Messages.empty());
}

// A pipe without a writer (first: a program that waited on it would stop
// here), a link to an endless device and a file far larger than a reading:
// "Please Check The File." at once.
TEST_F(Desktop, SpecialFilesAreRefusedAtOnce) {
    QTemporaryDir dir;
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe.vss")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", dir.filePath("zero.vss")));
    WriteFile(dir, "large.vss", app::SavedReadingContent("Mesha") + std::string(2 << 20, '\n'));
    ASSERT_TRUE(app->Start());
    for (const char* name : {"pipe.vss", "zero.vss", "large.vss"}) {
        files.Paths.push_back(dir.filePath(name).toStdString());
        Click(Main(), "cmdOpen");
        EXPECT_EQ(prompt.Messages, (std::vector<ShownMessage>{{"Please Check The File.", MessageIcon::Error}})) << name;
        EXPECT_EQ(Result(), nullptr) << name;
        prompt.Messages.clear();
    }
}

TEST_F(Desktop, ReadOnlyFileIsNotOverwritten) {
    QTemporaryDir dir;
    const QString path = WriteFile(dir, "kept.vss", "old");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    ASSERT_TRUE(app->Start());
    EnterGreenwichBirth();
    Click(Main(), "cmdRashi");
    files.Paths.push_back(path.toStdString());
    Click(Result(), "cmdSave");
    EXPECT_EQ(prompt.Messages, (std::vector<ShownMessage>{{"The Reading Could Not Be Saved.", MessageIcon::Error}}));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "old");
}

TEST_F(Desktop, FailedSaveSaysSoAndLeavesNothingBehind) {
    QTemporaryDir dir;
    ASSERT_TRUE(app->Start());
    EnterGreenwichBirth();
    Click(Main(), "cmdRashi");
    QDir(dir.path()).mkpath("taken.vss/inside");
    for (const QString& target : {dir.filePath("missing/x.vss"), dir.filePath("taken.vss")}) {
        files.Paths.push_back(target.toStdString());
        Click(Result(), "cmdSave");
        EXPECT_EQ(prompt.Messages,
                  (std::vector<ShownMessage>{{"The Reading Could Not Be Saved.", MessageIcon::Error}}));
        prompt.Messages.clear();
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"taken.vss"});
}

TEST_F(Desktop, ResultWindowNavigation) {
    ASSERT_TRUE(app->Start());
    EnterGreenwichBirth();
    Click(Main(), "cmdRashi");
    auto* tabs = Find<QTabWidget>(Result(), "TS");
    auto* inner = Find<QTabWidget>(Result(), "TSRashi");
    tabs->setCurrentIndex(3);
    Settle();
    EXPECT_EQ(Find(Result(), "cmdBackRashi(0)", false), nullptr);
    EXPECT_EQ(Find(Result(), "cmdNextRashi(8)", false), nullptr);
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(inner->currentIndex(), k);
        Click(Result(), QStringLiteral("cmdNextRashi(%1)").arg(k));
    }
    EXPECT_EQ(inner->currentIndex(), 8);
    EXPECT_EQ(inner->tabText(8), "About Software");
    Click(Result(), "cmdBackRashi(8)");
    EXPECT_EQ(inner->currentIndex(), 7);
    inner->setCurrentIndex(1);
    Click(Result(), "cmdBackRashi(1)");
    EXPECT_EQ(inner->currentIndex(), 0);
    // Help, About Software opens the about window, as the input window's does.
    tabs->setCurrentIndex(0);
    QString shown;
    WithModal(
        [&](QWidget* about) {
            shown = about->objectName();
            QTest::keyClick(about, Qt::Key_Escape);
        },
        [&] { Find<QAction>(Result(), "mnuAbout")->trigger(); });
    EXPECT_EQ(shown, "frmAbout");
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(Text(Result(), "lblProduct"), "DE Zazo Raza v1.0");
}

TEST_F(Desktop, PickerByKeyboard) {
    ASSERT_TRUE(app->Start());
    QApplication::setActiveWindow(Main());
    // Tab goes from DST to TZ Help, and Enter on it opens the picker; typing
    // finds a row and Enter chooses it.
    Find(Main(), "chkDST(0)")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget()->objectName(), "lblTZHelp(0)");
    WithModal(
        [](QWidget* picker) {
            auto* list = picker->findChild<QListWidget*>("lstTimeZone");
            list->setFocus();
            QTest::keyClicks(list, "Indian");
            EXPECT_EQ(list->currentItem()->text(), "Indian Time, IST, +5.3");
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
                list->setCurrentRow(3);
                if (escape) {
                    QTest::keyClick(list, Qt::Key_Escape);
                } else {
                    list->resize(300, 2000);  // room below the last row
                    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                                       QPoint(10, list->viewport()->height() - 5));
                }
            },
            [this] { app->ShowTimeZonePicker(0); });
    EXPECT_EQ(Find<QLineEdit>(Main(), "txtZoneHour(0)")->text(), "-5");
}

TEST_F(Desktop, OneMnemonicEachAndTabsByKeyboard) {
    ASSERT_TRUE(app->Start());
    const auto mnemonics = [](QWidget* window) {
        QStringList keys;
        const auto add = [&keys](const QString& text) {
            const qsizetype at = QString(text).replace("&&", "").indexOf('&');
            if (at >= 0 && at + 1 < text.size()) keys << QString(text).replace("&&", "").mid(at + 1, 1).toLower();
        };
        for (auto* button : window->findChildren<QAbstractButton*>())
            if (button->isVisible()) add(button->text());
        for (auto* action : window->findChild<QMenuBar*>()->actions())
            if (action->isVisible()) add(action->text());
        return keys;
    };
    for (int panel : {0, 1}) {
        Main()->ShowPanel(panel);
        Settle();
        const QStringList keys = mnemonics(Main());
        EXPECT_EQ(keys.size(), QSet<QString>(keys.begin(), keys.end()).size()) << keys.join(',').toStdString();
    }
    Main()->ShowPanel(0);
    EnterGreenwichBirth();
    Click(Main(), "cmdRashi");
    const QStringList keys = mnemonics(Result());
    EXPECT_EQ(keys.size(), QSet<QString>(keys.begin(), keys.end()).size()) << keys.join(',').toStdString();
    auto* tabs = Find<QTabWidget>(Result(), "TS");
    QApplication::setActiveWindow(Result());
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
        if (qobject_cast<QComboBox*>(w)) return w->accessibleName();
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        return a ? a->text(QAccessible::Name) : QString();
    };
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
    for (auto* w : Find(Main(), "fraMain(0)")->findChildren<QWidget*>())
        if (w->focusPolicy() != Qt::NoFocus && w->isVisibleTo(Main())) names << name(w);
    EXPECT_EQ(names.size(), QSet<QString>(names.begin(), names.end()).size()) << names.join(" | ").toStdString();
    EXPECT_TRUE(names.contains("Latitude degrees") && names.contains("Longitude minutes") && names.contains("City"));
    EnterGreenwichBirth();
    Click(Main(), "cmdRashi");
    for (int tab = 0; tab < 5; ++tab) Find<QTabWidget>(Result(), "TS")->setCurrentIndex(tab);
    check(Result());
    EXPECT_FALSE(Find(Result(), "lblSadeSati(2)")->accessibleDescription().isEmpty());
    EXPECT_FALSE(Find(Result(), "lblTimelinePosition")->accessibleDescription().isEmpty());
    WithModal(
        [&](QWidget* picker) {
            check(picker);
            picker->close();
        },
        [this] { app->ShowTimeZonePicker(0); });
}

TEST_F(Desktop, ClosingTheInputWindowShowsTheClosingWindow) {
    random.Value = 0.6f;  // message 2
    ASSERT_TRUE(app->Start());
    Main()->close();
    Settle();
    EXPECT_EQ(exits, 0);
    ui::frmNagScreen2* closing = app->ClosingWindow();
    ASSERT_NE(closing, nullptr);
    EXPECT_TRUE(closing->isVisible());
    EXPECT_TRUE(closing->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(closing->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(closing->windowTitle(), "DE Zazo Raza v1.20");
    EXPECT_EQ(closing->MessageNumber(), 2);
    EXPECT_EQ(Text(closing, "Label2"), ui::PromotionMessages[2]);
    // With the input window gone, the closing window has the keyboard.
    EXPECT_EQ(QApplication::activeWindow(), closing);
    Click(closing, "cmdClose");
    EXPECT_EQ(exits, 1);
}

TEST_F(Desktop, ClosingWindowCloseBoxEndsTheProgramToo) {
    ASSERT_TRUE(app->Start());
    app->ShowClosingWindow();
    app->ClosingWindow()->close();
    Settle();
    EXPECT_EQ(exits, 1);
}

TEST_F(Desktop, ClosingWindowPlaceholdersKeyFilterAndLinks) {
    ASSERT_TRUE(app->Start());
    app->ShowClosingWindow();
    ui::frmNagScreen2* closing = app->ClosingWindow();
    auto* name = Find<QLineEdit>(closing, "txtName");
    auto* email = Find<QLineEdit>(closing, "txtEmail");
    EXPECT_EQ(name->text(), "Your Name");
    EXPECT_EQ(Find<QPlainTextEdit>(closing, "txtMessage")->toPlainText(), "Your Message");
    EXPECT_EQ(Find<QLineEdit>(closing, "txtFriendEmail")->text(), "Friend's Email Address");
    QApplication::setActiveWindow(closing);
    name->setFocus();
    Settle();
    EXPECT_EQ(name->text(), "");
    email->setFocus();  // the name left empty gets its placeholder back
    Settle();
    EXPECT_EQ(name->text(), "Your Name");
    EXPECT_EQ(email->text(), "");
    QTest::keyClicks(email, "a b");
    EXPECT_EQ(email->text(), "ab");
    EXPECT_EQ(prompt.Messages, (std::vector<ShownMessage>{{"Email Address Cannot Contain Space", MessageIcon::Error}}));

    auto* check = Find<QCheckBox>(closing, "Check1");
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_FALSE(check->isChecked());
    QTest::mouseClick(Find(closing, "lblGoToHome"), Qt::LeftButton);
    EXPECT_EQ(launcher.Opened, (std::vector<std::string>{"http://velquorboard.example",
                                                         "http://www.velquorboard.example/velquorsoftwares"}));
}

TEST_F(Desktop, TellAFriendThroughTheWindow) {
    ASSERT_TRUE(app->Start());
    app->ShowClosingWindow();
    ui::frmNagScreen2* closing = app->ClosingWindow();
    Click(closing, "cmdSubmit");  // placeholders: the two differ, neither has an at sign
    EXPECT_EQ(prompt.Messages.back(), (ShownMessage{"Please Enter Proper Email Address", MessageIcon::Error}));
    Find<QLineEdit>(closing, "txtEmail")->setText(" asha@mail.example ");
    Find<QLineEdit>(closing, "txtFriendEmail")->setText("ravi@mail.example");
    Click(closing, "cmdSubmit");
    EXPECT_EQ(prompt.Messages.back(), (ShownMessage{"Please Enter Your Name", MessageIcon::Error}));
    Find<QLineEdit>(closing, "txtName")->setText("Asha");
    Find<QLineEdit>(closing, "txtFriendName")->setText("Ravi");
    Find<QPlainTextEdit>(closing, "txtMessage")->setPlainText("Look & see = #1\nbye");
    Click(closing, "cmdSubmit");
    EXPECT_EQ(prompt.Messages.size(), 2u);
    ASSERT_EQ(launcher.Opened.size(), 1u);
    EXPECT_EQ(launcher.Opened[0],
              "http://www.velquorboard.example/qzms-refer-a-friend.php?taf1=Asha&taf2=asha%40mail.example"
              "&taf3=Look%20%26%20see%20%3D%20%231%0Abye&taf4=Ravi&taf5=ravi%40mail.example"
              "&taf6=http%3A%2F%2Fsadesati.velquorboard.example%2F");
    EXPECT_TRUE(closing->isVisible()) << "the window stays open";
    EXPECT_EQ(closing->TellAFriendForm().YourEmail, "asha@mail.example");
}

TEST_F(Desktop, MenusAndLabelsOpenTheirPages) {
    ASSERT_TRUE(app->Start());
    Find<QAction>(Main(), "mnuOnline")->trigger();
    Find<QAction>(Main(), "mnuVisit")->trigger();
    Find<QAction>(Main(), "mnuUpdate")->trigger();
    Find<QAction>(Main(), "mnuDonate")->trigger();
    QTest::mouseClick(Find(Main(), "Label61"), Qt::LeftButton);
    QTest::mouseClick(Find(Main(), "lblFullBrand"), Qt::LeftButton);
    EXPECT_EQ(launcher.Opened,
              (std::vector<std::string>{"http://sadesati.velquorboard.example/qz-free-sade-sati-help.html",
                                        "http://velquorboard.example",
                                        "http://sadesati.velquorboard.example/download-qz-free-sade-sati.html",
                                        "http://help.velquorboard.example/donate.html", "http://velquorboard.example",
                                        "http://help.velquorboard.example/fully-branded.html"}));
    EnterGreenwichBirth();
    Click(Main(), "cmdRashi");
    launcher.Opened.clear();
    Find<QAction>(Result(), "mnuOnline")->trigger();
    QTest::mouseClick(Find(Result(), "Label1"), Qt::LeftButton);
    EXPECT_EQ(launcher.Opened,
              (std::vector<std::string>{"http://sadesati.velquorboard.example/qz-free-sade-sati-help.html",
                                        "http://help.velquorboard.example/co-brand.html"}));
}

TEST_F(Desktop, AboutWindowIsModalAndOkLeavesTheInputWindowAsItWas) {
    ASSERT_TRUE(app->Start());
    Type("txtName", "Asha");
    WithModal(
        [this](QWidget* about) {
            EXPECT_EQ(about->objectName(), "frmAbout");
            EXPECT_EQ(about->windowTitle(), "DE Zazo Raza v1.20");
            EXPECT_TRUE(Text(about, "lblDescription").startsWith("Sade Sati implies to the relative position"));
            EXPECT_TRUE(Text(about, "lblCredits")
                            .contains("GeoNames (geonames.org), licensed under Creative Commons "
                                      "Attribution 4.0 (CC BY 4.0)"));
            QTest::mouseClick(Find(about, "lblCoBrand"), Qt::LeftButton);
            QTest::mouseClick(Find(about, "cmdOK"), Qt::LeftButton);
        },
        [this] { Find<QAction>(Main(), "mnuAbout")->trigger(); });
    EXPECT_EQ(launcher.Opened, (std::vector<std::string>{"http://help.velquorboard.example/fully-branded.html"}));
    EXPECT_TRUE(Main()->isVisible());
    EXPECT_EQ(Find<QLineEdit>(Main(), "txtName")->text(), "Asha");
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

TEST_F(Desktop, EphemerisOptionIsRememberedAndDecidesTheSigns) {
    ASSERT_TRUE(app->Start());
    auto* classic = Find<QAction>(Main(), "mnuClassic");
    auto* precise = Find<QAction>(Main(), "mnuPrecise");
    EXPECT_TRUE(classic->isChecked());
    EXPECT_EQ(classic->text(), "Classic");
    EXPECT_EQ(precise->text(), "Precise");
    // 24 January 2020 at 12:00 in Greenwich: the classic theory keeps Saturn
    // in Sagittarius; the precise ephemeris has it in Capricorn.
    EnterGreenwichBirth();
    Choose("cboMonth(1)", 0);
    Choose("cboDate(1)", 23);
    Choose("cboYear(1)", 2020 - 1901);
    Choose("cboHH(1)", 12);
    Click(Main(), "cmdRashi");
    EXPECT_EQ(Text(Result(), "lblSadeSati(3)"), "Your Saturn is in Sagittarius Sign.");
    EXPECT_TRUE(Text(Result(), "lblEphemeris").startsWith("Signs by the Classic theory."));
    EXPECT_TRUE(Text(Result(), "lblTimelineNote")
                    .contains("Saturn stands in Dhanush now by the classic theory, in "
                              "Makara by the Swiss Ephemeris."));
    Click(Result(), "cmdBack");
    precise->trigger();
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
    EXPECT_EQ(app->Session().Settings.Ephemeris, engine::Ephemeris::Precise);
}

TEST_F(Desktop, AyanamsaMenuIsRememberedAndNamedOnTheTabs) {
    ASSERT_TRUE(app->Start());
    EXPECT_TRUE(Find<QAction>(Main(), "mnuAyanamsa_lahiri")->isChecked());
    EXPECT_TRUE(Find<QAction>(Main(), "mnuAyanamsaNote")->isVisible()) << "while Classic is chosen";
    Find<QAction>(Main(), "mnuAyanamsa_raman")->trigger();
    EXPECT_EQ(settings.ReadText("Settings", "Ayanamsa"), "raman");
    EXPECT_EQ(app->Session().Settings.Ayanamsa, engine::AyanamsaChoice::Raman);
    EnterGreenwichBirth();
    Click(Main(), "cmdRashi");
    EXPECT_TRUE(
        Text(Result(), "lblEphemeris").contains("The classic theory keeps its own ayanamsa; the Raman ayanamsa ("))
        << Text(Result(), "lblEphemeris").toStdString();
    Click(Result(), "cmdBack");
    Find<QAction>(Main(), "mnuPrecise")->trigger();
    EXPECT_FALSE(Find<QAction>(Main(), "mnuAyanamsaNote")->isVisible());
    Click(Main(), "cmdNext");
    Click(Main(), "cmdRashi");
    // Raman's value at a 1992 birth: 22 degrees and some minutes.
    EXPECT_TRUE(Text(Result(), "lblEphemeris")
                    .contains("Signs by the Swiss Ephemeris, Raman ayanamsa. Ayanamsa: Raman, 22\u00B0"))
        << Text(Result(), "lblEphemeris").toStdString();
    EXPECT_TRUE(Text(Result(), "lblTimelineNote").contains("Ayanamsa: Raman, 22\u00B0"));
    TearDown();
    SetUp();
    ASSERT_TRUE(app->Start());
    EXPECT_TRUE(Find<QAction>(Main(), "mnuAyanamsa_raman")->isChecked());
}

TEST_F(Desktop, TimelineTab) {
    ASSERT_TRUE(app->Start());
    EnterGreenwichBirth();  // Kataka Moon, born 1992; today 22 February 2011
    Click(Main(), "cmdRashi");
    auto* tabs = Find<QTabWidget>(Result(), "TS");
    ASSERT_EQ(tabs->count(), 5);
    EXPECT_EQ(tabs->tabText(4), "Timeline");
    EXPECT_EQ(tabs->tabText(3), "Moon Sign (Rashi)");
    tabs->setCurrentIndex(4);
    Settle();
    EXPECT_TRUE(Find(Result(), "picTimeline")->isVisible());
    auto* table = Find<QTableWidget>(Result(), "tblTimeline");
    ASSERT_GT(table->rowCount(), 10);
    // Born with Saturn in Kumbha, the 8th from Kataka: the Ashtama Dhaiya
    // comes first, then the periods and stretches in one order of time.
    EXPECT_EQ(table->item(0, 0)->text(), "Dhaiya");
    EXPECT_EQ(table->item(0, 1)->text(), "Ashtama Shani");
    EXPECT_EQ(table->item(1, 0)->text(), "Sade Sati 1");
    EXPECT_EQ(table->item(1, 1)->text(), "Whole period");
    EXPECT_EQ(table->item(2, 1)->text(), "Rising");
    EXPECT_EQ(table->item(2, 2)->text(), "Mithuna");
    QStringList starts, notes;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->item(row, 1)->text() != "Whole period") starts << table->item(row, 3)->text();
        notes << table->item(row, 5)->text();
    }
    QStringList sorted = starts;
    sorted.sort();
    EXPECT_EQ(starts, sorted) << "stays in one order of time";
    EXPECT_TRUE(notes.contains("Saturn's retrograde return")) << "a Rising row after a Peak row says why";
    EXPECT_FALSE(table->tabKeyNavigation()) << "Tab leaves the table";
    // Saturn in Kanya in 2011 is the third sign from Kataka: no Sade Sati.
    EXPECT_TRUE(Text(Result(), "lblTimelinePosition").startsWith("By the Swiss Ephemeris: You are not in Sade Sati"));
    EXPECT_TRUE(Text(Result(), "lblTimelineNote").contains("in universal time"));
}

TEST_F(Desktop, TimelineOfAReadingOpenedFromAFile) {
    QTemporaryDir dir;
    const QString path = WriteFile(dir, "kumbha.vss", app::SavedReadingContent("Kumbha"));
    clock.Now = {2026, 12, 12, 6, 0};
    ASSERT_TRUE(app->Start());
    files.Paths.push_back(path.toStdString());
    Click(Main(), "cmdOpen");
    ASSERT_NE(Result(), nullptr);
    EXPECT_TRUE(Text(Result(), "lblTimelinePosition")
                    .startsWith("By the Swiss Ephemeris: You are in the Setting phase of Sade Sati (Saturn in Meena)"));
    auto* table = Find<QTableWidget>(Result(), "tblTimeline");
    // From 30 years before today to 60 after: 1996 to 2086.
    EXPECT_TRUE(table->item(0, 3)->text() < "2000") << table->item(0, 3)->text().toStdString();
}

// The search path is the whole process's: changed in a process of its own.
TEST(DesktopUrlLauncher, NoBrowserSaysSoWithTheAddress) {
    testsupport::RunInOwnProcess([] {
        // No program to open addresses with: the user is told where to go.
        qputenv("PATH", "/nonexistent");
        fakes::FakePrompt prompt;
        ui::DesktopUrlLauncher launcher(prompt);
        launcher.OpenUrl("http://velquorboard.example");
        EXPECT_EQ(prompt.Messages,
                  (std::vector<ShownMessage>{
                      {"The web page could not be opened. Its address is:\nhttp://velquorboard.example",
                       MessageIcon::Information}}));
    });
}

// A settings file in a folder of the test's own. Where settings files live is
// a setting of the whole process: each test points it there in a process of
// its own.
class SettingsFile : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(dir.path()).mkpath("sadesati-test"));
        ini = QFile::encodeName(dir.filePath("sadesati-test/sadesati-test.ini"));
        pipe = QFile::encodeName(dir.filePath("pipe"));
        device = QFile::encodeName(dir.filePath("null"));
        ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
        haveDevice = ::mknod(device.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;  // the null device
    }
    void WithSettingsHere(const std::function<void()>& body) {
        testsupport::RunInOwnProcess([&] {
            QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
            body();
        });
    }
    QTemporaryDir dir;
    QByteArray ini, pipe, device;
    bool haveDevice = false;
};

TEST_F(SettingsFile, KeepsScrambledTextsAcrossInstances) {
    WithSettingsHere([this] {
        const std::string key = app::Scramble("Duration"), value = app::Scramble("2026-12-12");
        {
            ui::QtSettingsStore store("sadesati-test");
            EXPECT_EQ(store.ReadText("Settings", key), "");
            EXPECT_TRUE(store.WriteText("Settings", key, value));
        }
        ui::QtSettingsStore again("sadesati-test");
        EXPECT_EQ(again.ReadText("Settings", key), value);
        EXPECT_TRUE(QFile::exists(QFile::decodeName(ini)));
        // Through the update question: the next start, the same day, asks nothing.
        fakes::FakeClock clock;
        clock.Today = {2026, 12, 12};
        fakes::FakePrompt prompt;
        fakes::FakeLauncher launcher;
        online::Pages pages(launcher);
        online::AskForUpdate(again, clock, prompt, pages);
        EXPECT_TRUE(prompt.Messages.empty());
        clock.Today = {2027, 1, 1};
        online::AskForUpdate(again, clock, prompt, pages);
        EXPECT_EQ(prompt.Messages.size(), 1u);
        EXPECT_EQ(app::Unscramble(ui::QtSettingsStore("sadesati-test").ReadText("Settings", key)), "2027-01-01");
    });
}

// A settings file that is a pipe or a device, or a link to one, is never
// read, written or replaced: the store is skipped quietly, and the update
// question records nothing and asks nothing.
enum class SpecialFile { LinkToPipe, LinkToDevice, Pipe, Folder };
struct SpecialFileCase {
    const char* Name;
    SpecialFile kind;
};
class SettingsInASpecialFile : public SettingsFile, public testing::WithParamInterface<SpecialFileCase> {};

TEST_P(SettingsInASpecialFile, IsNeverUsed) {
    const SpecialFile kind = GetParam().kind;
    const QByteArray* special = kind == SpecialFile::LinkToPipe     ? &pipe
                                : kind == SpecialFile::LinkToDevice ? &device
                                                                    : nullptr;
    if (special == &device && !haveDevice) GTEST_SKIP() << "no device node can be made here";
    switch (kind) {
        case SpecialFile::LinkToPipe:
        case SpecialFile::LinkToDevice: ASSERT_EQ(::symlink(special->constData(), ini.constData()), 0); break;
        case SpecialFile::Pipe: ASSERT_EQ(::mkfifo(ini.constData(), 0600), 0); break;
        case SpecialFile::Folder: ASSERT_EQ(::mkdir(ini.constData(), 0700), 0); break;
    }
    WithSettingsHere([] {
        ::alarm(5);  // a read that blocks ends the process, and the test fails
        ui::QtSettingsStore store("sadesati-test");
        EXPECT_EQ(store.ReadText("Settings", "k"), "");
        EXPECT_FALSE(store.WriteText("Settings", "k", "v"));
        fakes::FakeClock clock;
        fakes::FakePrompt prompt;
        fakes::FakeLauncher launcher;
        online::Pages pages(launcher);
        online::AskForUpdate(store, clock, prompt, pages);
        EXPECT_TRUE(prompt.Messages.empty());
    });
    struct stat st {};
    if (special) {
        EXPECT_TRUE(QFileInfo(QFile::decodeName(ini)).isSymLink());
        ASSERT_EQ(::lstat(special->constData(), &st), 0);
        EXPECT_TRUE(special == &pipe ? S_ISFIFO(st.st_mode) : S_ISCHR(st.st_mode)) << "the file linked to was replaced";
    } else {
        ASSERT_EQ(::lstat(ini.constData(), &st), 0);
        EXPECT_FALSE(S_ISREG(st.st_mode)) << "replaced by a regular file";
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, SettingsInASpecialFile,
                         testing::Values(SpecialFileCase{"link_to_a_pipe", SpecialFile::LinkToPipe},
                                         SpecialFileCase{"link_to_a_device", SpecialFile::LinkToDevice},
                                         SpecialFileCase{"a_pipe", SpecialFile::Pipe},
                                         SpecialFileCase{"a_folder", SpecialFile::Folder}),
                         testsupport::RowName{});

// A link to a regular file is followed, and the link stays.
TEST_F(SettingsFile, ALinkToARegularFileIsFollowed) {
    QFile real(dir.filePath("real.ini"));
    ASSERT_TRUE(real.open(QIODevice::WriteOnly));
    real.close();
    ASSERT_EQ(::symlink(QFile::encodeName(real.fileName()).constData(), ini.constData()), 0);
    WithSettingsHere([] {
        EXPECT_TRUE(ui::QtSettingsStore("sadesati-test").WriteText("Settings", "k", "v"));
        EXPECT_EQ(ui::QtSettingsStore("sadesati-test").ReadText("Settings", "k"), "v");
    });
    EXPECT_TRUE(QFileInfo(QFile::decodeName(ini)).isSymLink());
    QSettings written(QFile::decodeName(ini), QSettings::IniFormat);
    EXPECT_EQ(written.value("Settings/k").toString(), "v") << "written through the link";
}

TEST_F(Desktop, PlaceSearchChecksThenSearches) {
    ASSERT_TRUE(app->Start());
    Click(Main(), "cmdBrowser(0)");
    EXPECT_EQ(prompt.Messages, (std::vector<ShownMessage>{{"Please Enter City", MessageIcon::Information}}));
    Type("txtCity(0)", " ");  // blanks count as content
    Click(Main(), "cmdBrowser(0)");
    EXPECT_EQ(prompt.Messages.back(), (ShownMessage{"Please Enter State", MessageIcon::Information}));
    Type("txtState(0)", "Uttar Pradesh");
    Click(Main(), "cmdBrowser(0)");
    EXPECT_EQ(prompt.Messages.back(), (ShownMessage{"Please Enter Country", MessageIcon::Information}));
    Type("txtCountry(0)", "India & Co");
    Click(Main(), "cmdBrowser(0)");
    EXPECT_EQ(prompt.Messages.size(), 3u);
    ASSERT_EQ(launcher.Opened.size(), 1u);
    EXPECT_EQ(launcher.Opened[0],
              "https://duckduckgo.com/?q=%20%20Uttar%20Pradesh%20India%20%26%20Co%20Latitude%20Longitude");
}

// The City field's suggestions from the atlas.
QAbstractItemView* Suggestions(QWidget* window, int panel) {
    for (auto* completer : window->findChildren<QCompleter*>())
        if (completer->widget() && completer->widget()->objectName() == ui::Indexed("txtCity", panel))
            return completer->popup();
    ADD_FAILURE() << "no suggestions for panel " << panel;
    return nullptr;
}

TEST_F(Desktop, ChoosingASuggestedPlaceFillsThePanelForItsDateAndTime) {
    ASSERT_TRUE(app->Start());
    Choose("cboYear(0)", 1942 - 1901);  // 1 January 1942, 12:00: India's war time
    Choose("cboHH(0)", 12);
    Type("txtCity(0)", "Benares");
    QAbstractItemView* list = Suggestions(Main(), 0);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisible());
    ASSERT_GE(list->model()->rowCount(), 1);
    EXPECT_EQ(list->model()->index(0, 0).data().toString(), "Varanasi, Uttar Pradesh, India (Benares)");
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    Settle();
    EXPECT_FALSE(list->isVisible());
    const auto text = [this](const char* name) { return Find<QLineEdit>(Main(), name)->text().toStdString(); };
    EXPECT_EQ(text("txtCity(0)"), "Varanasi");
    EXPECT_EQ(text("txtState(0)"), "Uttar Pradesh");
    EXPECT_EQ(text("txtCountry(0)"), "India");
    EXPECT_EQ(text("txtLatD(0)") + ":" + text("txtLatM(0)"), "25:19");
    EXPECT_EQ(text("txtLonD(0)") + ":" + text("txtLonM(0)"), "83:1");
    EXPECT_TRUE(Find<QRadioButton>(Main(), "optLat(0)")->isChecked());
    EXPECT_TRUE(Find<QRadioButton>(Main(), "optLong(0)")->isChecked());
    EXPECT_EQ(text("txtZoneHour(0)") + ":" + text("txtZoneMinute(0)"), "-5:-30");
    EXPECT_TRUE(Find<QCheckBox>(Main(), "chkDST(0)")->isChecked());
    EXPECT_EQ(Text(Main(), "lblPlace(0)"), "Asia/Kolkata, UTC+6:30 (war time) on 1942-01-01");
    ASSERT_TRUE(Main()->PlaceChoiceOf(0));
    EXPECT_EQ(Main()->PlaceChoiceOf(0)->ZoneId, "Asia/Kolkata");
    EXPECT_FALSE(Main()->PlaceChoiceOf(1));

    // The zone follows the date.
    Choose("cboYear(0)", 1950 - 1901);
    EXPECT_FALSE(Find<QCheckBox>(Main(), "chkDST(0)")->isChecked());
    EXPECT_EQ(text("txtZoneHour(0)") + ":" + text("txtZoneMinute(0)"), "-5:-30");
    EXPECT_EQ(Text(Main(), "lblPlace(0)"), "Asia/Kolkata, UTC+5:30 on 1950-01-01");
    Choose("cboYear(0)", 1900 - 1901 + 6);  // 1906: standard time from the first of January
    EXPECT_EQ(Text(Main(), "lblPlace(0)"), "Asia/Kolkata, UTC+5:30 on 1906-01-01");
}

TEST_F(Desktop, HandEditsAfterAChoiceAreKept) {
    ASSERT_TRUE(app->Start());
    Click(Main(), "cmdNext");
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
    EXPECT_EQ(Find<QLineEdit>(Main(), "txtZoneHour(1)")->text(), "5");
    EXPECT_TRUE(Find<QCheckBox>(Main(), "chkDST(1)")->isChecked());
    EXPECT_TRUE(Find<QRadioButton>(Main(), "optLong(3)")->isChecked());
    EXPECT_EQ(Text(Main(), "lblPlace(1)"), "America/New_York, UTC-4:00 (daylight saving) on 1974-02-01");

    Check("chkDST(1)");
    EXPECT_EQ(Text(Main(), "lblPlace(1)"), "Entered by hand");
    EXPECT_FALSE(Main()->PlaceChoiceOf(1));
    Choose("cboMonth(1)", 11);  // no longer followed
    EXPECT_FALSE(Find<QCheckBox>(Main(), "chkDST(1)")->isChecked());
    EXPECT_EQ(Find<QLineEdit>(Main(), "txtZoneHour(1)")->text(), "5");
    EXPECT_TRUE(prompt.Messages.empty());
}

TEST_F(Desktop, TypingAPlaceByHandStillWorksAsBefore) {
    ASSERT_TRUE(app->Start());
    Type("txtCity(0)", "Nowhereville");
    Type("txtState(0)", "Some State");
    EXPECT_EQ(Find<QLineEdit>(Main(), "txtCity(0)")->text(), "Nowhereville");
    EXPECT_FALSE(Suggestions(Main(), 0)->isVisible());
    EXPECT_EQ(Text(Main(), "lblPlace(0)"), "");
    EXPECT_EQ(Find<QLineEdit>(Main(), "txtZoneHour(0)")->text(), "");
    EXPECT_FALSE(Main()->PlaceChoiceOf(0));
    // The picker's zone after a chosen place counts as entered by hand.
    Main()->SetPlaceChoice(
        0, atlas::PlaceChoice{"Chennai", "Tamil Nadu", "India", "IN", "Asia/Kolkata", 13.0878, 80.2785, false});
    EXPECT_EQ(Text(Main(), "lblPlace(0)"), "Asia/Kolkata, UTC+5:21 on 1901-01-01\nUTC+5:21:10 rounded to UTC+5:21.");
    Main()->SetZoneTexts(0, "-5", "-30");
    EXPECT_EQ(Text(Main(), "lblPlace(0)"), "Entered by hand");
    EXPECT_FALSE(Find<QCheckBox>(Main(), "chkLMT(0)")->isEnabled());
}

TEST_F(Desktop, LocalMeanTimeOnRequest) {
    ASSERT_TRUE(app->Start());
    EXPECT_FALSE(Find<QCheckBox>(Main(), "chkLMT(0)")->isEnabled());
    Choose("cboYear(0)", 2000 - 1901);
    Main()->SetPlaceChoice(
        0, atlas::PlaceChoice{"Varanasi", "Uttar Pradesh", "India", "IN", "Asia/Kolkata", 25.3167, 83.0104, false});
    Check("chkLMT(0)");
    // 83.0104 degrees East: 5 h 32 min 2 s.
    EXPECT_EQ(Find<QLineEdit>(Main(), "txtZoneHour(0)")->text(), "-5");
    EXPECT_EQ(Find<QLineEdit>(Main(), "txtZoneMinute(0)")->text(), "-32");
    EXPECT_EQ(Text(Main(), "lblPlace(0)"),
              "Asia/Kolkata, local mean time UTC+5:32 on 2000-01-01\n"
              "Local mean time from the longitude, 4 minutes a degree. "
              "UTC+5:32:02 rounded to UTC+5:32.");
    ASSERT_TRUE(Main()->PlaceChoiceOf(0));
    EXPECT_TRUE(Main()->PlaceChoiceOf(0)->LocalMeanTime);
    Check("chkLMT(0)");
    EXPECT_EQ(Find<QLineEdit>(Main(), "txtZoneMinute(0)")->text(), "-30");
    EXPECT_EQ(Text(Main(), "lblPlace(0)"), "Asia/Kolkata, UTC+5:30 on 2000-01-01");
}

// The lock of the single-copy guard, in a folder of its own.
class GuardLock : public testing::Test {
protected:
    // What a copy of the program in a process of its own makes of the lock.
    QString Probe(const char* mode) {
        QProcess p;
        p.start(GUARD_PROBE, {mode, lock});
        EXPECT_TRUE(p.waitForFinished(10000)) << mode;
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished();
        }
        return QString::fromLatin1(p.readAllStandardOutput()).trimmed();
    }
    QTemporaryDir dir;
    const QString lock = dir.filePath("sadesati.lock");
};

// Two real processes: the first copy holds the guard; a second sees it; once
// the first is killed without cleaning up, its stale lock does not block.
TEST_F(GuardLock, SecondProcessSeesTheFirstAndAStaleLockIsTakenOver) {
    EXPECT_EQ(Probe("check"), "free");
    QProcess first;
    first.start(GUARD_PROBE, {"hold", lock});
    ASSERT_TRUE(first.waitForReadyRead(10000));
    EXPECT_EQ(QString::fromLatin1(first.readAllStandardOutput()).trimmed(), "held");
    EXPECT_EQ(Probe("check"), "running");
    first.kill();  // SIGKILL: the lock file stays behind
    first.waitForFinished(10000);
    EXPECT_TRUE(QFile::exists(lock));
    EXPECT_EQ(Probe("check"), "free");
}

// What a lock file holds does not matter: empty, garbage, binary, another
// machine's or a process that does not hold it, the lock is taken over; a
// lock path that is no file never keeps the program from starting. Only a
// lock held by a running copy counts.
struct StaleLockCase {
    const char* Name;
    QByteArray content;
};
class StaleLockContent : public GuardLock, public testing::WithParamInterface<StaleLockCase> {};

TEST_P(StaleLockContent, IsTakenOver) {
    QFile file(lock);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().content);
    file.close();
    EXPECT_EQ(Probe("check"), "free");
    ui::QtInstanceGuard guard(lock);
    EXPECT_FALSE(guard.AnotherInstanceRunning());
    EXPECT_EQ(Probe("check"), "running") << "the lock is ours now";
}

INSTANTIATE_TEST_SUITE_P(Contents, StaleLockContent,
                         testing::Values(StaleLockCase{"empty", ""}, StaleLockCase{"garbage", "not a lock\n"},
                                         StaleLockCase{"binary", QByteArray("\x00\xff\x01\xfe\x80", 5)},
                                         StaleLockCase{"another_machine", "1\nguard_probe\nanother-machine.example\n"},
                                         StaleLockCase{
                                             "a_living_process_that_does_not_hold_it",
                                             "1\nguard_probe\n" + QSysInfo::machineHostName().toLatin1() + "\n"},
                                         StaleLockCase{"a_huge_number", "99999999999999999999\n\n\n"}),
                         testsupport::RowName{});

TEST_F(GuardLock, APipeInItsPlaceKeepsNoCopyFromStarting) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(lock).constData(), 0600), 0);
    EXPECT_EQ(Probe("check"), "free");
}
}  // namespace

// Texts in failure messages as texts.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

// A copy of the program in a process of its own (tests/ui/HandoverProbe.cpp),
// read line by line.
class Copy {
public:
    Copy(const QString& lock, const QStringList& file) {
        process_.start(HANDOVER_PROBE, QStringList{lock} + file);
        EXPECT_TRUE(process_.waitForStarted(10000));
    }
    ~Copy() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(10000);
        }
    }
    // The lines printed until `last` is among them (or ten seconds passed).
    QStringList ReadUntil(const QString& last) {
        QStringList lines;
        while (!lines.contains(last)) {
            if (!process_.canReadLine() && !process_.waitForReadyRead(10000)) break;
            while (process_.canReadLine()) lines << QString::fromUtf8(process_.readLine()).trimmed();
        }
        return lines;
    }
    bool Ended() { return process_.waitForFinished(10000) && process_.exitCode() == 0; }

private:
    QProcess process_;
};

TEST(FileArgument, OpensThatReadingAtStart) {
    QTemporaryDir dir;
    const QString file = WriteFile(dir, "simha.vss", app::SavedReadingContent("Simha"));
    Copy copy(dir.filePath("lock"), {file});
    EXPECT_EQ(copy.ReadUntil("front frmResult"), (QStringList{"ready", "opened Simha", "front frmResult"}));
}

TEST(FileArgument, ADamagedFileSaysSo) {
    QTemporaryDir dir;
    const QString file = WriteFile(dir, "damaged.vss", "no sign here\r\n");
    Copy copy(dir.filePath("lock"), {file});
    EXPECT_EQ(copy.ReadUntil("ready"), (QStringList{"message Please Check The File.", "ready"}));
}

TEST(Handover, ASecondCopyHandsItsFileToTheRunningOne) {
    QTemporaryDir dir;
    const QString lock = dir.filePath("lock");
    const QString simha = WriteFile(dir, "simha.vss", app::SavedReadingContent("Simha"));
    const QString meena = WriteFile(dir, "meena.vss", app::SavedReadingContent("Meena"));
    Copy first(lock, {});
    ASSERT_EQ(first.ReadUntil("ready"), QStringList{"ready"});

    // A file: the running copy opens it and comes to the front; the second
    // copy ends without a word.
    Copy second(lock, {simha});
    EXPECT_EQ(second.ReadUntil("ended"), QStringList{"ended"});
    EXPECT_TRUE(second.Ended());
    EXPECT_EQ(first.ReadUntil("front frmResult"), (QStringList{"opened Simha", "front frmResult"}));

    // Another file replaces the reading shown, by a relative path too.
    Copy third(lock, {QDir::current().relativeFilePath(meena)});
    EXPECT_EQ(third.ReadUntil("ended"), QStringList{"ended"});
    EXPECT_EQ(first.ReadUntil("front frmResult"), (QStringList{"opened Meena", "front frmResult"}));

    // No file: refused as always.
    Copy fourth(lock, {});
    EXPECT_EQ(fourth.ReadUntil("ended"), (QStringList{"message Application is already running", "ended"}));
    EXPECT_TRUE(fourth.Ended());
}

// A file handed over while a dialog of the running copy waits for the user
// opens once the dialog is answered, never under it.
TEST_F(Desktop, AFileHandedOverDuringADialogOpensAfterIt) {
    QTemporaryDir dir;
    const QString lock = dir.filePath("lock");
    const QString simha = WriteFile(dir, "simha.vss", app::SavedReadingContent("Simha"));
    ui::QtInstanceGuard realGuard(lock);
    ASSERT_FALSE(realGuard.AnotherInstanceRunning()) << "this copy holds the lock";
    ui::ReadingHandover handover(lock);
    ASSERT_TRUE(ui::StartDesktop(*app, realGuard, handover, QString()));
    bool received = false;
    QObject::connect(&handover, &ui::ReadingHandover::FileReceived, [&received] { received = true; });
    WithModal(
        [&](QWidget* picker) {
            QProcess second;
            second.start(HANDOVER_PROBE, {lock, simha});
            for (int i = 0; i < 100 && !received; ++i) QTest::qWait(100);
            EXPECT_TRUE(received);
            if (second.state() != QProcess::NotRunning) second.waitForFinished(10000);
            EXPECT_EQ(second.readAllStandardOutput(), "ended\n");
            QTest::qWait(600);
            EXPECT_EQ(Result(), nullptr) << "opened under the dialog";
            QTest::mouseClick(picker->findChild<QPushButton*>("cmdQuit"), Qt::LeftButton);
        },
        [this] { app->ShowTimeZonePicker(0); });
    for (int i = 0; i < 20 && !Result(); ++i) QTest::qWait(100);
    ASSERT_NE(Result(), nullptr);
    EXPECT_EQ(Text(Result(), "lblVedicName"), "Simha");
    EXPECT_EQ(Main(), nullptr);
}

TEST(Handover, ASocketLeftByACrashedCopyDoesNotStopTheNextOne) {
    QTemporaryDir dir;
    const QString lock = dir.filePath("lock");
    const QString simha = WriteFile(dir, "simha.vss", app::SavedReadingContent("Simha"));
    {
        Copy crashed(lock, {});
        ASSERT_EQ(crashed.ReadUntil("ready"), QStringList{"ready"});
    }  // killed: the lock and the socket file stay behind
    ASSERT_TRUE(QFile::exists(lock + ".socket"));
    Copy first(lock, {});
    ASSERT_EQ(first.ReadUntil("ready"), QStringList{"ready"});
    Copy second(lock, {simha});
    EXPECT_EQ(second.ReadUntil("ended"), QStringList{"ended"});
    EXPECT_EQ(first.ReadUntil("front frmResult"), (QStringList{"opened Simha", "front frmResult"}));
}

}  // namespace

int main(int argc, char** argv) {
    // The windows are drawn offscreen unless a platform is asked for.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ui::ApplyLook(application);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
