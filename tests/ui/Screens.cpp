// Draws the program's windows in chosen states to PNG files, for looking at
// them: `ui_screens FOLDER`. Runs on any Qt platform (offscreen, or a real
// display under a window manager).
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <functional>
#include <optional>

#include "app/SavedReading.hpp"
#include "fakes/FakePlatform.hpp"
#include "fakes/TypedBirth.hpp"
#include "ui/DesktopApp.hpp"
#include "ui/Look.hpp"
#include "ui/frmAbout.hpp"
#include "ui/frmMain.hpp"
#include "ui/frmNagScreen2.hpp"
#include "ui/frmResult.hpp"
#include "ui/frmTimeZone.hpp"

namespace {

// A birth as typed, together with the current day it is judged against.
struct Birth {
    uitest::TypedBirth birth;
    uitest::ChosenDay now;
};

// Holds the output folder, and in paths_ the fake file chooser's queue of the program made by the
// latest Shoot.
class Screens {
public:
    explicit Screens(QString folder) : folder_(std::move(folder)) {}

    // The birth is typed first, then the current day is chosen, both through the uitest helpers.
    void Enter(ui::frmMain* main, const Birth& b) {
        uitest::EnterBirth(main, b.birth);
        uitest::ChooseCurrentDay(main, b.now);
    }

    // One fresh program a picture.
    void Shoot(const QString& file, const std::function<QWidget*(ui::DesktopApp&)>& stage, QSize size = {}) {
        // These are declared before the app, so they are destroyed after it; each picture gets
        // fresh fakes and a fresh program.
        fakes::FakePrompt prompt;
        fakes::FakeFileChooser files;
        fakes::FakeGuard guard;
        fakes::FakeClock clock;
        fakes::FakeRandom random;
        fakes::FakeLauncher launcher;
        fakes::FakeSettings settings;
        // By the start-up tests, 0.25 puts the full-brand offer in front, so every picture shows
        // the same offer.
        random.Value = 0.25f;
        // The last service is an exit action that does nothing, so a quit inside a stage does not
        // end this run.
        ui::DesktopApp app({prompt, files, guard, clock, random, launcher, settings, [] {}});
        app.Start();
        // This points into the local chooser and dangles once Shoot returns; only stages may use
        // it.
        paths_ = &files.Paths;
        QWidget* window = stage(app);
        // A stage that yields no window, such as a calculation with no result window, gives no
        // picture.
        if (!window) return;
        // A default QSize is invalid and leaves the window's own size; QSize(1, 1) is held at the
        // widget's minimum size by resize.
        if (size.isValid()) window->resize(size);
        window->show();
        // The wait lets pending events and layout run before the window is drawn.
        QTest::qWait(200);
        window->grab().save(QDir(folder_).filePath(file + QStringLiteral(".png")));
    }

    // Public so that staging lambdas can queue file paths for the next open dialog.
    std::deque<std::optional<std::string>>* paths_ = nullptr;

private:
    QString folder_;
};

// Tab indices come from the picture names: 4 for the timeline, 1 for the details, 3 for the Moon
// sign pages, and 2 by default.
QWidget* Calculate(ui::DesktopApp& app, Screens& s, const Birth& b, int tab = 2) {
    s.Enter(app.MainWindow(), b);
    app.RunCalculation();
    // The short wait lets the result window be made and laid out.
    QTest::qWait(50);
    auto* result = app.ResultWindow();
    if (result) result->findChild<QTabWidget*>("TS")->setCurrentIndex(tab);
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // Every picture's program closes its windows, and the one QApplication has to outlive all of
    // them.
    QApplication::setQuitOnLastWindowClosed(false);
    ui::ApplyLook(application);
    // With no argument, the pictures go into "screens" under the working directory.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screens");
    QDir().mkpath(folder);
    Screens s(folder);

    // "disagreement" and "passing" share a birth and differ only in the current day; "boundary" is
    // "notPassing" born at hour 18.
    const Birth notPassing{{"Asha Rao", 4, 12, 1992, 0, "0", "0", "0", "0", true, "51", "28"}, {2, 22, 2011, 0}};
    const Birth disagreement{{"Meera", 3, 18, 1985, 12, "5", "30", "72", "50", false, "18", "58"}, {3, 31, 2025, 12}};
    const Birth passing{{"Ravi", 3, 18, 1985, 12, "5", "30", "72", "50", false, "18", "58"}, {6, 1, 2021, 12}};
    const Birth boundary{{"Near Boundary", 4, 12, 1992, 18, "0", "0", "0", "0", true, "51", "28"}, {2, 22, 2011, 0}};

    s.Shoot("input-default", [](ui::DesktopApp& app) { return app.MainWindow(); });
    s.Shoot("input-current-day", [](ui::DesktopApp& app) {
        app.MainWindow()->ShowPanel(1);
        return app.MainWindow();
    });
    s.Shoot(
        "input-minimum", [](ui::DesktopApp& app) { return app.MainWindow(); }, QSize(1, 1));
    s.Shoot(
        "input-large", [](ui::DesktopApp& app) { return app.MainWindow(); }, QSize(1280, 900));
    s.Shoot(
        "result-minimum-timeline", [&](ui::DesktopApp& app) { return Calculate(app, s, notPassing, 4); }, QSize(1, 1));
    s.Shoot(
        "result-large-timeline", [&](ui::DesktopApp& app) { return Calculate(app, s, notPassing, 4); },
        QSize(1280, 900));
    s.Shoot("sadesati-not-passing", [&](ui::DesktopApp& app) { return Calculate(app, s, notPassing); });
    s.Shoot("sadesati-passing", [&](ui::DesktopApp& app) { return Calculate(app, s, passing); });
    s.Shoot("sadesati-disagreement", [&](ui::DesktopApp& app) { return Calculate(app, s, disagreement); });
    s.Shoot("sadesati-near-boundary", [&](ui::DesktopApp& app) { return Calculate(app, s, boundary); });
    s.Shoot(
        "sadesati-small", [&](ui::DesktopApp& app) { return Calculate(app, s, disagreement); }, QSize(760, 520));
    s.Shoot("timeline-near-boundary", [&](ui::DesktopApp& app) { return Calculate(app, s, boundary, 4); });
    s.Shoot("details-current-day", [&](ui::DesktopApp& app) { return Calculate(app, s, notPassing, 1); });

    // The place line when the City names another place, and a name the
    // atlas lacks; the focus on a dark button and on a tab bar; a long life's
    // timeline opened on today's row.
    const atlas::PlaceChoice varanasi{"Varanasi",     "Uttar Pradesh", "India", "IN",
                                      "Asia/Kolkata", 25.3167,         83.0104, false};
    // Only the first six characters name the file, giving "input-city-Mumbai" and
    // "input-city-Chakia".
    for (const char* typed : {"Mumbai", "Chakiapur Khurd"})
        s.Shoot(QStringLiteral("input-city-%1").arg(QLatin1String(typed).left(6)), [&](ui::DesktopApp& app) {
            ui::frmMain* main = app.MainWindow();
            // The city field already names a chosen place when another name is typed over it.
            main->SetPlaceChoice(0, varanasi);
            auto* city = main->findChild<QLineEdit*>("txtCity(0)");
            city->clear();
            uitest::TypeInto(main, "txtCity(0)", QString::fromLatin1(typed));
            // Only the name the atlas lacks leaves the field by Tab; "Mumbai" is shot with the
            // focus still in the field.
            if (QString::fromLatin1(typed) != "Mumbai") QTest::keyClick(city, Qt::Key_Tab);
            return main;
        });
    s.Shoot("focus-get-button", [](ui::DesktopApp& app) {
        ui::frmMain* main = app.MainWindow();
        main->ShowPanel(1);
        // The window is shown and made active before the focus is set, so that the focus is drawn
        // in the picture.
        main->show();
        QApplication::setActiveWindow(main);
        main->findChild<QWidget*>("cmdRashi")->setFocus();
        return main;
    });
    s.Shoot("focus-tab-bar", [&](ui::DesktopApp& app) -> QWidget* {
        auto* result = Calculate(app, s, notPassing);
        if (!result) return nullptr;
        result->show();
        QApplication::setActiveWindow(result);
        result->findChild<QTabWidget*>("TS")->tabBar()->setFocus();
        return result;
    });
    // A 1920 birth gives a long timeline.
    const Birth longLife{{"Old", 4, 3, 1920, 0, "0", "0", "0", "0", true, "51", "28"}, {2, 22, 2011, 0}};
    s.Shoot("timeline-long-life", [&](ui::DesktopApp& app) { return Calculate(app, s, longLife, 4); });

    {
        // The picker is made directly, with no parent and a callback that ignores the choice, and
        // is destroyed at the end of this block.
        ui::frmTimeZone picker(nullptr, [](const QString&, const QString&) {});
        picker.show();
        QTest::qWait(200);
        picker.grab().save(QDir(folder).filePath(QStringLiteral("picker.png")));
    }
    // The Moon sign pages, the About window and the closing window.
    for (int page : {0, 1, 3, 7, 8})
        s.Shoot(QStringLiteral("rashi-page%1").arg(page), [&](ui::DesktopApp& app) -> QWidget* {
            auto* result = Calculate(app, s, passing, 3);
            // ResultWindow returns an frmResult, so casting back is valid.
            if (result) static_cast<ui::frmResult*>(result)->ShowRashiPanel(page);
            return result;
        });
    // The About window is made with the main window as its parent.
    s.Shoot("about", [](ui::DesktopApp& app) -> QWidget* { return new ui::frmAbout(app.MainWindow(), app); });
    s.Shoot("closing", [](ui::DesktopApp& app) -> QWidget* {
        app.ShowClosingWindow();
        return app.ClosingWindow();
    });

    // The temporary folder lives until main returns, so the file stays for both shots.
    QTemporaryDir dir;
    QFile oneLine(dir.filePath("old.vss"));
    oneLine.open(QIODevice::WriteOnly);
    oneLine.write(QByteArray::fromStdString(app::SavedReadingContent("Simha")));
    oneLine.close();
    for (const char* tab : {"0", "2"})
        s.Shoot(QStringLiteral("opened-one-line-tab%1").arg(QLatin1String(tab)), [&](ui::DesktopApp& app) -> QWidget* {
            // The queued path becomes the answer the fake chooser gives to OpenSavedReading's
            // dialog.
            s.paths_->push_back(oneLine.fileName().toStdString());
            app.OpenSavedReading();
            auto* result = app.ResultWindow();
            // "0" and "2" are turned into tab indices 0 and 2.
            if (result) result->findChild<QTabWidget*>("TS")->setCurrentIndex(QByteArray(tab).toInt());
            return result;
        });
    // Failed saves do not change the result.
    return 0;
}
