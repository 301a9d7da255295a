#pragma once
// The about window, modal from the input window's Help menu.

#include <QDialog>

namespace ui {

class DesktopApp;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    frmAbout(QWidget* parent, DesktopApp& app);
};

}  // namespace ui
