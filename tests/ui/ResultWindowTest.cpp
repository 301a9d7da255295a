// The result window driven as a user drives it: saving and opening, the
// verdict and its notes, the timeline, files that cannot be read.
#include "DesktopFixture.hpp"
#include "atlas/PlaceChoice.hpp"
#include "fakes/FakeCalculationView.hpp"
#include "fakes/Panels.hpp"

namespace {

using namespace uitest;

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
    EXPECT_EQ(files.Shown[0].SuggestedName, "Asha Rao.vss");
    EXPECT_EQ(Result()->statusBar()->currentMessage().toStdString(), "The reading was saved to " + path);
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
    const reading::Timeline& timeline = app->Session().Reading().Timeline;
    const double start = timeline.Dhaiya.front().Start;
    EXPECT_EQ(table->item(0, 3)->text().toStdString(),
              atlas::CivilTimeText("America/New_York", start).value_or("").substr(0, 16));
    // The sentence above the table dates on the same clocks: the next Sade
    // Sati (Saturn into Mithuna, 2032) begins on New York's date.
    const auto next = std::find_if(timeline.Periods.begin(), timeline.Periods.end(),
                                   [&](const auto& p) { return p.Start > app->Session().Reading().NowJd; });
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
    Result()->setGeometry(40, 30, 900, 700);
    const QRect where = Result()->geometry();
    Click(Result(), "cmdUsePrecise");
    Settle();
    ASSERT_NE(Result(), nullptr);
    EXPECT_EQ(Result()->geometry(), where) << "the new reading stays where the window was";
    EXPECT_EQ(app->Session().Settings.Ephemeris, engine::Ephemeris::Precise);
    EXPECT_EQ(settings.ReadText("Settings", "Ephemeris"), "Precise");
    EXPECT_TRUE(Find<QAction>(Main(), "mnuPrecise")->isChecked());
    EXPECT_EQ(Text(Result(), "lblSadeSati(2)"), "You are not passing though Sade Sati.");
    EXPECT_EQ(Find(Result(), "fraDisagreement", false), nullptr);
    EXPECT_TRUE(
        Text(Result(), "lblKeyFacts").contains("By the Swiss Ephemeris: the next Sade Sati begins on 2046-12-08."));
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
    const auto reading = app->Session().Reading().RashiReading;
    for (const std::string& path : {write("empty.vss", {}), write("plain.vss", "Kataka\r\n"),
                                    write("upper.VSS", app::SavedReadingContent("Mesha")),
                                    dir.filePath("missing.vss").toStdString(), dir.path().toStdString() + "/x.vss"}) {
        files.Paths.push_back(path);
        Click(Main(), "cmdOpen");
        EXPECT_EQ(prompt.Messages, (std::vector<ShownMessage>{{"Please Check The File.", MessageIcon::Error}})) << path;
        EXPECT_EQ(Result(), nullptr) << path;
        ASSERT_NE(Main(), nullptr) << path;
        EXPECT_EQ(app->Session().Reading().RashiReading, reading) << path;
        EXPECT_EQ(app->Session().Reading().MoonSign, "Kataka") << path;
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
    EXPECT_EQ(
        prompt.Messages,
        (std::vector<ShownMessage>{{"The Reading Could Not Be Saved.\n\nThe file is read-only.", MessageIcon::Error}}));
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
    // The fixed message, then why.
    for (const auto& [target, why] : {std::pair{dir.filePath("missing/x.vss"), "No such file or directory"},
                                      std::pair{dir.filePath("taken.vss"), "The target is not a regular file."}}) {
        files.Paths.push_back(target.toStdString());
        Click(Result(), "cmdSave");
        EXPECT_EQ(prompt.Messages, (std::vector<ShownMessage>{{std::string("The Reading Could Not Be Saved.\n\n") + why,
                                                               MessageIcon::Error}}));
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

// The result window opens over the input window and names the person; Back
// To Main brings the input window back where it stood.
TEST_F(Desktop, ResultWindowTitleAndPlaces) {
    ASSERT_TRUE(app->Start());
    const QRect room = Main()->screen()->availableGeometry();
    Main()->move(room.center() - QPoint(Main()->width() / 2, Main()->height() / 2) + QPoint(7, 5));
    Settle();
    const QRect where = Main()->geometry();
    EnterGreenwichBirth();
    Click(Main(), "cmdRashi");
    ASSERT_NE(Result(), nullptr);
    // Over the input window, when the screen has room for it (the offscreen
    // screen of the tests is smaller than the window).
    if (room.width() >= Result()->width() + 20 && room.height() >= Result()->height() + 20) {
        EXPECT_LE((Result()->geometry().center() - where.center()).manhattanLength(), 2);
    }
    EXPECT_EQ(Result()->windowTitle(), "Asha Rao \u2014 DE Zazo Raza v1.20");
    EXPECT_EQ(Main()->windowTitle(), "DE Zazo Raza v1.20");
    Main()->move(300, 200);  // moved while hidden, as a window manager may
    Click(Result(), "cmdBack");
    EXPECT_EQ(Main()->geometry(), where);
}

// A file name for a person: the name as written, without what a file name
// cannot hold (worked examples).
TEST(SuggestedFileName, FromThePersonsName) {
    const std::pair<const char*, const char*> rows[] = {
        {"  Ravi Shankar  Mishra ", "Ravi Shankar Mishra.vss"},
        {"S\u012Bt\u0101 Rao", "S\u012Bt\u0101 Rao.vss"},
        {"a/b\\c", "a b c.vss"},
        {"..hidden", "hidden.vss"},
        {"   ", ""},
    };
    for (const auto& [name, file] : rows) EXPECT_EQ(ui::DesktopApp::SuggestedFileName(name, "vss"), file) << name;
}

// However long the life, the Timeline table opens on the stay in force today
// (born 3 April 1920 with the Moon in Kanya: the Peak of Sade Sati in 2011).
TEST_F(Desktop, TimelineTableOpensOnTodaysRow) {
    ASSERT_TRUE(app->Start());
    EnterBirth({"Old", 4, 3, 1920, 0, "0", "0", "0", "0", true, "51", "28"});
    ChooseCurrentDay(2, 22, 2011, 0);
    Click(Main(), "cmdRashi");
    ASSERT_NE(Result(), nullptr);
    Find<QTabWidget>(Result(), "TS")->setCurrentIndex(4);
    Settle();
    auto* table = Find<QTableWidget>(Result(), "tblTimeline");
    int today = -1;
    for (int row = 0; row < table->rowCount() && today < 0; ++row)
        if (table->item(row, 5)->text().contains("in force today", Qt::CaseInsensitive)) today = row;
    ASSERT_GT(today, 10);
    EXPECT_GT(table->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(table->viewport()->rect().contains(table->visualItemRect(table->item(today, 0))));
    EXPECT_EQ(table->currentRow(), today);
}

}  // namespace

namespace {

using namespace uitest;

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
    EXPECT_TRUE(app->Session().Reading().HasDetails);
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

// A saved reading made with the precise ephemeris and the Raman ayanamsa is
// shown by them, but opening it leaves the user's own choice (Classic,
// Lahiri) in the Options menu and in the settings store.
TEST_F(Desktop, AFilesSettingsApplyToThatReadingOnly) {
    QTemporaryDir dir;
    app::Session maker;
    maker.Settings = {engine::Ephemeris::Precise, engine::AyanamsaChoice::Raman};
    fakes::FakeCalculationView view;
    view.Panels[0] = fakes::PanelOf({4, 12, 1992, 0, 0}, fakes::Greenwich);
    view.Panels[1] = fakes::PanelOf({2, 22, 2011, 0, 0}, fakes::Greenwich);
    ASSERT_TRUE(maker.RunCalculation(view));
    const QString path = WriteFile(dir, "raman.vss", maker.SavedContent());

    ASSERT_TRUE(app->Start());
    app->OpenReadingFile(path.toStdString());
    Settle();
    ASSERT_NE(Result(), nullptr);
    EXPECT_TRUE(Text(Result(), "lblEphemeris").startsWith("Signs by the Swiss Ephemeris, Raman ayanamsa."))
        << Text(Result(), "lblEphemeris").toStdString();
    EXPECT_EQ(app->Session().Settings.Ephemeris, engine::Ephemeris::Classic);
    EXPECT_EQ(app->Session().Settings.Ayanamsa, engine::AyanamsaChoice::Lahiri);
    EXPECT_EQ(settings.Values.count({"Settings", "Ephemeris"}), 0u) << "nothing written to the store";
    EXPECT_EQ(settings.Values.count({"Settings", "Ayanamsa"}), 0u);

    Click(Result(), "cmdBack");
    ASSERT_NE(Main(), nullptr);
    EXPECT_TRUE(Find<QAction>(Main(), "mnuClassic")->isChecked());
    EXPECT_TRUE(Find<QAction>(Main(), "mnuAyanamsa_lahiri")->isChecked());
}

}  // namespace
