#pragma once
// A birth typed into the input window as a user types it, and the current
// day's date and time chosen: shared by the window tests and the pictures.

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

#include "ui/frmMain.hpp"

namespace uitest {

struct TypedBirth {
    const char* name;
    int month, day, year, hour;
    const char *zoneHour, *zoneMinute, *lonDeg, *lonMin;
    bool west;
    const char *latDeg, *latMin;
};

struct ChosenDay {
    int month, day, year, hour;
};

// False when the window has no such field.
inline bool TypeInto(ui::frmMain* main, const QString& name, const QString& text) {
    auto* edit = main->findChild<QLineEdit*>(name);
    if (!edit) return false;
    edit->setFocus();
    QTest::keyClicks(edit, text);
    return true;
}

inline bool ChooseIn(ui::frmMain* main, const QString& name, int index) {
    auto* list = main->findChild<QComboBox*>(name);
    if (!list) return false;
    list->setCurrentIndex(index);
    return true;
}

inline void ClickOn(ui::frmMain* main, const QString& name) {
    if (auto* button = main->findChild<QAbstractButton*>(name)) QTest::mouseClick(button, Qt::LeftButton);
}

// Fills the Personal Details panel and moves on with Next.
inline void EnterBirth(ui::frmMain* main, const TypedBirth& b) {
    TypeInto(main, "txtName", b.name);
    ChooseIn(main, "cboMonth(0)", b.month - 1);
    ChooseIn(main, "cboDate(0)", b.day - 1);
    ChooseIn(main, "cboYear(0)", b.year - 1901);
    ChooseIn(main, "cboHH(0)", b.hour);
    TypeInto(main, "txtZoneHour(0)", b.zoneHour);
    TypeInto(main, "txtZoneMinute(0)", b.zoneMinute);
    TypeInto(main, "txtLonD(0)", b.lonDeg);
    TypeInto(main, "txtLonM(0)", b.lonMin);
    if (b.west) ClickOn(main, "optLong(1)");
    TypeInto(main, "txtLatD(0)", b.latDeg);
    TypeInto(main, "txtLatM(0)", b.latMin);
    ClickOn(main, "cmdNext");
    QCoreApplication::processEvents();
}

// The current day's date and time, on the hour; its place is left as it is.
inline void ChooseCurrentDay(ui::frmMain* main, const ChosenDay& d) {
    ChooseIn(main, "cboMonth(1)", d.month - 1);
    ChooseIn(main, "cboDate(1)", d.day - 1);
    ChooseIn(main, "cboYear(1)", d.year - 1901);
    ChooseIn(main, "cboHH(1)", d.hour);
    ChooseIn(main, "cboMM(1)", 0);
}

}  // namespace uitest
