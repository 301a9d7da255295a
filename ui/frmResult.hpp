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

class frmResult : public QMainWindow {
    Q_OBJECT
public:
    // The window of a reading: it keeps its own copy of the facts.
    frmResult(DesktopApp& app, app::ReadingFacts reading);

    // Inner tab k (0..8) and its sub-panel to the front.
    void ShowRashiPanel(int subPanel);
    // Closing by program (Back To Main) shows no closing window.
    void CloseWithoutClosingWindow();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* BuildDetails(int panel);
    QWidget* BuildSadeSati();
    QWidget* BuildRashi(const reading::RashiReading& reading);
    QWidget* BuildSignFacts(int subPanel, const reading::RashiReading& reading);
    QWidget* BuildAbout();
    void CreateMenus();

    DesktopApp& app_;
    app::ReadingFacts facts_;
    QTabWidget* TS_ = nullptr;
    QTabWidget* TSRashi_ = nullptr;
    CloseBox closeBox_;
};

// The sign picture kept under an English sign name; null when none is.
QPixmap SignPicture(const QString& englishName);

}  // namespace ui
