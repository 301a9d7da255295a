#pragma once
// The desktop program: the session, the services it runs on, its windows,
// and the operations that move between them.

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

#include "app/Platform.hpp"
#include "app/Session.hpp"
#include "online/Pages.hpp"
#include "report/ReportData.hpp"
#include "ui/PlaceField.hpp"
#include "ui/TimelineView.hpp"
#include "wording/Sentences.hpp"

namespace ui {

class frmMain;
class frmResult;
class frmNagScreen;
class frmNagScreen2;

struct Services {
    app::UserPrompt& Prompt;
    app::FileChooser& Files;
    app::InstanceGuard& Guard;
    app::Clock& Clock;
    app::RandomSource& Random;
    app::UrlLauncher& Launcher;
    app::SettingsStore& Settings;
    // Ends the program's event loop; tests record the call instead.
    std::function<void()> Exit;
};

class DesktopApp : public QObject {
    Q_OBJECT
public:
    // `places` reads the City fields' atlas (on a thread of its own).
    explicit DesktopApp(Services services, PlaceAtlas::Loader places = PlaceAtlas::BuiltIn);
    ~DesktopApp() override;

    // The start-up sequence. False when the program ends at once (a second
    // copy).
    bool Start();

    void RunCalculation();
    // A new result window for the latest reading.
    void ShowResultWindow();
    void OpenSavedReading();
    // Opens a saved reading by its path, as the file dialog would have
    // chosen it: the program's command line and a second copy hand files in.
    void OpenReadingFile(const std::string& path);
    // The window the user works in, raised and active.
    void BringToFront();
    void SaveReading();
    // The printed report of the latest reading: to a PDF file the user
    // chooses, or through the system's print dialog.
    void SaveReportAsPdf();
    void PrintReport();
    void BackToMain();
    // Stores the group in ZoneGroupIndex and shows the picker modally.
    void ShowTimeZonePicker(int group);
    void ShowAbout();
    void AskForUpdate();
    // The ephemeris that decides the signs; kept in the settings store.
    void SetEphemeris(engine::Ephemeris choice);
    // The ayanamsa of the Swiss Ephemeris; kept in the settings store.
    void SetAyanamsa(engine::AyanamsaChoice choice);
    // Switches to the Swiss Ephemeris and computes the reading again.
    void UsePreciseEphemeris();
    // Shown when the input window or the result window is closed by the user.
    void ShowClosingWindow();
    void QuitApplication();

    app::Session& Session() { return session_; }
    online::Pages& Pages() { return pages_; }
    // The atlas of the City fields, read in the background once the input
    // window is up.
    PlaceAtlas& Places() { return places_; }
    app::UserPrompt& Prompt() { return services_.Prompt; }
    app::UrlLauncher& Launcher() { return services_.Launcher; }
    app::Clock& Clock() { return services_.Clock; }
    frmMain* MainWindow() const;
    frmResult* ResultWindow() const;
    frmNagScreen* StartupWindow() const;
    frmNagScreen2* ClosingWindow() const;

    // The zone group the picker writes: 0 or 1.
    int ZoneGroupIndex = 0;

    // "Ravi Shankar Mishra.vss": the file name a save offers for a person.
    static std::string SuggestedFileName(std::string_view personName, std::string_view extension);

private:
    frmMain* EnsureMainWindow();
    // Where a file went, in the result window's status bar.
    void ShowSavedIn(wording::Id sentence, const std::string& path);
    report::ReportData CurrentReport();

    Services services_;
    app::Session session_;
    online::Pages pages_;
    PlaceAtlas places_;
    QPointer<frmNagScreen> startup_;
    QPointer<frmMain> main_;
    QPointer<frmResult> result_;
    QPointer<frmNagScreen2> closing_;
    bool quitting_ = false;
    QByteArray mainPlace_;  // where the input window stood when a result window took its place
};

}  // namespace ui
