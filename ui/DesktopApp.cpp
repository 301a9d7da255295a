#include "ui/DesktopApp.hpp"

#include <QTimer>

#include "app/FileIo.hpp"
#include "app/SavedReading.hpp"
#include "ui/frmAbout.hpp"
#include "ui/frmMain.hpp"
#include "ui/frmNagScreen.hpp"
#include "ui/frmNagScreen2.hpp"
#include "online/UpdateQuestion.hpp"
#include "ui/frmResult.hpp"
#include "ui/frmTimeZone.hpp"

namespace ui {
namespace {

const app::FileDialogSpec SaveDialog{"Save Your Vedic Sade Sati Details", "DE Zazo Raza (*.vss)", "vss"};
const app::FileDialogSpec OpenDialog{"Select the source file", "DE Zazo Raza (*.vss)", "vss"};
constexpr std::string_view EphemerisKey = "Ephemeris";

}  // namespace

DesktopApp::DesktopApp(Services services, PlaceAtlas::Loader places)
    : services_(std::move(services)), pages_(services_.Launcher), places_(std::move(places)) {}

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

bool DesktopApp::Start() {
    startup_ = new frmNagScreen(*this, services_.Random);
    if (services_.Guard.AnotherInstanceRunning()) {
        Prompt().ShowMessage("Application is already running", app::MessageIcon::Information);
        QuitApplication();
        return false;
    }
    services_.Random.SeedFromTimer();
    AskForUpdate();
    session_.EphemerisChoice = services_.Settings.ReadText(online::SettingsSection, EphemerisKey) == "Precise"
                                   ? engine::Ephemeris::Precise
                                   : engine::Ephemeris::Classic;
    EnsureMainWindow()->show();
    startup_->hide();
    startup_->CoBrand_Randomize();
    // The atlas is read after the window has been drawn.
    QTimer::singleShot(0, this, [this] { places_.StartLoading(); });
    return true;
}

frmMain* DesktopApp::EnsureMainWindow() {
    if (!main_) main_ = new frmMain(*this);
    return main_;
}

void DesktopApp::RunCalculation() {
    if (main_) session_.RunCalculation(*main_);
}

void DesktopApp::ShowResultWindow() {
    // The details are the input window's fields as they stand; after a saved
    // reading was opened there is no input window, and the start values show.
    EnteredDetails details;
    if (main_) {
        details.Name = main_->NameText();
        details.Panels[0] = main_->Entries(0);
        details.Panels[1] = main_->Entries(1);
    }
    ReadingExtras extras;
    extras.Ephemeris = session_.EphemerisUsed;
    if (const auto boundary = session_.NatalMoonBoundary()) extras.MoonBoundary = boundary->Sentence;
    TimelineFacts& facts = extras.Timeline;
    facts.Timeline = session_.Timeline();
    facts.Now = session_.CurrentJd;
    facts.ZoneMinutes = session_.CurrentZoneMinutes;
    facts.Position = reading::DescribePosition(facts.Timeline, facts.Now, facts.ZoneMinutes);
    facts.Ephemeris = session_.Precise().Description();
    facts.Disagreement = session_.ClassicDisagreement();

    if (result_) result_->CloseWithoutClosingWindow();
    result_ = new frmResult(*this, session_.RashiReading, details, std::move(extras));
    result_->show();
}

void DesktopApp::OpenSavedReading() {
    const std::optional<std::string> path = services_.Files.ChooseOpenFile(OpenDialog);
    if (!path || path->empty()) return;
    // A name that does not end in "vss", a file that cannot be read, and a
    // first line that is no sign name all leave everything as it was.
    const std::optional<std::string> content =
        app::HasSavedReadingExtension(*path) ? app::ReadWholeFile(*path) : std::nullopt;
    // Told against Saturn's sign now, so that the status tells the truth today.
    if (!content || !session_.OpenSavedReading(*content, services_.Clock.NowUtc())) {
        Prompt().ShowMessage(app::CheckTheFileMessage, app::MessageIcon::Error);
        return;
    }
    // The timeline's dates in the zone the Current Day Details panel holds.
    if (main_) {
        app::BirthDetails zone;
        app::ApplyPanel(zone, main_->Entries(app::CurrentDayPanel), true);
        session_.CurrentZoneMinutes = app::ZoneMinutes(zone);
    }
    ShowResultWindow();
    if (main_) main_->CloseWithoutClosingWindow();
    if (startup_) startup_->hide();
    if (closing_) closing_->hide();
}

void DesktopApp::SaveReading() {
    const std::optional<std::string> path = services_.Files.ChooseSaveFile(SaveDialog);
    if (!path || path->empty()) return;
    if (!app::WriteFileAtomically(*path, app::SavedReadingContent(session_.MoonSign)))
        Prompt().ShowMessage(app::NotSavedMessage, app::MessageIcon::Error);
}

void DesktopApp::BackToMain() {
    frmMain* main = EnsureMainWindow();
    main->ShowPanel(0);
    main->show();
    main->raise();
    if (result_) result_->CloseWithoutClosingWindow();
    if (startup_) startup_->hide();
    if (closing_) closing_->hide();
}

void DesktopApp::ShowTimeZonePicker(int group) {
    ZoneGroupIndex = group;
    frmTimeZone picker(main_, [this](const QString& hour, const QString& minute) {
        if (main_) main_->SetZoneTexts(ZoneGroupIndex, hour, minute);
    });
    picker.exec();
}

void DesktopApp::ShowAbout() {
    frmAbout about(main_, *this);
    about.exec();
}

void DesktopApp::AskForUpdate() { online::AskForUpdate(services_.Settings, services_.Clock, Prompt(), pages_); }

void DesktopApp::SetEphemeris(engine::Ephemeris choice) {
    session_.EphemerisChoice = choice;
    services_.Settings.WriteText(online::SettingsSection, EphemerisKey,
                                 choice == engine::Ephemeris::Precise ? "Precise" : "Classic");
}

void DesktopApp::ShowClosingWindow() {
    if (quitting_) return;
    if (!closing_) {
        services_.Random.SeedFromTimer();
        closing_ = new frmNagScreen2(*this, services_.Random.Next());
    }
    closing_->show();
}

void DesktopApp::QuitApplication() {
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
