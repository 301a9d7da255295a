#pragma once
// The blocks more than one window carries: the Help and Donate menus, the
// full-brand advert, the discussion board link and the offer with its links
// under the About picture. Each window places them; the texts, names and
// pages they open are kept here once.

class QBoxLayout;
class QFrame;
class QLabel;
class QMainWindow;
class QMargins;
class QMenuBar;
class QString;
class QVBoxLayout;
class QWidget;

namespace ui {

class DesktopApp;
class LinkLabel;

// Makes a window one of the program's main windows: its object name, the
// program's title, deleted when closed. Returns the column of its central
// widget, for the window to fill.
QVBoxLayout* ProgramWindowColumn(QMainWindow* window, const QString& name, const QMargins& margins, int spacing);

// "&Help" (as AddHelpMenu fills it, About opening the About window),
// "&Donate" and the hidden "Make Money &Online", at the end of a menu bar.
void AddHelpAndDonateMenus(QMenuBar* bar, DesktopApp& app);

// The frame "fraFullBrand" around the full-brand offer "lblFullBrand".
QFrame* FullBrandAdvert(DesktopApp& app, QWidget* parent);

// "Label61": the invitation to the discussion board, opening the home page.
LinkLabel* BoardLink(DesktopApp& app, QWidget* parent);

// Ctrl+Q in the window quits the program; a dialog closes first.
void AddQuitKey(QWidget* window, DesktopApp& app);

// The About picture, 200 by 200.
QLabel* AboutPicture(QWidget* parent);

// The two links under the branding offer: "lblCoBrand" (more details on
// full branding) and "lblHomePage", added to the end of a column.
void AddOfferLinks(QBoxLayout* column, DesktopApp& app, QWidget* parent);

}  // namespace ui
