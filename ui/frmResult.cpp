/*
 * Builds the window that shows one reading from its own copy of the facts, in five tabs: the birth
 * details, the current-day details, the Sade Sati verdict with its notes, the Moon sign pages and
 * a timeline. The Moon sign tab holds a second tab widget with one page per caption in
 * reading::RashiTabCaptions; the last page is the about panel and each other page lists the
 * reading's fields for it. Buttons, menus and the note's button hand their work to DesktopApp.
 * Closes pass through closeBox_, given a callback that shows the closing window, and
 * CloseWithoutClosingWindow is the close by program.
 */
#include "ui/frmResult.hpp"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "app/DetailsText.hpp"
#include "app/Platform.hpp"
#include "engine/PositionText.hpp"
#include "reading/ResultLayout.hpp"
#include "ui/DesktopApp.hpp"
#include "ui/Look.hpp"
#include "ui/RashiPage.hpp"
#include "ui/ReportActions.hpp"
#include "ui/SharedBlocks.hpp"
#include "ui/Text.hpp"
#include "wording/Reading.hpp"
#include "wording/Say.hpp"

namespace ui {
namespace {

// The twelve pictures, in their stored order, each under its key.
constexpr std::array<const char*, 12> SignPictureKeys{"Aquarius",    "Aries",   "Cancer", "Capricorn",
                                                      "Gemini",      "Leo",     "Libra",  "Pisces",
                                                      "Sagittarius", "Scorpio", "Taurus", "Virgo"};

// A selectable, wrapped, top-aligned value label; the role property is a dynamic property the
// style can select on.
QLabel* Value(const QString& name, const QString& text, QWidget* parent) {
    auto* label = PlainLabel(text, parent);
    label->setObjectName(name);
    label->setProperty("role", QStringLiteral("value"));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Like Value but neither wrapped nor selectable.
QLabel* Heading(const QString& name, const QString& text, QWidget* parent) {
    auto* label = PlainLabel(text, parent);
    label->setObjectName(name);
    label->setProperty("role", QStringLiteral("heading"));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Line breaks as a label draws them.
QString Lines(const std::string& text) { return Q(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

}  // namespace

// Linear, case-sensitive match of the English name against the twelve keys; the picture is loaded
// from the resource of the matching key. No match, or a key without a loadable resource, yields a
// null pixmap, which BuildSignFacts checks before showing it.
QPixmap SignPicture(const QString& englishName) {
    for (const char* key : SignPictureKeys)
        if (englishName == QLatin1String(key)) return QPixmap(QStringLiteral(":/signs/%1.jpg").arg(QLatin1String(key)));
    return {};
}

// facts_ is moved in, so the window works from its own facts for all its tabs; the callback given
// to closeBox_ shows the closing window.
frmResult::frmResult(DesktopApp& app, app::ReadingFacts reading)
    : app_(app), facts_(std::move(reading)), closeBox_(&app, [&app] { app.ShowClosingWindow(); }) {
    CreateMenus();
    QVBoxLayout* column = ProgramWindowColumn(this, QStringLiteral("frmResult"), QMargins(14, 10, 14, 10), 8);
    // The person the reading is for, in the title bar.
    if (const QString name = Q(facts_.Name).simplified(); !name.isEmpty())
        setWindowTitle(Q(wording::Say(wording::Id::WindowTitleFor, {S(name), app::WindowTitle})));
    QWidget* central = column->parentWidget();

    TS_ = new QTabWidget(central);
    TS_->setObjectName(QStringLiteral("TS"));
    TS_->setAccessibleName(QStringLiteral("Reading"));
    TS_->addTab(BuildDetails(0), QStringLiteral("Date of Birth Details"));
    TS_->addTab(BuildDetails(1), QStringLiteral("Current Day Details"));
    // The verdict with its notes can outgrow a small window.
    auto* verdict = new QScrollArea;
    verdict->setObjectName(QStringLiteral("scrSadeSati"));
    verdict->setAccessibleName(QStringLiteral("Sade Sati"));
    verdict->setWidget(BuildSadeSati());
    // Resizable lets the frame take the area's width, so long labels wrap instead of scrolling
    // sideways; the area scrolls only up and down when the text is taller.
    verdict->setWidgetResizable(true);
    verdict->setFrameShape(QFrame::NoFrame);
    TS_->addTab(verdict, QStringLiteral("Sade Sati"));
    // The tab order here fixes the indices 0 to 4 that the shortcuts cycle through and that index
    // 2 below relies on.
    TS_->addTab(BuildRashi(facts_.RashiReading), QStringLiteral("Moon Sign (Rashi)"));
    TS_->addTab(BuildTimelineTab(facts_), QStringLiteral("Timeline"));
    column->addWidget(TS_, 1);

    auto* buttons = new QHBoxLayout;
    auto* back = new QPushButton(QStringLiteral("&Back To Main"), central);
    back->setObjectName(QStringLiteral("cmdBack"));
    connect(back, &QPushButton::clicked, &app_, &DesktopApp::BackToMain);
    auto* save = new QPushButton(QStringLiteral("&Save"), central);
    save->setObjectName(QStringLiteral("cmdSave"));
    save->setProperty("accent", true);
    connect(save, &QPushButton::clicked, &app_, &DesktopApp::SaveReading);
    buttons->addWidget(back);
    buttons->addStretch();
    buttons->addWidget(save);
    column->addLayout(buttons);

    // Advert, co-brand link and board link sit under the buttons in every reading window.
    column->addWidget(FullBrandAdvert(app_, central));
    auto* coBrand = new LinkLabel(QStringLiteral("Label1"), Shown(CoBrandOfferResult), central);
    connect(coBrand, &LinkLabel::clicked, &app_, [this] { app_.Pages().OpenCoBrandPage(); });
    column->addWidget(coBrand);
    column->addWidget(BoardLink(app_, central));

    // Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgDn and Ctrl+PgUp move between the tabs
    // from anywhere in the window.
    const auto step = [this](int by) {
        // Adding count before the modulo keeps the index non-negative: with five tabs, index 0 and
        // by = -1 give (0 - 1 + 5) % 5 = 4, the last tab.
        TS_->setCurrentIndex((TS_->currentIndex() + by + TS_->count()) % TS_->count());
    };
    // Ctrl+Shift+Tab is listed both as Backtab and as Tab, since Qt usually reports Shift+Tab as
    // Key_Backtab but the second form is matched as well.
    for (const auto& [keys, by] : {std::pair{QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
                                   {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
                                   {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
                                   {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
                                   {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1}}) {
        auto* shortcut = new QShortcut(keys, this);
        // by is copied under its own name because a lambda cannot capture a structured binding
        // directly in C++17.
        connect(shortcut, &QShortcut::activated, this, [step, by = by] { step(by); });
    }

    // Enter presses the button that has the focus.
    for (auto* button : findChildren<QPushButton*>()) button->setAutoDefault(true);
    AddQuitKey(this, app_);

    // Opens on the verdict, with the Moon sign tab on its details.
    TS_->setCurrentIndex(2);
    // TSRashi_ exists by now, since BuildRashi ran while the tabs were added; called earlier it
    // would dereference a null pointer.
    ShowRashiPanel(0);
    setMinimumSize(780, 640);
    resize(1040, 660);
}

// Both entries call the same DesktopApp slots as the Back and Save buttons; menuBar() creates the
// bar on first use.
void frmResult::CreateMenus() {
    auto* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    auto* back = file->addAction(QStringLiteral("&Back"));
    back->setObjectName(QStringLiteral("mnuBack"));
    connect(back, &QAction::triggered, &app_, &DesktopApp::BackToMain);
    file->addSeparator();
    auto* save = file->addAction(QStringLiteral("&Save"));
    save->setObjectName(QStringLiteral("mnuSave"));
    connect(save, &QAction::triggered, &app_, &DesktopApp::SaveReading);
    AddReportActions(file, app_);

    AddHelpAndDonateMenus(menuBar(), app_);
}

// Panel 0 shows the birth details and panel 1 the current-day details, each from the matching
// entry of facts_.Places. The grid has heading and value columns; the value column takes spare
// width and a stretch row under the last row keeps the rows at the top.
QWidget* frmResult::BuildDetails(int panel) {
    auto* frame = new QWidget;
    frame->setObjectName(panel == 0 ? QStringLiteral("Frame1") : QStringLiteral("Frame2"));
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(24, 20, 24, 20);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(14);
    // A saved reading without the person's details says so instead of
    // showing what the input window happens to hold.
    const app::PanelDetails d = facts_.HasDetails
                                    ? app::DetailsOf(facts_.Places[static_cast<std::size_t>(panel)].Entries)
                                    : app::PanelDetails{};
    int top = 0;
    // With no details held, the default PanelDetails leave every value blank and a note fills row
    // 0, so the rows start one lower.
    if (!facts_.HasDetails) {
        QString text = Q(wording::Say(wording::Id::NoDetailsHeld));
        if (const auto note = wording::DetailsNote(facts_)) text += QLatin1Char(' ') + Q(*note);
        auto* none = Value(panel == 0 ? QStringLiteral("lblNoDetails") : QStringLiteral("lblNoDetails2"), text, frame);
        none->setProperty("note", true);
        grid->addWidget(none, top++, 0, 1, 2);
    }
    std::vector<std::pair<QString, QString>> rows;
    // Only panel 0 has a Name row, so it has six rows and panel 1 five.
    if (panel == 0) rows.emplace_back(QStringLiteral("Name"), Q(facts_.HasDetails ? facts_.Name : std::string()));
    rows.emplace_back(panel == 0 ? QStringLiteral("Date of Birth") : QStringLiteral("Current Date"), Q(d.Date));
    rows.emplace_back(panel == 0 ? QStringLiteral("Time of Birth") : QStringLiteral("Current Time"), Q(d.Time));
    rows.emplace_back(QStringLiteral("Time Zone"), Q(d.Zone));
    rows.emplace_back(QStringLiteral("Longitude"), Q(d.Longitude));
    rows.emplace_back(QStringLiteral("Latitude"), Q(d.Latitude));
    // Names run on across both panels: panel 0 uses 0 to 5 and panel 1 starts at 6, so its Time
    // Zone row, i = 2, becomes lblLabel8 and lblCaption8.
    const int first = panel == 0 ? 0 : 6;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        grid->addWidget(Heading(Indexed("lblLabel", first + i), rows[static_cast<std::size_t>(i)].first, frame),
                        top + i, 0);
        grid->addWidget(Value(Indexed("lblCaption", first + i), rows[static_cast<std::size_t>(i)].second, frame),
                        top + i, 1);
    }
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(top + static_cast<int>(rows.size()), 1);
    return frame;
}

namespace {

// The facts beside the verdict, a line each.
QString KeyFacts(const app::ReadingFacts& facts) {
    QStringList lines;
    for (const std::string& line : wording::KeyFacts(facts)) lines << Q(line);
    // Joined by newlines, so the value label shows one fact per line.
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

// Lays out the verdict, the Saturn line and the key facts, then any notes, the interpretation, the
// remedies and, after a stretch, the source note at the bottom.
QWidget* frmResult::BuildSadeSati() {
    const reading::RashiReading& r = facts_.RashiReading;
    auto* frame = new QWidget;
    frame->setObjectName(QStringLiteral("fraSadeSati"));
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(24, 18, 24, 18);
    column->setSpacing(8);
    // Only an exact match with reading::PassingText counts as passing; every other status text is
    // styled as clear.
    const bool passing = r.StatusText == reading::PassingText;
    auto* status = Value(Indexed("lblSadeSati", 2), Q(r.StatusText), frame);
    status->setAccessibleName(QStringLiteral("Verdict"));
    // The accessible description adds the key facts, so a screen reader hears them with the
    // verdict.
    status->setAccessibleDescription(Q(r.StatusText) + QLatin1Char(' ') + KeyFacts(facts_));
    status->setProperty("verdict", passing ? QStringLiteral("passing") : QStringLiteral("clear"));
    auto* saturn = Value(Indexed("lblSadeSati", 3), Q(reading::SaturnLine(r)), frame);
    saturn->setProperty("role", QStringLiteral("saturnLine"));
    column->addWidget(status);
    column->addWidget(saturn);
    auto* facts = Value(QStringLiteral("lblKeyFacts"), KeyFacts(facts_), frame);
    column->addWidget(facts);

    // Notes that could change the verdict stand out beside it.
    const auto noteBox = [&](const QString& name, const QString& text) {
        auto* box = new QFrame(frame);
        box->setObjectName(name);
        box->setProperty("role", QStringLiteral("callout"));
        auto* row = new QHBoxLayout(box);
        row->setContentsMargins(10, 8, 10, 8);
        auto* label = Value(name == QLatin1String("fraDisagreement") ? QStringLiteral("lblDisagreement")
                                                                     : QStringLiteral("lblMoonBoundary"),
                            text, box);
        row->addWidget(label, 1);
        column->addWidget(box);
        return row;
    };
    if (const auto disagreement = wording::DisagreementNote(facts_)) {
        QHBoxLayout* row = noteBox(QStringLiteral("fraDisagreement"), Q(*disagreement));
        auto* usePrecise = new QPushButton(QStringLiteral("Use the Precise &Ephemeris"), frame);
        usePrecise->setObjectName(QStringLiteral("cmdUsePrecise"));
        usePrecise->setToolTip(QStringLiteral("Choose the Swiss Ephemeris in Options and compute this reading again"));
        // Queued, so UsePreciseEphemeris runs once this click has been handled and the button's
        // signal has returned.
        connect(usePrecise, &QPushButton::clicked, &app_, &DesktopApp::UsePreciseEphemeris, Qt::QueuedConnection);
        row->addWidget(usePrecise, 0, Qt::AlignVCenter);
    }
    if (const auto boundary = wording::BoundaryNote(facts_)) noteBox(QStringLiteral("fraMoonBoundary"), Q(*boundary));

    column->addSpacing(10);
    column->addWidget(Heading(Indexed("lblLabels", 0), Q(reading::InterpretationHeading), frame));
    column->addWidget(Value(Indexed("lblSadeSati", 0), Q(r.InterpretationText), frame));
    column->addSpacing(10);
    column->addWidget(Heading(Indexed("lblLabels", 1), Q(reading::RemediesHeading), frame));
    // Lines turns CRLF pairs into plain newlines.
    column->addWidget(Value(Indexed("lblSadeSati", 1), Lines(r.RemediesText), frame));
    column->addStretch();
    auto* note = Value(QStringLiteral("lblEphemeris"), Q(wording::SignsBy(facts_)), frame);
    note->setProperty("role", QStringLiteral("source"));
    column->addWidget(note);
    return frame;
}

// Fills the inner tab widget with one RashiPage per caption; the last page gets the about panel
// and each other page k the fields that ResultLabels assigns to sub-panel k.
QWidget* frmResult::BuildRashi(const reading::RashiReading& r) {
    auto* frame = new QWidget;
    frame->setObjectName(QStringLiteral("fraRashi"));
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(6, 6, 6, 6);
    TSRashi_ = new QTabWidget(frame);
    TSRashi_->setObjectName(QStringLiteral("TSRashi"));
    TSRashi_->setAccessibleName(QStringLiteral("Moon sign pages"));
    TSRashi_->setUsesScrollButtons(true);
    layout->addWidget(TSRashi_);

    constexpr int pages = static_cast<int>(reading::RashiTabCaptions.size());
    for (int k = 0; k < pages; ++k) {
        const QString caption = Q(reading::RashiTabCaptions[static_cast<std::size_t>(k)]);
        auto* page = new RashiPage(k, pages, caption, k == pages - 1 ? BuildAbout() : BuildSignFacts(k, r));
        // A page may lack Back or Next, so each is connected only when present; they move to pages
        // k - 1 and k + 1.
        if (page->Back()) connect(page->Back(), &QPushButton::clicked, this, [this, k] { ShowRashiPanel(k - 1); });
        if (page->Next()) connect(page->Next(), &QPushButton::clicked, this, [this, k] { ShowRashiPanel(k + 1); });
        TSRashi_->addTab(page, caption);
    }
    return frame;
}

// Sub-panel k's facts from the reading, heading beside value; the first
// shows the sign's picture and name too.
QWidget* frmResult::BuildSignFacts(int k, const reading::RashiReading& r) {
    auto* content = new QWidget;
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(10);
    grid->setColumnStretch(1, 1);
    // Page 0 adds the picture and Vedic name in column 2, spanning the six rows next to the facts;
    // a null pixmap leaves the 200 by 200 label empty.
    if (k == 0) {
        auto* picture = new QLabel(content);
        picture->setObjectName(QStringLiteral("picRashi"));
        picture->setFixedSize(200, 200);
        if (const QPixmap pix = SignPicture(Q(r.EnglishName)); !pix.isNull()) picture->setPixmap(pix);
        auto* name = PlainLabel(Q(r.VedicName), content);
        name->setObjectName(QStringLiteral("lblVedicName"));
        auto* side = new QVBoxLayout;
        side->addWidget(picture);
        side->addWidget(name, 0, Qt::AlignHCenter);
        side->addStretch();
        grid->addLayout(side, 0, 2, 6, 1);
    }
    int row = 0;
    // Names use i, the label's index in the whole table, not the row, so each heading and value
    // keeps the same name on whichever page it falls. The value is read through the member pointer
    // in label.Field.
    for (std::size_t i = 0; i < reading::ResultLabels.size(); ++i) {
        const auto& label = reading::ResultLabels[i];
        if (label.SubPanel != k) continue;
        auto* heading = Heading(Indexed("lblHeading", static_cast<int>(i)), Q(label.Heading), content);
        heading->setToolTip(Q(label.Tooltip));
        grid->addWidget(heading, row, 0);
        grid->addWidget(Value(Indexed("lblResult", static_cast<int>(i)), Q(r.*(label.Field)), content), row, 1);
        ++row;
    }
    // The stretch row under the last fact keeps the facts at the top.
    grid->setRowStretch(row, 1);
    return content;
}

// The about panel: a picture on the left, and on the right the product title, the about text, the
// offer text and the offer links.
QWidget* frmResult::BuildAbout() {
    auto* about = new QWidget;
    about->setObjectName(QStringLiteral("aboutPanel"));
    auto* row = new QHBoxLayout(about);
    auto* picture = AboutPicture(about);
    picture->setObjectName(QStringLiteral("picAbout"));
    row->addWidget(picture, 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    auto* product = PlainLabel(QStringLiteral("DE Zazo Raza v1.0"), about);
    product->setObjectName(QStringLiteral("lblProduct"));
    product->setProperty("role", QStringLiteral("title"));
    column->addWidget(product);
    column->addWidget(Value(QStringLiteral("lblAboutText"), QString::fromUtf8(AboutText), about));
    column->addWidget(Value(QStringLiteral("lblOffer"), QString::fromUtf8(BrandingOffer), about));
    AddOfferLinks(column, app_, about);
    column->addStretch();
    row->addLayout(column, 1);
    return about;
}

// Back and Next pass k - 1 and k + 1 from existing pages, so their indices stay between 0 and one
// less than the number of pages.
void frmResult::ShowRashiPanel(int subPanel) { TSRashi_->setCurrentIndex(subPanel); }

void frmResult::CloseWithoutClosingWindow() { closeBox_.CloseByProgram(this); }

void frmResult::closeEvent(QCloseEvent* event) { closeBox_.Closed(event); }

}  // namespace ui
