/*
 * Sets the application-wide font, style, placeholder colour and one style sheet whose @Name@
 * tokens are filled from the report palette. It also holds the small widgets and helpers the
 * windows share: plain-text labels, link labels that answer to the mouse and the keyboard, a
 * close-box helper that runs a follow-up action only when the user closes a window, and the Help
 * menu. Widgets take the sheet's rules through dynamic properties (link, role, accent, verdict),
 * so a property changed after a widget is polished needs a re-polish before it shows.
 */
#include "ui/Look.hpp"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPalette>
#include <QTimer>

#include "report/Palette.hpp"
#include "ui/DesktopApp.hpp"

namespace ui {

// QString::replace works left to right on pairs that do not overlap, so "&&&&" becomes "&&" and
// "&&&" also becomes "&&".
QString Shown(const char* caption) {
    return QString::fromUtf8(caption).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

void ApplyLook(QApplication& application) {
    QFont font = application.font();
    // Qt tries the families in this order and uses the first one the machine has, so the last
    // entry is the final fallback.
    font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Sans Serif")});
    // This is the base size for every widget; the sheet's own font-size rules (13pt, 14pt, 16pt)
    // still override it for the labels they match.
    font.setPointSize(9);
    application.setFont(font);
    // The style sheet below is drawn on top of this style.
    application.setStyle(QStringLiteral("Fusion"));
    // Hints inside empty fields: readable (contrast above 4.5:1 on white),
    // yet lighter than typed text.
    QPalette palette = application.palette();
    palette.setColor(QPalette::PlaceholderText, QColor("#6e6253"));
    application.setPalette(palette);
    // The shared colours by name (@Name@), from the palette the report uses too.
    QString sheet = QStringLiteral(R"(
        QMainWindow, QDialog, QWidget#frmNagScreen2 { background: @Page@; }
        QGroupBox { font-weight: bold; color: @NameInk@; border: 1px solid @Rule@; border-radius: 6px;
                    margin-top: 10px; background: @Panel@; }
        QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; }
        QGroupBox QGroupBox { font-weight: normal; background: @Stripe@; }
        QGroupBox QLabel, QGroupBox QRadioButton, QGroupBox QCheckBox { font-weight: normal; color: @Ink@; }
        QLabel#caption { color: @NameInk@; font-weight: bold; }
        QLabel#hint { color: #5e5040; }
        QLabel#lblIntro { color: #3b2a1a; background: #fff3da; border: 1px solid #ecd9b0; border-radius: 6px;
                          padding: 8px; }
        QLabel[link="true"] { color: @Link@; text-decoration: underline; }
        QLabel[link="true"]:hover { color: #c0392b; }
        QLabel[link="true"]:focus { background: @Highlight@; border: 1px dotted @Link@; }
        QLabel#lblVedicName { color: @NameInk@; font-size: 16pt; font-weight: bold; }
        QLabel[role="heading"] { color: @HeadingInk@; font-weight: bold; }
        QLabel[role="title"] { color: @NameInk@; font-size: 13pt; font-weight: bold; }
        QLabel[role="banner"] { color: @NameInk@; font-size: 14pt; font-weight: bold; }
        QLabel[role="promotion"] { color: @HeadingInk@; }
        QLabel[role="saturnLine"] { color: @SaturnInk@; font-weight: bold; }
        QLabel[role="alert"] { color: @Alert@; font-weight: bold; }
        QLabel[role="source"] { color: @NoteInk@; }
        QLabel[verdict="passing"] { color: @Alert@; font-size: 13pt; font-weight: bold; }
        QLabel[verdict="clear"] { color: @Clear@; font-size: 13pt; font-weight: bold; }
        QFrame[role="callout"] { background: #fff3cd; border: 1px solid #d9a400; border-radius: 4px; }
        QFrame[role="callout"] QLabel { color: #4a3000; font-weight: bold; background: transparent; border: none; }
        QScrollArea[role="page"], QScrollArea[role="page"] > QWidget > QWidget { background: transparent; }
        QTabWidget#TSRashi QTabBar::tab { padding: 4px 5px; }
        *[role="plain"] { font-weight: normal; }
        QPushButton { padding: 5px 14px; border: 1px solid #b59b6d; border-radius: 4px; background: #fdf6e6; }
        QPushButton:hover { background: #f7e7c4; }
        QPushButton:pressed { background: #eed8a8; }
        QPushButton[accent="true"] { background: @Accent@; color: white; border-color: #6d220a; font-weight: bold; }
        QPushButton[accent="true"]:hover { background: #a63a12; }
        QPushButton:focus { border: 2px solid @Link@; }
        QPushButton[accent="true"]:focus { border: 2px solid #ffd166; }
        QLineEdit { padding: 2px 4px; border: 1px solid @FieldBorder@; border-radius: 3px; background: white; }
        QLineEdit:focus { border-color: @Accent@; }
        QTabWidget::pane { border: 1px solid @Rule@; background: @Panel@; }
        QTabBar::tab { padding: 5px 10px; background: #f1e6cf; border: 1px solid @Rule@; border-bottom: none;
                       margin-right: 1px; }
        QTabBar::tab:selected { background: @Panel@; color: @NameInk@; border-top: 2px solid @Accent@; }
        QTabBar::tab:selected:focus { background: @Highlight@; border: 2px solid @Link@; border-bottom: none; }
        QListWidget { background: white; border: 1px solid @FieldBorder@; }
    )");
    // Each palette entry replaces every "@Name@" of its name with its hex value. The name and hex
    // views carry explicit lengths, so they are passed to QLatin1String with their size rather
    // than read as null-terminated strings.
    for (const report::PaletteEntry& colour : report::Palette)
        sheet.replace(QLatin1Char('@') + QLatin1String(colour.Name.data(), static_cast<int>(colour.Name.size())) +
                          QLatin1Char('@'),
                      QLatin1String(colour.Hex.data(), static_cast<int>(colour.Hex.size())));
    // Set last, so the sheet Qt parses already has every token the palette knows replaced.
    application.setStyleSheet(sheet);
}

// The label belongs to `parent`; with a null parent it is a top-level widget that the caller must
// delete.
QLabel* PlainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

// The "link" property is set before the widget is first polished, so the QLabel[link="true"] rules
// apply without a re-polish. StrongFocus lets both Tab and a click give the label focus, so its
// :focus rule can show.
LinkLabel::LinkLabel(const QString& objectName, const QString& text, QWidget* parent, bool wrap)
    : QLabel(text, parent) {
    setObjectName(objectName);
    setProperty("link", true);
    setCursor(Qt::PointingHandCursor);
    setWordWrap(wrap);
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleDescription(QStringLiteral("Link"));
}

// Modifiers are not checked, so Shift+Space or Ctrl+Enter also count as a click. Every other key
// goes to QLabel, which keeps Tab navigation working.
void LinkLabel::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

// Any other button is left to QLabel.
void LinkLabel::mousePressEvent(QMouseEvent* event) {
    // Taken, so that the release comes here too.
    if (event->button() == Qt::LeftButton) event->accept();
    else QLabel::mousePressEvent(event);
}

// The click counts only when the left button is released inside the label. A press that is dragged
// off the label and released there emits nothing, as with a push button. The base handler still
// receives every release.
void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
    QLabel::mouseReleaseEvent(event);
}

// The window always closes. The action is queued on `context_` for the next turn of the event
// loop; if `context_` is destroyed before then, Qt drops the call. Once CloseByProgram has run,
// the flag stays set, so every later close of this box runs no action.
void CloseBox::Closed(QCloseEvent* event) {
    event->accept();
    if (!byProgram_) QTimer::singleShot(0, context_, leadsTo_);
}

// Each action gets a fixed object name and is connected with `app` as its context, so it stops
// firing once `app` is destroyed. The lambdas hold `app` by reference, so `app` must outlive the
// menu's actions.
void AddHelpMenu(QMenu* help, DesktopApp& app, const std::function<void()>& about) {
    const auto add = [&](const char* name, const QString& text, const std::function<void()>& action) {
        QAction* a = help->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        QObject::connect(a, &QAction::triggered, &app, action);
    };
    add("mnuOnline", QStringLiteral("&Online Help"), [&app] { app.Pages().OpenHelpPage(); });
    add("mnuVisit", QStringLiteral("&Visit Us Online"), [&app] { app.Pages().OpenHomePage(); });
    // The separators split the menu into three groups: the two web pages, the update check, and
    // About.
    help->addSeparator();
    add("mnuUpdate", QStringLiteral("Check for Software &Update"), [&app] { app.Pages().OpenDownloadPage(); });
    help->addSeparator();
    add("mnuAbout", QStringLiteral("&About Software"), about);
}

}  // namespace ui
