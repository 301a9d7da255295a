#pragma once
// One panel of the birth-details window (Personal Details or Current Day
// Details) and the small boxes it is made of. The panel builds its controls
// in the order Tab visits them and names them by the panel's number, so that
// panel p's controls are "cboMonth(p)", "txtLatD(p)" and so on.

#include <QGroupBox>
#include <optional>
#include <tuple>

#include "app/PanelEntries.hpp"
#include "app/Platform.hpp"
#include "app/Validation.hpp"
#include "atlas/PlaceChoice.hpp"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ui {

class CityEdit;
class PlaceAtlas;
class PlaceField;

// Two short number fields side by side under a title ("Deg" and "Min",
// "Hour" and "Min"); the second row of the grid is the owner's.
class NumberPairBox : public QGroupBox {
public:
    NumberPairBox(const QString& title, const QString& objectName, const QString& firstCaption,
                  const QString& firstName, const QString& secondName, QWidget* parent);
    QLineEdit* First() const { return first_; }
    QLineEdit* Second() const { return second_; }

protected:
    QGridLayout* Grid() const { return grid_; }

private:
    QGridLayout* grid_;
    QLineEdit* first_;
    QLineEdit* second_;
};

// An angle in degrees and minutes with its two directions (North or South,
// East or West), the first chosen at the start. The directions are named
// directionName(2p) and directionName(2p + 1).
class DegMinBox : public NumberPairBox {
public:
    DegMinBox(const QString& title, int panel, const char* boxName, const char* degName, const char* minName,
              const char* directionName, const QString& firstDirection, const QString& secondDirection,
              QWidget* parent);
    // Degrees, minutes, first and second direction.
    std::tuple<QLineEdit*, QLineEdit*, QRadioButton*, QRadioButton*> Controls() const {
        return {First(), Second(), firstDirection_, secondDirection_};
    }

private:
    QRadioButton* firstDirection_;
    QRadioButton* secondDirection_;
};

class DetailsPanel : public QGroupBox {
public:
    // Panel 0 (app::PersonalPanel) has the name and Next; panel 1
    // (app::CurrentDayPanel) Back and "Get My Sade Sati Reading".
    DetailsPanel(int panel, PlaceAtlas& places);

    // The entries as the calculation and a saved reading take them.
    app::PanelEntries Entries() const;
    // Fills the panel as a saved reading restores it, the atlas place with
    // it when there is one.
    void SetEntries(const app::PanelEntries& entries);
    // The present moment and the system's zone.
    void SetPresent(const app::LocalMoment& now);
    // Zone texts from the time zone picker: they are typed by hand no
    // longer, and keep the side of Greenwich their sign says.
    void SetPickedZone(const QString& hour, const QString& minute);
    // The control a failed check points at.
    QWidget* FieldOf(app::FocusField field) const;

    // The controls the window connects or reads; created and owned here.
    QLineEdit* name = nullptr;  // panel 0 only
    QComboBox *month = nullptr, *day = nullptr, *year = nullptr, *hour = nullptr, *minute = nullptr, *second = nullptr;
    CityEdit* city = nullptr;
    QLineEdit *state = nullptr, *country = nullptr;
    QLineEdit *latDeg = nullptr, *latMin = nullptr, *lonDeg = nullptr, *lonMin = nullptr;
    QLineEdit *zoneHour = nullptr, *zoneMinute = nullptr;
    QRadioButton *north = nullptr, *south = nullptr, *east = nullptr, *west = nullptr;
    QCheckBox* dst = nullptr;
    QLabel* tzHelp = nullptr;
    QPushButton* browser = nullptr;
    QLabel* placeLine = nullptr;
    QCheckBox* localMeanTime = nullptr;
    QPushButton* next = nullptr;                    // panel 0
    QPushButton *back = nullptr, *rashi = nullptr;  // panel 1
    PlaceField* place = nullptr;

protected:
    // Enter in a field the panel's own controls leave it to presses the
    // panel's main button: Next, or Get My Sade Sati Reading.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void AddDateAndTime(QGridLayout* grid, int& row);
    void AddPlace(QGridLayout* grid, int& row, PlaceAtlas& places);
    void AddButtons(QGridLayout* grid, int row);
    void NameForScreenReaders();

    int panel_;
};

}  // namespace ui
