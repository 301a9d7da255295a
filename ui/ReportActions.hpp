#pragma once
// The printed report in the desktop program: the File menu's "Save As
// PDF..." and "Print...".

class QMenu;

namespace ui {

class DesktopApp;

// Adds the two entries, after a separator, to a File menu.
void AddReportActions(QMenu* file, DesktopApp& app);

}  // namespace ui
