#include "ui/frmMain.hpp"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "app/DetailsText.hpp"
#include "app/Platform.hpp"
#include "ui/DesktopApp.hpp"
#include "ui/Look.hpp"
#include "ui/PlaceField.hpp"
#include "ui/PlaceSearch.hpp"
#include "ui/Text.hpp"

namespace ui {
namespace {

QComboBox* NumberList(const QString& name, int first, int last, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    for (int n = first; n <= last; ++n) box->addItem(QString::number(n));
    box->setCurrentIndex(0);
    return box;
}

QLineEdit* Field(const QString& name, int width, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    if (width > 0) edit->setFixedWidth(width);
    return edit;
}

QLabel* Caption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("caption"));
    return label;
}

}  // namespace

frmMain::frmMain(DesktopApp& app) : app_(app), closeBox_(&app, [&app] { app.ShowClosingWindow(); }) {
    setObjectName(QStringLiteral("frmMain"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Q(app::WindowTitle));
    CreateMenus();

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(10);

    auto* intro = new QLabel(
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
    for (int p = 0; p < 2; ++p) stack_->addWidget(BuildPanel(p));
    // Both panels the same size in the same place: the stack holds room for
    // the larger of the two, shown or not.
    QSize least;
    for (int p = 0; p < 2; ++p) least = least.expandedTo(stack_->widget(p)->minimumSizeHint());
    stack_->setMinimumSize(least);
    column->addWidget(stack_);

    auto* open = new QPushButton(QStringLiteral("&Open Previously Saved Reading"), central);
    open->setObjectName(QStringLiteral("cmdOpen"));
    connect(open, &QPushButton::clicked, &app_, &DesktopApp::OpenSavedReading);
    auto* openRow = new QHBoxLayout;
    openRow->addWidget(open);
    openRow->addStretch();
    column->addLayout(openRow);

    // The two adverts share one place; the one in front is the one seen.
    adverts_ = new QStackedWidget(central);
    adverts_->setObjectName(QStringLiteral("advertPlace"));
    fraFullBrand_ = new QFrame(adverts_);
    fraFullBrand_->setObjectName(QStringLiteral("fraFullBrand"));
    auto* fullLayout = new QVBoxLayout(fraFullBrand_);
    fullLayout->setContentsMargins(0, 0, 0, 0);
    auto* fullBrand = new LinkLabel(QStringLiteral("lblFullBrand"), FullBrandOffer, fraFullBrand_);
    connect(fullBrand, &LinkLabel::clicked, &app_, [this] { app_.Pages().OpenFullBrandPage(); });
    fullLayout->addWidget(fullBrand);
    lblCobrand_ = new LinkLabel(QStringLiteral("lblCobrand"), Shown(CoBrandOffer), adverts_);
    connect(static_cast<LinkLabel*>(lblCobrand_), &LinkLabel::clicked, &app_, [this] { app_.Pages().OpenCoBrandPage(); });
    adverts_->addWidget(fraFullBrand_);
    adverts_->addWidget(lblCobrand_);
    adverts_->setCurrentWidget(fraFullBrand_);
    column->addWidget(adverts_);

    auto* board = new LinkLabel(QStringLiteral("Label61"), BoardInvitation, central);
    connect(board, &LinkLabel::clicked, &app_, [this] { app_.Pages().OpenHomePage(); });
    column->addWidget(board);
    // A larger window keeps everything together at the top; the room left
    // over goes below.
    adverts_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    column->addStretch(1);

    setCentralWidget(central);
    setMinimumWidth(700);
    SetPresent(app_.Clock().NowLocal());
    ShowPanel(0);
    adjustSize();
    // adjustSize() keeps a window within two thirds of the screen; the
    // panels need their full height (the place line under the City), and
    // the window never grows smaller than that: below it the wrapped texts
    // would push the buttons over the frames.
    resize(size().expandedTo(sizeHint()));
    setMinimumSize(size());
}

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
        entry->setChecked(app_.Session().EphemerisChoice == choice);
        entry->setToolTip(choice == engine::Ephemeris::Classic
                              ? QStringLiteral("The program's classic theory of the Moon and Saturn")
                              : QStringLiteral("The Swiss Ephemeris with the Lahiri ayanamsa"));
        ephemerides->addAction(entry);
        connect(entry, &QAction::triggered, &app_, [this, choice = choice] {
            app_.SetEphemeris(choice);
            ShowAyanamsaNote();
        });
    }
    // The ayanamsa of the Swiss Ephemeris; the classic theory keeps its own.
    options->addSeparator();
    auto* ayanamsas = options->addMenu(QStringLiteral("&Ayanamsa"));
    ayanamsas->setObjectName(QStringLiteral("mnuAyanamsa"));
    ayanamsaNote_ = ayanamsas->addAction(QStringLiteral("The classic theory keeps its own ayanamsa"));
    ayanamsaNote_->setObjectName(QStringLiteral("mnuAyanamsaNote"));
    ayanamsaNote_->setEnabled(false);
    ayanamsas->addSeparator();
    auto* ayanamsaGroup = new QActionGroup(this);
    for (const engine::AyanamsaRow& row : engine::Ayanamsas) {
        QAction* entry = ayanamsas->addAction(Q(row.Name));
        entry->setObjectName(QStringLiteral("mnuAyanamsa_") + Q(row.Key));
        entry->setCheckable(true);
        entry->setChecked(app_.Session().Ayanamsa == row.Choice);
        ayanamsaGroup->addAction(entry);
        connect(entry, &QAction::triggered, &app_, [this, choice = row.Choice] { app_.SetAyanamsa(choice); });
    }
    ShowAyanamsaNote();

    auto* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    AddHelpMenu(help, app_, [this] { app_.ShowAbout(); });

    auto* donate = menuBar()->addAction(QStringLiteral("&Donate"));
    donate->setObjectName(QStringLiteral("mnuDonate"));
    connect(donate, &QAction::triggered, &app_, [this] { app_.Pages().OpenDonatePage(); });
    auto* makeMoney = menuBar()->addAction(QStringLiteral("Make Money &Online"));
    makeMoney->setObjectName(QStringLiteral("mnuMakeMoney"));
    makeMoney->setVisible(false);
    makeMoney->setEnabled(false);
    connect(makeMoney, &QAction::triggered, &app_, [this] { app_.Pages().OpenFullBrandPage(); });
}

QWidget* frmMain::BuildPanel(int p) {
    Panel& panel = panels_[static_cast<std::size_t>(p)];
    auto* frame = new QGroupBox(p == 0 ? QStringLiteral("Personal Details") : QStringLiteral("Current Day Details"));
    frame->setObjectName(Indexed("fraMain", p));
    panel.frame = frame;
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(16, 22, 16, 12);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    grid->setColumnStretch(1, 1);
    int row = 0;

    // The Current Day Details panel has no name; an empty row of the same
    // height keeps the two panels aligned.
    if (p == 0) {
        txtName_ = Field(QStringLiteral("txtName"), 0, frame);
        grid->addWidget(Caption(QStringLiteral("Name"), frame), row, 0);
        grid->addWidget(txtName_, row, 1, 1, 3);
    } else {
        auto* spacer = new QWidget(frame);
        spacer->setFixedHeight(QLineEdit().sizeHint().height());
        grid->addWidget(spacer, row, 0);
    }
    ++row;

    panel.month = new QComboBox(frame);
    panel.month->setObjectName(Indexed("cboMonth", p));
    for (const auto name : app::MonthNames) panel.month->addItem(Q(name));
    panel.day = NumberList(Indexed("cboDate", p), 1, 31, frame);
    panel.year = NumberList(Indexed("cboYear", p), 1901, 2050, frame);
    panel.year->setMaxVisibleItems(15);
    auto* date = new QHBoxLayout;
    date->addWidget(panel.month, 2);
    date->addWidget(panel.day, 1);
    date->addWidget(panel.year, 1);
    // The Current Day Details panel holds the present, not a birth.
    grid->addWidget(Caption(p == 0 ? QStringLiteral("Date of Birth") : QStringLiteral("Current Date"), frame), row, 0);
    grid->addLayout(date, row, 1, 1, 3);
    ++row;

    panel.hour = NumberList(Indexed("cboHH", p), 0, 23, frame);
    panel.minute = NumberList(Indexed("cboMM", p), 0, 59, frame);
    panel.second = NumberList(Indexed("cboSS", p), 0, 59, frame);
    auto* time = new QHBoxLayout;
    time->addWidget(panel.hour, 1);
    time->addWidget(panel.minute, 1);
    time->addWidget(panel.second, 1);
    auto* hint = new QLabel(QStringLiteral("HH:MM:SS"), frame);
    hint->setObjectName(QStringLiteral("hint"));
    time->addWidget(hint, 1);
    grid->addWidget(Caption(p == 0 ? QStringLiteral("Time of Birth") : QStringLiteral("Current Time"), frame), row, 0);
    grid->addLayout(time, row, 1, 1, 3);
    ++row;

    panel.city = Field(Indexed("txtCity", p), 0, frame);
    panel.state = Field(Indexed("txtState", p), 0, frame);
    panel.country = Field(Indexed("txtCountry", p), 0, frame);
    for (auto [text, edit] : {std::pair{"City", panel.city}, {"State", panel.state}, {"Country", panel.country}}) {
        grid->addWidget(Caption(QString::fromLatin1(text), frame), row, 0);
        grid->addWidget(edit, row, 1, 1, 3);
        ++row;
    }
    panel.browser = new QPushButton(QStringLiteral("Click Here To Find Latitude && Longitude"), frame);
    panel.browser->setObjectName(Indexed("cmdBrowser", p));
    connect(panel.browser, &QPushButton::clicked, this, [this, p] { SearchPlace(p); });
    grid->addWidget(panel.browser, row, 1, 1, 3, Qt::AlignLeft);
    panel.localMeanTime = new QCheckBox(QStringLiteral("Local mean time"), frame);
    panel.localMeanTime->setObjectName(Indexed("chkLMT", p));
    panel.localMeanTime->setToolTip(QStringLiteral("The chosen place's own mean time, from its longitude (4 minutes a degree)"));
    grid->addWidget(panel.localMeanTime, row, 3, Qt::AlignRight);
    ++row;
    panel.placeLine = new QLabel(frame);
    panel.placeLine->setObjectName(Indexed("lblPlace", p));
    panel.placeLine->setWordWrap(true);
    panel.placeLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for the zone line and a note of two lines, so that the window
    // keeps its size when a place is chosen.
    panel.placeLine->setMinimumHeight(3 * panel.placeLine->fontMetrics().lineSpacing());
    grid->addWidget(panel.placeLine, row, 1, 1, 3);
    ++row;

    // Latitude, longitude and zone side by side.
    const auto degMinBox = [&](const char* frameName, const QString& title, QLineEdit*& deg, QLineEdit*& min,
                               const char* degName, const char* minName) {
        auto* box = new QGroupBox(title, frame);
        box->setObjectName(Indexed(frameName, p));
        auto* g = new QGridLayout(box);
        g->setContentsMargins(10, 18, 10, 8);
        g->setVerticalSpacing(6);
        deg = Field(Indexed(degName, p), 44, box);
        min = Field(Indexed(minName, p), 44, box);
        g->addWidget(new QLabel(QStringLiteral("Deg"), box), 0, 0);
        g->addWidget(deg, 0, 1);
        g->addWidget(new QLabel(QStringLiteral("Min"), box), 0, 2);
        g->addWidget(min, 0, 3);
        return std::pair{box, g};
    };
    auto [latBox, latGrid] = degMinBox("Frame3", QStringLiteral("Latitude"), panel.latDeg, panel.latMin, "txtLatD", "txtLatM");
    panel.north = new QRadioButton(QStringLiteral("North"), latBox);
    panel.north->setObjectName(Indexed("optLat", 2 * p));
    panel.south = new QRadioButton(QStringLiteral("South"), latBox);
    panel.south->setObjectName(Indexed("optLat", 2 * p + 1));
    panel.north->setChecked(true);
    latGrid->addWidget(panel.north, 1, 0, 1, 2);
    latGrid->addWidget(panel.south, 1, 2, 1, 2);

    auto [lonBox, lonGrid] = degMinBox("Frame2", QStringLiteral("Longitude"), panel.lonDeg, panel.lonMin, "txtLonD", "txtLonM");
    panel.east = new QRadioButton(QStringLiteral("East"), lonBox);
    panel.east->setObjectName(Indexed("optLong", 2 * p));
    panel.west = new QRadioButton(QStringLiteral("West"), lonBox);
    panel.west->setObjectName(Indexed("optLong", 2 * p + 1));
    panel.east->setChecked(true);
    lonGrid->addWidget(panel.east, 1, 0, 1, 2);
    lonGrid->addWidget(panel.west, 1, 2, 1, 2);

    auto* zoneBox = new QGroupBox(QStringLiteral("Time Zone"), frame);
    zoneBox->setObjectName(Indexed("fraZone", p));
    auto* zoneGrid = new QGridLayout(zoneBox);
    zoneGrid->setContentsMargins(10, 18, 10, 8);
    zoneGrid->setVerticalSpacing(6);
    panel.zoneHour = Field(Indexed("txtZoneHour", p), 44, zoneBox);
    panel.zoneMinute = Field(Indexed("txtZoneMinute", p), 44, zoneBox);
    zoneGrid->addWidget(new QLabel(QStringLiteral("Hour"), zoneBox), 0, 0);
    zoneGrid->addWidget(panel.zoneHour, 0, 1);
    zoneGrid->addWidget(new QLabel(QStringLiteral("Min"), zoneBox), 0, 2);
    zoneGrid->addWidget(panel.zoneMinute, 0, 3);
    panel.dst = new QCheckBox(QStringLiteral("DST"), zoneBox);
    panel.dst->setObjectName(Indexed("chkDST", p));
    panel.tzHelp = new LinkLabel(Indexed("lblTZHelp", p), QStringLiteral("TZ Help"), zoneBox, false);
    connect(static_cast<LinkLabel*>(panel.tzHelp), &LinkLabel::clicked, this, [this, p] { app_.ShowTimeZonePicker(p); });
    zoneGrid->addWidget(panel.dst, 1, 0, 1, 2);
    zoneGrid->addWidget(panel.tzHelp, 1, 2, 1, 2);

    auto* places = new QHBoxLayout;
    places->setSpacing(10);
    places->addWidget(latBox);
    places->addWidget(lonBox);
    places->addWidget(zoneBox);
    grid->addLayout(places, row, 0, 1, 4);
    ++row;

    for (QLineEdit* digits : {panel.latDeg, panel.latMin, panel.lonDeg, panel.lonMin, panel.zoneHour, panel.zoneMinute})
        digits->installEventFilter(this);
    panel.place = new PlaceField({panel.city, panel.state, panel.country, panel.latDeg, panel.latMin, panel.lonDeg,
                                  panel.lonMin, panel.zoneHour, panel.zoneMinute, panel.north, panel.south, panel.east,
                                  panel.west, panel.dst, panel.month, panel.day, panel.year, panel.hour, panel.minute,
                                  panel.placeLine, panel.localMeanTime},
                                 app_.Places(), this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    if (p == 0) {
        auto* next = new QPushButton(QStringLiteral("&Next"), frame);
        next->setObjectName(QStringLiteral("cmdNext"));
        next->setDefault(false);
        connect(next, &QPushButton::clicked, this, [this] { ShowPanel(1); });
        buttons->addWidget(next);
    } else {
        auto* back = new QPushButton(QStringLiteral("&Back"), frame);
        back->setObjectName(QStringLiteral("cmdBack"));
        connect(back, &QPushButton::clicked, this, [this] { ShowPanel(0); });
        auto* rashi = new QPushButton(QStringLiteral("&Get My Sade Sati Reading"), frame);
        rashi->setObjectName(QStringLiteral("cmdRashi"));
        rashi->setProperty("accent", true);
        connect(rashi, &QPushButton::clicked, &app_, &DesktopApp::RunCalculation);
        buttons->addWidget(back);
        buttons->addWidget(rashi);
    }
    grid->setRowStretch(row, 1);
    ++row;
    grid->addLayout(buttons, row, 0, 1, 4);

    // What a screen reader announces at each stop: the field's own label.
    if (txtName_ && p == 0) txtName_->setAccessibleName(QStringLiteral("Name"));
    const QString when = p == 0 ? QStringLiteral("Birth ") : QStringLiteral("Current ");
    const std::pair<QWidget*, QString> names[] = {
        {panel.month, when + QStringLiteral("month")},
        {panel.day, when + QStringLiteral("day")},
        {panel.year, when + QStringLiteral("year")},
        {panel.hour, when + QStringLiteral("hour")},
        {panel.minute, when + QStringLiteral("minute")},
        {panel.second, when + QStringLiteral("second")},
        {panel.city, QStringLiteral("City")},
        {panel.state, QStringLiteral("State")},
        {panel.country, QStringLiteral("Country")},
        {panel.latDeg, QStringLiteral("Latitude degrees")},
        {panel.latMin, QStringLiteral("Latitude minutes")},
        {panel.north, QStringLiteral("North latitude")},
        {panel.south, QStringLiteral("South latitude")},
        {panel.lonDeg, QStringLiteral("Longitude degrees")},
        {panel.lonMin, QStringLiteral("Longitude minutes")},
        {panel.east, QStringLiteral("East longitude")},
        {panel.west, QStringLiteral("West longitude")},
        {panel.zoneHour, QStringLiteral("Time zone hours")},
        {panel.zoneMinute, QStringLiteral("Time zone minutes")},
        {panel.dst, QStringLiteral("Daylight saving time")},
        {panel.tzHelp, QStringLiteral("Time zone help")},
        {panel.browser, QStringLiteral("Find latitude and longitude on the web")},
    };
    for (const auto& [widget, name] : names) widget->setAccessibleName(name);
    return frame;
}

void frmMain::ShowPanel(int panel) { stack_->setCurrentIndex(panel); }

int frmMain::FrontPanel() const { return stack_->currentIndex(); }

void frmMain::BringAdvertToFront(bool fullBrand) {
    adverts_->setCurrentWidget(fullBrand ? fraFullBrand_ : static_cast<QWidget*>(lblCobrand_));
}

void frmMain::SetEphemerisShown(engine::Ephemeris choice) {
    const char* name = choice == engine::Ephemeris::Precise ? "mnuPrecise" : "mnuClassic";
    if (auto* entry = findChild<QAction*>(QString::fromLatin1(name))) entry->setChecked(true);
    ShowAyanamsaNote();
}

void frmMain::ShowAyanamsaNote() {
    if (ayanamsaNote_) ayanamsaNote_->setVisible(app_.Session().EphemerisChoice == engine::Ephemeris::Classic);
}

void frmMain::SetPresent(const app::LocalMoment& now) {
    Panel& panel = panels_[app::CurrentDayPanel];
    // Outside the years the lists offer, the start values stay.
    if (now.Year < 1901 || now.Year > 2050) return;
    panel.month->setCurrentIndex(now.Month - 1);
    panel.day->setCurrentIndex(now.Day - 1);
    panel.year->setCurrentIndex(now.Year - 1901);
    panel.hour->setCurrentIndex(now.Hour);
    panel.minute->setCurrentIndex(now.Minute);
    const app::ZoneTexts zone = app::ZoneTextsOf(now.StandardOffsetMinutes);
    panel.zoneHour->setText(Q(zone.Hour));
    panel.zoneMinute->setText(Q(zone.Minute));
    panel.dst->setChecked(now.DaylightSaving);
}

void frmMain::SetEntries(const std::string& name, const std::array<app::PanelEntries, 2>& entries) {
    txtName_->setText(Q(name));
    for (std::size_t p = 0; p < 2; ++p) {
        Panel& panel = panels_[p];
        const app::PanelEntries& e = entries[p];
        panel.month->setCurrentIndex(e.MonthIndex);
        for (auto [list, text] : {std::pair{panel.day, &e.DayText}, {panel.year, &e.YearText},
                                  {panel.hour, &e.HourText}, {panel.minute, &e.MinuteText}})
            list->setCurrentIndex(std::max(0, list->findText(Q(*text))));
        for (auto [edit, text] : {std::pair{panel.zoneHour, &e.ZoneHourText}, {panel.zoneMinute, &e.ZoneMinuteText},
                                  {panel.lonDeg, &e.LonDegText}, {panel.lonMin, &e.LonMinText},
                                  {panel.latDeg, &e.LatDegText}, {panel.latMin, &e.LatMinText},
                                  {panel.city, &e.CityText}, {panel.state, &e.StateText},
                                  {panel.country, &e.CountryText}})
            edit->setText(Q(*text));
        panel.dst->setCheckState(e.DstState == 0 ? Qt::Unchecked : e.DstState == 1 ? Qt::Checked : Qt::PartiallyChecked);
        (e.East ? panel.east : panel.west)->setChecked(true);
        (e.South ? panel.south : panel.north)->setChecked(true);
    }
    // A place chosen from the atlas comes back, and with it the zone for the
    // panel's date and time.
    for (std::size_t p = 0; p < 2; ++p)
        if (const auto place = atlas::PlaceChoice::FromText(entries[p].PlaceText))
            SetPlaceChoice(static_cast<int>(p), *place);
}

void frmMain::SetZoneTexts(int panel, const QString& hour, const QString& minute) {
    if (panel < 0 || panel > 1) return;
    panels_[static_cast<std::size_t>(panel)].zoneHour->setText(hour);
    panels_[static_cast<std::size_t>(panel)].zoneMinute->setText(minute);
    panels_[static_cast<std::size_t>(panel)].place->EnteredByHand();
}

std::optional<atlas::PlaceChoice> frmMain::PlaceChoiceOf(int panel) const {
    if (panel < 0 || panel > 1) return std::nullopt;
    return panels_[static_cast<std::size_t>(panel)].place->Choice();
}

void frmMain::SetPlaceChoice(int panel, const atlas::PlaceChoice& choice) {
    if (panel < 0 || panel > 1) return;
    panels_[static_cast<std::size_t>(panel)].place->SetChoice(choice);
}

std::string frmMain::NameText() const { return S(txtName_->text()); }

app::PanelEntries frmMain::Entries(int p) const {
    const Panel& panel = panels_[static_cast<std::size_t>(p)];
    app::PanelEntries e;
    e.MonthIndex = panel.month->currentIndex();
    e.DayText = S(panel.day->currentText());
    e.YearText = S(panel.year->currentText());
    e.HourText = S(panel.hour->currentText());
    e.MinuteText = S(panel.minute->currentText());
    e.ZoneHourText = S(panel.zoneHour->text());
    e.ZoneMinuteText = S(panel.zoneMinute->text());
    e.LonDegText = S(panel.lonDeg->text());
    e.LonMinText = S(panel.lonMin->text());
    e.LatDegText = S(panel.latDeg->text());
    e.LatMinText = S(panel.latMin->text());
    switch (panel.dst->checkState()) {
        case Qt::Unchecked: e.DstState = 0; break;
        case Qt::PartiallyChecked: e.DstState = 2; break;
        case Qt::Checked: e.DstState = 1; break;
    }
    e.East = panel.east->isChecked();
    e.South = panel.south->isChecked();
    e.CityText = S(panel.city->text());
    e.StateText = S(panel.state->text());
    e.CountryText = S(panel.country->text());
    if (const auto place = PlaceChoiceOf(p)) e.PlaceText = place->ToText();
    return e;
}

bool frmMain::ValidateBirthDetails() {
    const auto failure = app::ValidateBirthDetails(NameText(), Entries(0), Entries(1));
    if (!failure) return true;
    app_.Prompt().ShowMessage(failure->Message, failure->Icon);
    Focus(failure->Focus, failure->Panel);
    return false;
}

void frmMain::Focus(app::FocusField field, int panel) {
    const Panel& p = panels_[static_cast<std::size_t>(panel == app::CurrentDayPanel ? 1 : 0)];
    QWidget* target = nullptr;
    switch (field) {
        case app::FocusField::Unchanged: return;
        case app::FocusField::Name: target = txtName_; break;
        case app::FocusField::ZoneHour: target = p.zoneHour; break;
        case app::FocusField::ZoneMinute: target = p.zoneMinute; break;
        case app::FocusField::LonDeg: target = p.lonDeg; break;
        case app::FocusField::LonMin: target = p.lonMin; break;
        case app::FocusField::LatDeg: target = p.latDeg; break;
        case app::FocusField::LatMin: target = p.latMin; break;
        case app::FocusField::Day: target = p.day; break;
    }
    // The user looks at the panel that holds the failed field.
    ShowPanel(panel == app::CurrentDayPanel ? 1 : 0);
    target->setFocus(Qt::OtherFocusReason);
}

void frmMain::ShowResult() {
    app_.ShowResultWindow();
    hide();
}

void frmMain::SearchPlace(int p) {
    const Panel& panel = panels_[static_cast<std::size_t>(p)];
    // Blanks count as content here: only an empty field is refused.
    for (auto [edit, message] : {std::pair{panel.city, "Please Enter City"},
                                 {panel.state, "Please Enter State"},
                                 {panel.country, "Please Enter Country"}}) {
        if (edit->text().isEmpty()) {
            app_.Prompt().ShowMessage(message, app::MessageIcon::Information);
            edit->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    const std::string query = S(panel.city->text()) + " " + S(panel.state->text()) + " " + S(panel.country->text()) +
                              " Latitude Longitude";
    int ignored = 0;
    PlaceSearch(app_.Launcher()).Search(query, online::PageAddress(online::Page::Home), &ignored);
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Keys that produce a character code; Tab moves the focus and
        // Delete edits, as in any field.
        if (!text.isEmpty() && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab &&
            key->key() != Qt::Key_Delete) {
            const int code = text.at(0).unicode();
            if (!app::DigitKeyAccepted(code)) {
                app_.Prompt().ShowMessage(app::OnlyNumbersMessage, app::MessageIcon::Error);
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::CloseWithoutClosingWindow() { closeBox_.CloseByProgram(this); }

void frmMain::closeEvent(QCloseEvent* event) { closeBox_.Closed(event); }

}  // namespace ui
