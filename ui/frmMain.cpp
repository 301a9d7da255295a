/*
 * The birth-details window stacks two DetailsPanel pages, with Personal Details at index 0 and
 * Current Day at index 1. Around them sit the intro, the Open button, two adverts that share one
 * place, the board link and the menus. As app::CalculationView, it answers the application's calls
 * to validate, read the entries and show a result or failure. Next on the first panel runs
 * GoToCurrentDay, and Calculate from the menu or a panel button goes to
 * DesktopApp::RunCalculation. An event filter limits six coordinate and zone fields to accepted
 * digit keys. Every close passes through closeBox_, which shows the closing window unless the
 * program closed the window itself.
 */
#include "ui/frmMain.hpp"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/DetailsText.hpp"
#include "app/Platform.hpp"
#include "ui/DesktopApp.hpp"
#include "ui/DetailsPanel.hpp"
#include "ui/Look.hpp"
#include "ui/PlaceField.hpp"
#include "ui/PlaceSearch.hpp"
#include "ui/SharedBlocks.hpp"
#include "ui/Text.hpp"
#include "wording/Say.hpp"

namespace ui {

// The close box calls back into the application to show the closing window when the user closes
// this one.
frmMain::frmMain(DesktopApp& app) : app_(app), closeBox_(&app, [&app] { app.ShowClosingWindow(); }) {
    CreateMenus();
    QVBoxLayout* outer = ProgramWindowColumn(this, QStringLiteral("frmMain"), QMargins(16, 12, 16, 12), 10);
    // A larger (or maximised) window keeps the entries at their own widths,
    // in the middle at the top; the room left over goes around them.
    auto* central = new QWidget(outer->parentWidget());
    central->setObjectName(QStringLiteral("fraPage"));
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    // Aligning the page keeps it at its size hint instead of stretching it across a wider window.
    outer->addWidget(central, 0, Qt::AlignHCenter | Qt::AlignTop);

    auto* intro = PlainLabel(
        QStringLiteral("Shani Sade Sati is the relative position of Moon (Rashi) in your birth chart and the current "
                       "position of Saturn or Shani. Sade Sati literally means seven and a half. This period may be "
                       "inauspicious with lots of challenges and obstacles. But nothing is impossible. There will be "
                       "happiness and good fortune during this period too."),
        central);
    intro->setObjectName(QStringLiteral("lblIntro"));
    intro->setWordWrap(true);
    column->addWidget(intro);

    stack_ = new QStackedWidget(central);
    stack_->setObjectName(QStringLiteral("fraMainStack"));
    // Panel p goes in at stack index p and at panels_[p], so ShowPanel(p) always shows panels_[p].
    for (int p = 0; p < 2; ++p) stack_->addWidget(AddPanel(p));
    // Both panels the same size in the same place: the stack holds room for
    // the larger of the two, shown or not.
    QSize least;
    // expandedTo takes the larger width and the larger height separately: 600×300 and 550×340 give
    // 600×340.
    for (int p = 0; p < 2; ++p) least = least.expandedTo(stack_->widget(p)->minimumSizeHint());
    stack_->setMinimumSize(least);
    column->addWidget(stack_);

    auto* open = new QPushButton(QStringLiteral("&Open Previously Saved Reading"), central);
    open->setObjectName(QStringLiteral("cmdOpen"));
    connect(open, &QPushButton::clicked, &app_, &DesktopApp::OpenSavedReading);
    // Kept for the Alt+O handling in keyPressEvent.
    open_ = open;
    auto* openRow = new QHBoxLayout;
    openRow->addWidget(open);
    openRow->addStretch();
    column->addLayout(openRow);

    // The two adverts share one place; the one in front is the one seen.
    adverts_ = new QStackedWidget(central);
    adverts_->setObjectName(QStringLiteral("advertPlace"));
    // Both adverts are children of the advert stack. The full-brand one starts in front, and
    // BringAdvertToFront switches between them.
    fraFullBrand_ = FullBrandAdvert(app_, adverts_);
    lblCobrand_ = new LinkLabel(QStringLiteral("lblCobrand"), Shown(CoBrandOffer), adverts_);
    // The member is held as a QLabel*, so it is cast back to LinkLabel to reach its clicked
    // signal.
    connect(static_cast<LinkLabel*>(lblCobrand_), &LinkLabel::clicked, &app_,
            [this] { app_.Pages().OpenCoBrandPage(); });
    adverts_->addWidget(fraFullBrand_);
    adverts_->addWidget(lblCobrand_);
    adverts_->setCurrentWidget(fraFullBrand_);
    column->addWidget(adverts_);

    column->addWidget(BoardLink(app_, central));
    // A larger window keeps everything together at the top; the room left
    // over goes below.
    adverts_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    column->addStretch(1);

    setMinimumWidth(700);
    // Fills the Current Day panel from the clock's local time before the window measures itself.
    SetPresent(app_.Clock().NowLocal());
    ShowPanel(0);
    adjustSize();
    // adjustSize() keeps a window within two thirds of the screen; the
    // panels need their full height (the place line under the City), and
    // the window never grows smaller than that: below it the wrapped texts
    // would push the buttons over the frames.
    resize(size().expandedTo(sizeHint()));
    // The size just reached becomes the floor the user cannot shrink the window below.
    setMinimumSize(size());
    const QMargins margins = outer->contentsMargins();
    // The page's minimum is the window width less the outer side margins: a 732-pixel window with
    // 16-pixel margins gives 700.
    central->setMinimumWidth(width() - margins.left() - margins.right());
    // Enter presses the button that has the focus.
    for (auto* button : findChildren<QPushButton*>()) button->setAutoDefault(true);
    // Ctrl+Q quits from this window, closing a dialog first.
    AddQuitKey(this, app_);
}

// The ephemeris and ayanamsa entries are ticked from the session settings. Each QActionGroup is
// exclusive, so ticking one entry unticks the others.
void frmMain::CreateMenus() {
    auto* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    auto* calculate = file->addAction(QStringLiteral("&Calculate"));
    calculate->setObjectName(QStringLiteral("mnuCalculate"));
    connect(calculate, &QAction::triggered, &app_, &DesktopApp::RunCalculation);

    // Alt+O belongs to "Open Previously Saved Reading".
    auto* options = menuBar()->addMenu(QStringLiteral("O&ptions"));
    options->setObjectName(QStringLiteral("mnuOptions"));
    auto* ephemerides = new QActionGroup(this);
    for (const auto& [name, text, choice] : {std::tuple{"mnuClassic", "Classic", engine::Ephemeris::Classic},
                                             std::tuple{"mnuPrecise", "Precise", engine::Ephemeris::Precise}}) {
        QAction* entry = options->addAction(QString::fromLatin1(text));
        entry->setObjectName(QString::fromLatin1(name));
        entry->setCheckable(true);
        entry->setChecked(app_.Session().Settings.Ephemeris == choice);
        entry->setToolTip(choice == engine::Ephemeris::Classic
                              ? QStringLiteral("The program's classic theory of the Moon and Saturn")
                              : QStringLiteral("The Swiss Ephemeris, with the ayanamsa chosen below"));
        ephemerides->addAction(entry);
        // The init-capture copies the loop's choice, since a structured binding cannot be captured
        // directly in C++17.
        connect(entry, &QAction::triggered, &app_, [this, choice = choice] {
            app_.SetEphemeris(choice);
            ShowAyanamsaNote();
        });
    }
    // The ayanamsa of the Swiss Ephemeris; the classic theory keeps its own.
    options->addSeparator();
    auto* ayanamsas = options->addMenu(QStringLiteral("&Ayanamsa"));
    ayanamsas->setObjectName(QStringLiteral("mnuAyanamsa"));
    // A disabled entry that only informs, shown while the classic ephemeris is chosen.
    ayanamsaNote_ = ayanamsas->addAction(QStringLiteral("The classic theory keeps its own ayanamsa"));
    ayanamsaNote_->setObjectName(QStringLiteral("mnuAyanamsaNote"));
    ayanamsaNote_->setEnabled(false);
    ayanamsas->addSeparator();
    auto* ayanamsaGroup = new QActionGroup(this);
    // One checkable entry for each row of engine::Ayanamsas, named "mnuAyanamsa_" followed by the
    // row's key.
    for (const engine::AyanamsaRow& row : engine::Ayanamsas) {
        QAction* entry = ayanamsas->addAction(Q(row.Name));
        entry->setObjectName(QStringLiteral("mnuAyanamsa_") + Q(row.Key));
        entry->setCheckable(true);
        entry->setChecked(app_.Session().Settings.Ayanamsa == row.Choice);
        ayanamsaGroup->addAction(entry);
        connect(entry, &QAction::triggered, &app_, [this, choice = row.Choice] { app_.SetAyanamsa(choice); });
    }
    // Sets the note's visibility for the ephemeris in force at start.
    ShowAyanamsaNote();

    AddHelpAndDonateMenus(menuBar(), app_);
}

// The panel is built whole; the window connects what it acts on.
QWidget* frmMain::AddPanel(int p) {
    // next, back and rashi are connected only when the panel has them; the six digit fields send
    // their keys through this window's eventFilter.
    auto* panel = new DetailsPanel(p, app_.Places());
    panels_[static_cast<std::size_t>(p)] = panel;
    connect(panel->browser, &QPushButton::clicked, this, [this, p] { SearchPlace(p); });
    connect(static_cast<LinkLabel*>(panel->tzHelp), &LinkLabel::clicked, this,
            [this, p] { app_.ShowTimeZonePicker(p); });
    for (QLineEdit* digits :
         {panel->latDeg, panel->latMin, panel->lonDeg, panel->lonMin, panel->zoneHour, panel->zoneMinute})
        digits->installEventFilter(this);
    if (panel->next) connect(panel->next, &QPushButton::clicked, this, &frmMain::GoToCurrentDay);
    if (panel->back) connect(panel->back, &QPushButton::clicked, this, [this] { ShowPanel(0); });
    if (panel->rashi) connect(panel->rashi, &QPushButton::clicked, &app_, &DesktopApp::RunCalculation);
    return panel;
}

void frmMain::ShowPanel(int panel) { stack_->setCurrentIndex(panel); }

int frmMain::FrontPanel() const { return stack_->currentIndex(); }

void frmMain::BringAdvertToFront(bool fullBrand) {
    // The cast gives both branches of the conditional the same pointer type.
    adverts_->setCurrentWidget(fullBrand ? fraFullBrand_ : static_cast<QWidget*>(lblCobrand_));
}

void frmMain::SetEphemerisShown(engine::Ephemeris choice) {
    // Any choice other than Precise ticks Classic. setChecked does not emit triggered, so
    // SetEphemeris is not called again.
    const char* name = choice == engine::Ephemeris::Precise ? "mnuPrecise" : "mnuClassic";
    if (auto* entry = findChild<QAction*>(QString::fromLatin1(name))) entry->setChecked(true);
    ShowAyanamsaNote();
}

void frmMain::ShowAyanamsaNote() {
    // The note is hidden while Precise is chosen.
    if (ayanamsaNote_) ayanamsaNote_->setVisible(app_.Session().Settings.Ephemeris == engine::Ephemeris::Classic);
}

void frmMain::SetPresent(const app::LocalMoment& now) { panels_[app::CurrentDayPanel]->SetPresent(now); }

void frmMain::SetEntries(const std::string& name, const std::array<app::PanelEntries, 2>& entries) {
    // The name field exists only on the Personal Details panel.
    panels_[app::PersonalPanel]->name->setText(Q(name));
    for (std::size_t p = 0; p < 2; ++p) panels_[p]->SetEntries(entries[p]);
}

void frmMain::SetZoneTexts(int panel, const QString& hour, const QString& minute) {
    // Panel numbers other than 0 and 1 are ignored.
    if (panel < 0 || panel > 1) return;
    panels_[static_cast<std::size_t>(panel)]->SetPickedZone(hour, minute);
}

std::optional<atlas::PlaceChoice> frmMain::PlaceChoiceOf(int panel) const {
    if (panel < 0 || panel > 1) return std::nullopt;
    return panels_[static_cast<std::size_t>(panel)]->place->Choice();
}

void frmMain::SetPlaceChoice(int panel, const atlas::PlaceChoice& choice) {
    if (panel < 0 || panel > 1) return;
    panels_[static_cast<std::size_t>(panel)]->place->SetChoice(choice);
}

std::string frmMain::NameText() const { return S(panels_[app::PersonalPanel]->name->text()); }

// p must be 0 or 1.
app::PanelEntries frmMain::Entries(int p) const { return panels_[static_cast<std::size_t>(p)]->Entries(); }

void frmMain::GoToCurrentDay() {
    // When the user declines to keep a stale place, the window stays on the first panel with the
    // latitude in focus.
    if (!PlaceConfirmed(app::PersonalPanel)) return;
    if (const auto failure = app::ValidatePersonalPanel(NameText(), Entries(app::PersonalPanel))) {
        // The failure's message is wrapped in the Personal Details check text before it is shown.
        app_.Prompt().ShowMessage(wording::Say(wording::Id::PersonalPanelCheck, {failure->Message}), failure->Icon);
        Focus(failure->Focus, failure->Panel);
        return;
    }
    ShowPanel(app::CurrentDayPanel);
}

bool frmMain::PlaceConfirmed(int p) {
    DetailsPanel& panel = *panels_[static_cast<std::size_t>(p)];
    // A panel whose place is not stale passes without a question.
    if (!panel.place->Stale()) return true;
    ShowPanel(p);
    const std::string typed = S(panel.place->CityText());
    const std::string held = S(panel.place->HeldPlaceName());
    // The question names both the typed City and the held place. Yes keeps the held coordinates,
    // and no clears them.
    if (app_.Prompt().AskYesNo(wording::Say(wording::Id::KeepPlaceQuestion, {typed, held}),
                               app::MessageIcon::Question)) {
        panel.place->KeepHeldValues();
        return true;
    }
    panel.place->ClearHeldValues();
    panel.latDeg->setFocus(Qt::OtherFocusReason);
    return false;
}

bool frmMain::ValidateBirthDetails() {
    // Personal Details is checked before Current Day; the first place the user refuses stops the
    // check.
    for (const int p : {app::PersonalPanel, app::CurrentDayPanel})
        if (!PlaceConfirmed(p)) return false;
    const auto failure = app::ValidateBirthDetails(NameText(), Entries(0), Entries(1));
    if (!failure) return true;
    // Unlike GoToCurrentDay, the failure message is shown as it is, without extra wording.
    app_.Prompt().ShowMessage(failure->Message, failure->Icon);
    Focus(failure->Focus, failure->Panel);
    return false;
}

void frmMain::Focus(app::FocusField field, int panel) {
    if (field == app::FocusField::Unchanged) return;
    // Any panel number other than CurrentDayPanel is treated as the Personal Details panel.
    const int front = panel == app::CurrentDayPanel ? 1 : 0;
    // The name is on the Personal Details panel whichever panel failed.
    QWidget* target = panels_[field == app::FocusField::Name ? 0 : static_cast<std::size_t>(front)]->FieldOf(field);
    // The user looks at the panel that holds the failed field.
    ShowPanel(front);
    target->setFocus(Qt::OtherFocusReason);
}

void frmMain::ShowResult() {
    // The result window is shown before this one hides.
    app_.ShowResultWindow();
    hide();
}

void frmMain::ShowFailure(const std::string& reason) { app_.Prompt().ShowMessage(reason, app::MessageIcon::Error); }

void frmMain::SearchPlace(int p) {
    const DetailsPanel& panel = *panels_[static_cast<std::size_t>(p)];
    // Blanks count as content here: only an empty field is refused.
    for (auto [edit, message] : {std::pair<QLineEdit*, const char*>{panel.city, "Please Enter City"},
                                 {panel.state, "Please Enter State"},
                                 {panel.country, "Please Enter Country"}}) {
        if (edit->text().isEmpty()) {
            app_.Prompt().ShowMessage(message, app::MessageIcon::Information);
            edit->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    // For example, "Pune", "Maharashtra" and "India" give "Pune Maharashtra India Latitude
    // Longitude".
    const std::string query =
        S(panel.city->text()) + " " + S(panel.state->text()) + " " + S(panel.country->text()) + " Latitude Longitude";
    // The count the search writes back is not used.
    int ignored = 0;
    PlaceSearch(app_.Launcher()).Search(query, online::PageAddress(online::Page::Home), &ignored);
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Keys that produce a character code; Tab moves the focus, Delete
        // edits and Enter presses the panel's button, as in any field.
        if (!text.isEmpty() && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab &&
            key->key() != Qt::Key_Delete && key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) {
            // Only the first character of the key's text is checked. Keys with no text, such as
            // the arrows, pass untouched. A refused key is consumed, so nothing is typed.
            const int code = text.at(0).unicode();
            if (!app::DigitKeyAccepted(code)) {
                app_.Prompt().ShowMessage(app::OnlyNumbersMessage, app::MessageIcon::Error);
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

namespace {

bool IsAltO(const QEvent* event) {
    const auto* key = static_cast<const QKeyEvent*>(event);
    // The keypad flag is masked out; any other added modifier, such as Shift, stops the match.
    return key->key() == Qt::Key_O && (key->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier;
}

}  // namespace

// Alt+O is also the mnemonic of a menu entry the window keeps hidden; as a
// shortcut shared by two, it would only move the focus to the button. The
// window takes it as a key instead, and opens.
bool frmMain::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && IsAltO(event)) {
        // Accepting the override stops Alt+O being used as a shortcut, so it arrives as an
        // ordinary key press and reaches keyPressEvent when no focused child takes it.
        event->accept();
        return true;
    }
    return QMainWindow::event(event);
}

void frmMain::keyPressEvent(QKeyEvent* event) {
    // Acts only while the Open button is visible. The button takes the focus and is then clicked.
    if (IsAltO(event) && open_->isVisible()) {
        event->accept();
        open_->setFocus(Qt::ShortcutFocusReason);
        open_->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// Tells the close box this close comes from the program, so no closing window follows.
void frmMain::CloseWithoutClosingWindow() { closeBox_.CloseByProgram(this); }

// Every close, by the user or by the program, is decided by the close box.
void frmMain::closeEvent(QCloseEvent* event) { closeBox_.Closed(event); }

}  // namespace ui
