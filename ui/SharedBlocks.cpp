/*
 * Builds the pieces that several program windows share: a main window's central column, the Help
 * and Donate menu bar entries, the Ctrl+Q quit shortcut, and link labels that open the program's
 * pages through the app's Pages service. Each builder gives its widgets fixed object names and
 * connects their signals with the app as context. Widgets get a parent or a layout, so Qt deletes
 * them with their window.
 */
#include "ui/SharedBlocks.hpp"

#include <QAction>
#include <QBoxLayout>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QShortcut>
#include <QTimer>

#include "ui/DesktopApp.hpp"
#include "ui/Look.hpp"
#include "ui/Text.hpp"

namespace ui {

// Returns the layout to fill. The window deletes itself when closed, so a caller must not keep it
// after that.
QVBoxLayout* ProgramWindowColumn(QMainWindow* window, const QString& name, const QMargins& margins, int spacing) {
    window->setObjectName(name);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(Q(app::WindowTitle));
    auto* central = new QWidget(window);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(margins);
    column->setSpacing(spacing);
    window->setCentralWidget(central);
    return column;
}

void AddHelpAndDonateMenus(QMenuBar* bar, DesktopApp& app) {
    auto* help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    AddHelpMenu(help, app, [&app] { app.ShowAbout(); });

    auto* donate = bar->addAction(QStringLiteral("&Donate"));
    donate->setObjectName(QStringLiteral("mnuDonate"));
    QObject::connect(donate, &QAction::triggered, &app, [&app] { app.Pages().OpenDonatePage(); });
    auto* makeMoney = bar->addAction(QStringLiteral("Make Money &Online"));
    makeMoney->setObjectName(QStringLiteral("mnuMakeMoney"));
    // The entry starts hidden and disabled, but its connection is still made.
    makeMoney->setVisible(false);
    makeMoney->setEnabled(false);
    QObject::connect(makeMoney, &QAction::triggered, &app, [&app] { app.Pages().OpenFullBrandPage(); });
}

void AddQuitKey(QWidget* window, DesktopApp& app) {
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), window);
    quit->setObjectName(QStringLiteral("keyQuit"));
    // The shortcut is a child of window, so this lambda cannot fire after the window is deleted.
    QObject::connect(quit, &QShortcut::activated, &app, [&app, window] {
        // A dialog's own event loop ends first; the program ends after it.
        if (auto* dialog = qobject_cast<QDialog*>(window)) dialog->reject();
        // A zero delay runs QuitApplication on a later pass of the event loop, not inside the
        // shortcut's signal.
        QTimer::singleShot(0, &app, &DesktopApp::QuitApplication);
    });
}

QFrame* FullBrandAdvert(DesktopApp& app, QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("fraFullBrand"));
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* offer = new LinkLabel(QStringLiteral("lblFullBrand"), FullBrandOffer, frame);
    QObject::connect(offer, &LinkLabel::clicked, &app, [&app] { app.Pages().OpenFullBrandPage(); });
    layout->addWidget(offer);
    return frame;
}

LinkLabel* BoardLink(DesktopApp& app, QWidget* parent) {
    auto* board = new LinkLabel(QStringLiteral("Label61"), BoardInvitation, parent);
    QObject::connect(board, &LinkLabel::clicked, &app, [&app] { app.Pages().OpenHomePage(); });
    return board;
}

QLabel* AboutPicture(QWidget* parent) {
    auto* picture = new QLabel(parent);
    picture->setPixmap(QPixmap(QStringLiteral(":/signs/About.jpg")));
    // The label stays 200 by 200 pixels whatever the image's size, because QLabel does not scale
    // its pixmap by default.
    picture->setFixedSize(200, 200);
    return picture;
}

void AddOfferLinks(QBoxLayout* column, DesktopApp& app, QWidget* parent) {
    auto* details = new LinkLabel(QStringLiteral("lblCoBrand"), QStringLiteral("Click here for more details."), parent);
    QObject::connect(details, &LinkLabel::clicked, &app, [&app] { app.Pages().OpenFullBrandPage(); });
    column->addWidget(details);
    // HomePageInvitation is decoded as UTF-8 bytes, unlike the other link texts, which are passed
    // in as they are.
    auto* home = new LinkLabel(QStringLiteral("lblHomePage"), QString::fromUtf8(HomePageInvitation), parent);
    QObject::connect(home, &LinkLabel::clicked, &app, [&app] { app.Pages().OpenHomePage(); });
    column->addWidget(home);
}

}  // namespace ui
