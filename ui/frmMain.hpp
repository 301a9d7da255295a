#pragma once
// The birth-details window: two panels of entries on top of each other, the
// checks, the digit-only key filter, and the way to a reading.

#include <QMainWindow>
#include <array>

#include "app/Platform.hpp"
#include "app/Session.hpp"
#include "app/Validation.hpp"
#include "atlas/PlaceChoice.hpp"

class QAction;
class QLabel;
class QPushButton;
class QStackedWidget;
class QWidget;

#include "ui/Look.hpp"

namespace ui {

class DesktopApp;
class DetailsPanel;

class frmMain : public QMainWindow, public app::CalculationView {
    Q_OBJECT
public:
    explicit frmMain(DesktopApp& app);

    // app::CalculationView
    bool ValidateBirthDetails() override;
    std::string NameText() const override;
    app::PanelEntries Entries(int panel) const override;
    void ShowResult() override;
    void ShowFailure(const std::string& reason) override;

    // Brings panel p (0 Personal Details, 1 Current Day Details) to the front.
    void ShowPanel(int panel);
    int FrontPanel() const;
    // Which advert is in front: true for the full-brand offer.
    void BringAdvertToFront(bool fullBrand);
    // Puts the present moment and the system's zone into the Current Day
    // Details panel.
    void SetPresent(const app::LocalMoment& now);
    // Fills the name and both panels, as a saved reading restores them.
    void SetEntries(const std::string& name, const std::array<app::PanelEntries, 2>& panels);
    // Ticks the Options menu's entry of an ephemeris.
    void SetEphemerisShown(engine::Ephemeris choice);
    // The zone fields of a panel, written by the time zone picker.
    void SetZoneTexts(int panel, const QString& hour, const QString& minute);
    // The place of panel p chosen from the atlas, while it decides the
    // panel's coordinates and zone; empty when they were entered by hand.
    std::optional<atlas::PlaceChoice> PlaceChoiceOf(int panel) const;
    // Chooses a place for panel p and fills the panel's fields from it.
    void SetPlaceChoice(int panel, const atlas::PlaceChoice& choice);
    // Closing by program (opening a saved reading) shows no closing window.
    void CloseWithoutClosingWindow();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* AddPanel(int p);
    void CreateMenus();
    void SearchPlace(int p);
    void Focus(app::FocusField field, int panel);
    // Next: the Personal Details panel checked on its own first.
    void GoToCurrentDay();
    // A panel whose City names another place than its coordinates: the
    // user keeps them (true) or enters new ones (false, the latitude then
    // has the focus).
    bool PlaceConfirmed(int panel);
    // The Ayanamsa menu says the classic theory keeps its own while it is chosen.
    void ShowAyanamsaNote();

    DesktopApp& app_;
    std::array<DetailsPanel*, 2> panels_{};
    QStackedWidget* stack_ = nullptr;
    QStackedWidget* adverts_ = nullptr;
    QWidget* fraFullBrand_ = nullptr;
    QLabel* lblCobrand_ = nullptr;
    QAction* ayanamsaNote_ = nullptr;
    QPushButton* open_ = nullptr;  // Open Previously Saved Reading
    CloseBox closeBox_;
};

}  // namespace ui
