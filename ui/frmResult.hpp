#pragma once
// The result window: the details as entered, the Sade Sati verdict, and the
// Moon sign described on nine sub-panels.

#include <QMainWindow>

#include <optional>

#include "app/PanelEntries.hpp"
#include "app/Session.hpp"
#include "reading/RashiReading.hpp"
#include "ui/TimelineView.hpp"

class QLabel;
class QTabWidget;

#include "ui/Look.hpp"

namespace ui {

class DesktopApp;

// What the window shows of the details behind the reading: the entries as
// the calculation used them, or none for a saved reading without them.
struct EnteredDetails {
    std::string Name;
    app::PanelEntries Panels[2];
    bool Present = true;
    std::string Note;  // why a saved file's details are not shown
};

// What the window shows beyond the reading itself.
struct ReadingExtras {
    std::string Ephemeris;                          // what decided the signs
    std::string MoonSign, SaturnSign;               // Sanskrit names the verdict used
    std::optional<app::MoonBoundary> MoonBoundary;  // the natal Moon near a sign boundary
    std::optional<std::string> Disagreement;        // classic theory and Swiss Ephemeris differ
    reading::PresentFacts Facts;                    // the present on the timeline
    std::string Ayanamsa;                           // the ayanamsa in force, named with its value
    TimelineFacts Timeline;
};

class frmResult : public QMainWindow {
    Q_OBJECT
public:
    frmResult(DesktopApp& app, const reading::RashiReading& reading, const EnteredDetails& details,
              ReadingExtras extras);

    // Inner tab k (0..8) and its sub-panel to the front.
    void ShowRashiPanel(int subPanel);
    // Closing by program (Back To Main) shows no closing window.
    void CloseWithoutClosingWindow();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* BuildDetails(int panel, const EnteredDetails& details);
    QWidget* BuildSadeSati(const reading::RashiReading& reading);
    QWidget* BuildRashi(const reading::RashiReading& reading);
    QWidget* BuildSignFacts(int subPanel, const reading::RashiReading& reading);
    QWidget* BuildAbout();
    void CreateMenus();

    DesktopApp& app_;
    ReadingExtras extras_;
    QTabWidget* TS_ = nullptr;
    QTabWidget* TSRashi_ = nullptr;
    CloseBox closeBox_;
};

// The sign picture kept under an English sign name; null when none is.
QPixmap SignPicture(const QString& englishName);

}  // namespace ui
