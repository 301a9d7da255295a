/*
 * Runs the desktop program: it owns the start-up, input, result and closing windows and a session
 * that computes and holds the reading, and it reaches the outside only through the injected
 * services. Start has to come first; it builds the start-up window, refuses a second copy, asks
 * about an update, reads the ephemeris and ayanamsa settings and shows the input window. A
 * calculation, an opened file and a precise recalculation each fill the session and then pass
 * through ShowResultWindow, which replaces any result window. BackToMain and OpenReadingFile move
 * between the input and result windows, and quitting_ is shared by QuitApplication,
 * ShowClosingWindow and the destructor.
 */
#include "ui/DesktopApp.hpp"

#include "atlas/PlaceChoice.hpp"

#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>

#include "app/ChartInput.hpp"
#include "app/FileIo.hpp"
#include "app/SavedReading.hpp"
#include "app/SettingsKeys.hpp"
#include "online/UpdateQuestion.hpp"
#include "ui/SharedBlocks.hpp"
#include "ui/Text.hpp"
#include "ui/frmAbout.hpp"
#include "ui/frmMain.hpp"
#include "ui/frmNagScreen.hpp"
#include "ui/frmNagScreen2.hpp"
#include "ui/frmResult.hpp"
#include "ui/frmTimeZone.hpp"
#include "wording/Say.hpp"

namespace ui {
namespace {

// The fields are a title, a filter, a default extension and an empty suggested name, which
// SaveReading fills in on a copy.
const app::FileDialogSpec SaveDialog{"Save Your Vedic Sade Sati Details", "DE Zazo Raza (*.vss)", "vss", {}};
const app::FileDialogSpec OpenDialog{"Select the source file", "DE Zazo Raza (*.vss)", "vss", {}};

}  // namespace

// pages_ is built from services_.Launcher, so it depends on services_ being constructed before it.
DesktopApp::DesktopApp(Services services, PlaceAtlas::Loader places)
    : services_(std::move(services)), pages_(services_.Launcher), places_(std::move(places)) {}

// quitting_ is set first so that ShowClosingWindow, if a window being deleted reaches it, does
// nothing and makes no new closing window; deleting a null window pointer does nothing.
DesktopApp::~DesktopApp() {
    quitting_ = true;
    delete closing_.data();
    delete result_.data();
    delete main_.data();
    delete startup_.data();
}

frmMain* DesktopApp::MainWindow() const { return main_; }
frmResult* DesktopApp::ResultWindow() const { return result_; }
frmNagScreen* DesktopApp::StartupWindow() const { return startup_; }
frmNagScreen2* DesktopApp::ClosingWindow() const { return closing_; }

// The start-up window is made before the guard check, but the random source is seeded only after
// it, so a refused second copy never seeds it; false means the program should not go on.
bool DesktopApp::Start() {
    startup_ = new frmNagScreen(*this, services_.Random);
    if (services_.Guard.AnotherInstanceRunning()) {
        Prompt().ShowMessage("Application is already running", app::MessageIcon::Information);
        QuitApplication();
        return false;
    }
    services_.Random.SeedFromTimer();
    AskForUpdate();
    const auto read = [this](const app::SettingsKey& key) {
        return services_.Settings.ReadText(key.Section, key.Name);
    };
    session_.Settings.Ephemeris =
        read(app::EphemerisKey) == "Precise" ? engine::Ephemeris::Precise : engine::Ephemeris::Classic;
    // An ayanamsa key that matches no row leaves the session's ayanamsa as it was.
    if (const auto* row = engine::AyanamsaByKey(read(app::AyanamsaKey))) session_.Settings.Ayanamsa = row->Choice;
    EnsureMainWindow()->show();
    startup_->hide();
    // This runs after the main window exists, because the start-up tests show it choosing which
    // offer label of the main window is visible.
    startup_->CoBrand_Randomize();
    // The atlas is read after the window has been drawn.
    QTimer::singleShot(0, this, [this] { places_.StartLoading(); });
    return true;
}

// The input window is made on first use and again after OpenReadingFile has closed it, which
// BackToMain relies on.
frmMain* DesktopApp::EnsureMainWindow() {
    if (!main_) main_ = new frmMain(*this);
    return main_;
}

void DesktopApp::RunCalculation() {
    // Without an input window there is nothing to read the details from, so nothing happens.
    if (main_) session_.RunCalculation(*main_);
}

void DesktopApp::ShowResultWindow() {
    // A new reading in place of one shown keeps that window's place; the
    // first stands over the input window, whose place is kept for Back.
    QRect place;
    // state is read only when place is valid, which is the only case where it was set from an old
    // window.
    Qt::WindowStates state;
    if (result_) {
        place = result_->geometry();
        state = result_->windowState();
        result_->CloseWithoutClosingWindow();
    }
    result_ = new frmResult(*this, session_.Reading());
    if (place.isValid()) {
        result_->setGeometry(place);
        result_->setWindowState(state);
    } else if (main_ && main_->isVisible()) {
        // The input window's place is kept here so that BackToMain can put it back.
        mainPlace_ = main_->saveGeometry();
        QRect centred({}, result_->size());
        centred.moveCenter(main_->geometry().center());
        if (const QScreen* screen = main_->screen()) {
            const QRect room = screen->availableGeometry();
            // Keeps the window on the screen. With room from 0 to 1919 and a width of 800, a left
            // edge of 1500 becomes 1119 (1919 minus 800). std::max keeps the upper bound at least
            // the lower one when the window is wider than the room.
            centred.moveLeft(
                std::clamp(centred.left(), room.left(), std::max(room.left(), room.right() - centred.width())));
            centred.moveTop(
                std::clamp(centred.top(), room.top(), std::max(room.top(), room.bottom() - centred.height())));
        }
        result_->move(centred.topLeft());
    }
    result_->show();
}

void DesktopApp::OpenSavedReading() {
    const std::optional<std::string> path = services_.Files.ChooseOpenFile(OpenDialog);
    // A cancelled dialog, or an empty path, leaves everything as it was.
    if (!path || path->empty()) return;
    OpenReadingFile(*path);
}

void DesktopApp::OpenReadingFile(const std::string& path) {
    // A name that does not end in "vss", a file that cannot be read, and a
    // first line that is no sign name all leave everything as it was.
    const std::optional<std::string> content =
        app::HasSavedReadingExtension(path) ? app::ReadWholeFile(path) : std::nullopt;
    if (!content) {
        Prompt().ShowMessage(app::CheckTheFileMessage, app::MessageIcon::Error);
        return;
    }
    // Without details, the timeline's dates in the zone the Current Day
    // Details panel holds.
    long zoneMinutes = 0;
    if (main_) {
        app::BirthDetails zone;
        app::ApplyPanel(zone, main_->Entries(app::CurrentDayPanel));
        zoneMinutes = app::ZoneMinutes(zone);
    }
    // Told against Saturn's sign now, so that the status tells the truth today.
    if (const auto opened = session_.OpenSavedReading(*content, services_.Clock.NowUtc(), zoneMinutes); !opened) {
        Prompt().ShowMessage(opened.Reason(), app::MessageIcon::Error);
        return;
    }
    ShowResultWindow();
    // The input window is closed only after the new result window is shown.
    if (main_) main_->CloseWithoutClosingWindow();
    if (startup_) startup_->hide();
    if (closing_) closing_->hide();
}

void DesktopApp::BringToFront() {
    // The result window is preferred; the input window is used only when no result window exists.
    QWidget* window = result_ ? static_cast<QWidget*>(result_.data()) : static_cast<QWidget*>(main_.data());
    if (!window) return;
    window->show();
    // Only the minimized flag is cleared, so a maximized or full-screen state survives.
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->raise();
    window->activateWindow();
}

// Slashes, backslashes and control characters become spaces and leading dots are dropped, so
// ".hidden" gives "hidden.vss", and "..." leaves nothing, which gives an empty suggestion.
std::string DesktopApp::SuggestedFileName(std::string_view personName, std::string_view extension) {
    // The name as written, without what a file name cannot hold.
    QString name = Q(personName).simplified();
    for (QChar& c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    name = name.simplified();
    while (name.startsWith(QLatin1Char('.'))) name.remove(0, 1);
    if (name.isEmpty()) return {};
    return S(name) + "." + std::string(extension);
}

void DesktopApp::ShowSavedIn(wording::Id sentence, const std::string& path) {
    // With no result window the message is not shown anywhere.
    if (result_) result_->statusBar()->showMessage(Q(wording::Say(sentence, {path})));
}

void DesktopApp::SaveReading() {
    // A copy is taken so that the shared SaveDialog keeps an empty suggested name.
    app::FileDialogSpec dialog = SaveDialog;
    dialog.SuggestedName = SuggestedFileName(session_.Reading().Name, dialog.DefaultExtension);
    const std::optional<std::string> path = services_.Files.ChooseSaveFile(dialog);
    if (!path || path->empty()) return;
    // The fixed message, then why, as the system gave it.
    if (const auto saved = app::WriteFileAtomically(*path, session_.SavedContent()); !saved) {
        // The fixed message, a blank line, then the reason the write failed.
        Prompt().ShowMessage(std::string(app::NotSavedMessage) + "\n\n" + saved.Reason(), app::MessageIcon::Error);
        return;
    }
    ShowSavedIn(wording::Id::ReadingSavedTo, *path);
}

void DesktopApp::BackToMain() {
    // A window made anew after a saved reading was opened shows the person
    // the file held.
    const bool made = !main_;
    frmMain* main = EnsureMainWindow();
    const app::ReadingFacts& reading = session_.Reading();
    // Only a freshly made window is filled in, so an existing one keeps what the user typed.
    if (made && reading.HasDetails)
        main->SetEntries(reading.Name,
                         {reading.Places[app::PersonalPanel].Entries, reading.Places[app::CurrentDayPanel].Entries});
    main->ShowPanel(0);
    // mainPlace_ is empty until a first result window has stood over the input window.
    if (!mainPlace_.isEmpty()) main->restoreGeometry(mainPlace_);
    main->show();
    main->raise();
    if (result_) result_->CloseWithoutClosingWindow();
    if (startup_) startup_->hide();
    if (closing_) closing_->hide();
}

void DesktopApp::ShowTimeZonePicker(int group) {
    // The group is stored so that the picker's callback writes the chosen zone into that group of
    // the input window.
    ZoneGroupIndex = group;
    frmTimeZone picker(main_, [this](const QString& hour, const QString& minute) {
        if (main_) main_->SetZoneTexts(ZoneGroupIndex, hour, minute);
    });
    AddQuitKey(&picker, *this);
    // exec blocks in a modal loop until the picker is closed.
    picker.exec();
}

void DesktopApp::ShowAbout() {
    frmAbout about(main_, *this);
    AddQuitKey(&about, *this);
    about.exec();
}

void DesktopApp::AskForUpdate() { online::AskForUpdate(services_.Settings, services_.Clock, Prompt(), pages_); }

void DesktopApp::SetEphemeris(engine::Ephemeris choice) {
    session_.Settings.Ephemeris = choice;
    // Stored as text; Start reads back anything other than "Precise" as Classic.
    services_.Settings.WriteText(app::EphemerisKey.Section, app::EphemerisKey.Name,
                                 choice == engine::Ephemeris::Precise ? "Precise" : "Classic");
}

void DesktopApp::SetAyanamsa(engine::AyanamsaChoice choice) {
    session_.Settings.Ayanamsa = choice;
    services_.Settings.WriteText(app::AyanamsaKey.Section, app::AyanamsaKey.Name, engine::AyanamsaOf(choice).Key);
}

void DesktopApp::UsePreciseEphemeris() {
    SetEphemeris(engine::Ephemeris::Precise);
    if (main_) main_->SetEphemerisShown(engine::Ephemeris::Precise);
    // Recalculated against the present moment; if that fails, the message is shown and the old
    // result window stays.
    if (const auto done = session_.Recalculate(services_.Clock.NowUtc()); !done) {
        Prompt().ShowMessage(done.Reason(), app::MessageIcon::Error);
        return;
    }
    ShowResultWindow();
}

void DesktopApp::ShowClosingWindow() {
    // While quitting, no closing window is made or shown.
    if (quitting_) return;
    if (!closing_) {
        services_.Random.SeedFromTimer();
        // The random source is seeded, and a number drawn, only when the closing window is first
        // made; later calls show the same window again.
        closing_ = new frmNagScreen2(*this, services_.Random.Next());
    }
    closing_->show();
    // With no other window of the program left, the closing window takes the
    // keyboard, so that it can be answered without a mouse.
    const bool alone = !(main_ && main_->isVisible()) && !(result_ && result_->isVisible());
    if (alone) {
        closing_->raise();
        closing_->activateWindow();
    }
}

void DesktopApp::QuitApplication() {
    // The body runs once. deleteLater defers each deletion to the event loop, and Exit is called
    // only when one was given.
    if (quitting_) return;
    quitting_ = true;
    for (QWidget* window : {static_cast<QWidget*>(closing_.data()), static_cast<QWidget*>(result_.data()),
                            static_cast<QWidget*>(main_.data()), static_cast<QWidget*>(startup_.data())}) {
        if (!window) continue;
        window->hide();
        window->deleteLater();
    }
    if (services_.Exit) services_.Exit();
}

}  // namespace ui
