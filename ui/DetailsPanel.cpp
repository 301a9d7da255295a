/*
 * Builds one panel of the birth-details window row by row: the name (or a blank spacer), date,
 * time, the city, state and country fields, then the latitude, longitude and zone boxes, and last
 * the buttons. A row counter passed by reference lets each builder add its rows below the previous
 * one. Every control is named by the panel's number through Indexed, and the place-related
 * controls are handed together to one PlaceField with the atlas. Entries and SetEntries move the
 * controls to and from app::PanelEntries as text. SetPresent and SetPickedZone write the zone
 * fields and then tell the PlaceField that the program wrote them.
 */
#include "ui/DetailsPanel.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <tuple>

#include "app/DetailsText.hpp"
#include "app/Validation.hpp"
#include "ui/Look.hpp"
#include "ui/PlaceField.hpp"
#include "ui/Text.hpp"

namespace ui {
namespace {

// A list holding each whole number from range.First to range.Last inclusive, with the first
// selected. Index i therefore holds First + i, which SetPresent relies on when it turns a date
// into indexes.
QComboBox* NumberList(const QString& name, app::ListRange range, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    for (int n = range.First; n <= range.Last; ++n) box->addItem(QString::number(n));
    box->setCurrentIndex(0);
    return box;
}

QLineEdit* Field(const QString& name, int width, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    // A width of zero or less leaves the field free to stretch with its grid column.
    if (width > 0) edit->setFixedWidth(width);
    return edit;
}

QLabel* Caption(const QString& text, QWidget* parent) {
    auto* label = PlainLabel(text, parent);
    label->setObjectName(QStringLiteral("caption"));
    return label;
}

}  // namespace

// Row 0 holds the caption, the first field, "Min" and the second field in columns 0 to 3. Row 1
// stays empty for the subclass or owner, reached through Grid() or layout().
NumberPairBox::NumberPairBox(const QString& title, const QString& objectName, const QString& firstCaption,
                             const QString& firstName, const QString& secondName, QWidget* parent)
    : QGroupBox(title, parent), grid_(new QGridLayout(this)) {
    setObjectName(objectName);
    grid_->setContentsMargins(10, 18, 10, 8);
    grid_->setVerticalSpacing(6);
    first_ = Field(firstName, 44, this);
    second_ = Field(secondName, 44, this);
    grid_->addWidget(PlainLabel(firstCaption, this), 0, 0);
    grid_->addWidget(first_, 0, 1);
    grid_->addWidget(PlainLabel(QStringLiteral("Min"), this), 0, 2);
    grid_->addWidget(second_, 0, 3);
}

DegMinBox::DegMinBox(const QString& title, int panel, const char* boxName, const char* degName, const char* minName,
                     const char* directionName, const QString& firstDirection, const QString& secondDirection,
                     QWidget* parent)
    : NumberPairBox(title, Indexed(boxName, panel), QStringLiteral("Deg"), Indexed(degName, panel),
                    Indexed(minName, panel), parent),
      firstDirection_(new QRadioButton(firstDirection, this)),
      secondDirection_(new QRadioButton(secondDirection, this)) {
    // Indexes 2p and 2p + 1 keep both panels' names distinct: panel 1's latitude buttons become
    // optLat(2) and optLat(3). Both buttons have this box as parent, so Qt's auto-exclusive radio
    // buttons let only one of the pair be checked.
    firstDirection_->setObjectName(Indexed(directionName, 2 * panel));
    secondDirection_->setObjectName(Indexed(directionName, 2 * panel + 1));
    // Checking the first direction at the start means one direction of each pair is always on, so
    // Entries needs to read only east and south.
    firstDirection_->setChecked(true);
    Grid()->addWidget(firstDirection_, 1, 0, 1, 2);
    Grid()->addWidget(secondDirection_, 1, 2, 1, 2);
}

DetailsPanel::DetailsPanel(int panel, PlaceAtlas& places)
    : QGroupBox(panel == app::PersonalPanel ? QStringLiteral("Personal Details")
                                            : QStringLiteral("Current Day Details")),
      panel_(panel) {
    setObjectName(Indexed("fraMain", panel));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(16, 22, 16, 12);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    // Only column 1 stretches, so fields spanning columns 1 to 3 take the window's extra width.
    grid->setColumnStretch(1, 1);
    int row = 0;

    // The Current Day Details panel has no name; an empty row of the same
    // height keeps the two panels aligned.
    if (panel == app::PersonalPanel) {
        name = Field(QStringLiteral("txtName"), 0, this);
        grid->addWidget(Caption(QStringLiteral("Name"), this), row, 0);
        grid->addWidget(name, row, 1, 1, 3);
    } else {
        auto* spacer = new QWidget(this);
        // The spacer takes a default line edit's hinted height, matching the Name row of panel 0.
        spacer->setFixedHeight(QLineEdit().sizeHint().height());
        grid->addWidget(spacer, row, 0);
    }
    ++row;
    // Order matters: AddDateAndTime and AddPlace advance row, and AddButtons takes what is left.
    // NameForScreenReaders must come last because it uses every control pointer except name
    // without a check.
    AddDateAndTime(grid, row);
    AddPlace(grid, row, places);
    AddButtons(grid, row);
    NameForScreenReaders();
}

void DetailsPanel::AddDateAndTime(QGridLayout* grid, int& row) {
    const bool birth = panel_ == app::PersonalPanel;
    month = new QComboBox(this);
    month->setObjectName(Indexed("cboMonth", panel_));
    for (const auto monthName : app::MonthNames) month->addItem(Q(monthName));
    day = NumberList(Indexed("cboDate", panel_), app::DayList, this);
    year = NumberList(Indexed("cboYear", panel_), app::YearList, this);
    year->setMaxVisibleItems(15);
    auto* date = new QHBoxLayout;
    date->addWidget(month, 2);
    date->addWidget(day, 1);
    date->addWidget(year, 1);
    // The Current Day Details panel holds the present, not a birth.
    grid->addWidget(Caption(birth ? QStringLiteral("Date of Birth") : QStringLiteral("Current Date"), this), row, 0);
    grid->addLayout(date, row, 1, 1, 3);
    ++row;

    hour = NumberList(Indexed("cboHH", panel_), app::HourList, this);
    minute = NumberList(Indexed("cboMM", panel_), app::MinuteList, this);
    // Seconds use the same range as minutes.
    second = NumberList(Indexed("cboSS", panel_), app::MinuteList, this);
    auto* time = new QHBoxLayout;
    time->addWidget(hour, 1);
    time->addWidget(minute, 1);
    time->addWidget(second, 1);
    auto* hint = PlainLabel(QStringLiteral("HH:MM:SS"), this);
    hint->setObjectName(QStringLiteral("hint"));
    time->addWidget(hint, 1);
    grid->addWidget(Caption(birth ? QStringLiteral("Time of Birth") : QStringLiteral("Current Time"), this), row, 0);
    grid->addLayout(time, row, 1, 1, 3);
    ++row;
}

void DetailsPanel::AddPlace(QGridLayout* grid, int& row, PlaceAtlas& places) {
    city = new CityEdit(this);
    city->setObjectName(Indexed("txtCity", panel_));
    state = Field(Indexed("txtState", panel_), 0, this);
    country = Field(Indexed("txtCountry", panel_), 0, this);
    // City, State and Country each get a caption in column 0 and a field spanning columns 1 to 3,
    // one row apiece.
    for (auto [text, edit] :
         {std::pair<const char*, QLineEdit*>{"City", city}, {"State", state}, {"Country", country}}) {
        grid->addWidget(Caption(QString::fromLatin1(text), this), row, 0);
        grid->addWidget(edit, row, 1, 1, 3);
        ++row;
    }
    // "&&" shows a literal ampersand instead of marking a keyboard shortcut.
    browser = new QPushButton(QStringLiteral("Click Here To Find Latitude && Longitude"), this);
    browser->setObjectName(Indexed("cmdBrowser", panel_));
    grid->addWidget(browser, row, 1, 1, 3, Qt::AlignLeft);
    localMeanTime = new QCheckBox(QStringLiteral("Local mean time"), this);
    localMeanTime->setObjectName(Indexed("chkLMT", panel_));
    localMeanTime->setToolTip(
        QStringLiteral("The chosen place's own mean time, from its longitude (4 minutes a degree)"));
    grid->addWidget(localMeanTime, row, 3, Qt::AlignRight);
    ++row;
    placeLine = PlainLabel(QString(), this);
    placeLine->setObjectName(Indexed("lblPlace", panel_));
    placeLine->setWordWrap(true);
    placeLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for the zone line and a note of two lines, so that the window
    // keeps its size when a place is chosen.
    placeLine->setMinimumHeight(3 * placeLine->fontMetrics().lineSpacing());
    grid->addWidget(placeLine, row, 1, 1, 3);
    ++row;

    // Latitude, longitude and zone side by side.
    auto* latitude = new DegMinBox(QStringLiteral("Latitude"), panel_, "Frame3", "txtLatD", "txtLatM", "optLat",
                                   QStringLiteral("North"), QStringLiteral("South"), this);
    // Controls returns degrees, minutes, first and second direction, so the latitude box's first
    // button becomes north and its second south.
    std::tie(latDeg, latMin, north, south) = latitude->Controls();
    auto* longitude = new DegMinBox(QStringLiteral("Longitude"), panel_, "Frame2", "txtLonD", "txtLonM", "optLong",
                                    QStringLiteral("East"), QStringLiteral("West"), this);
    std::tie(lonDeg, lonMin, east, west) = longitude->Controls();

    auto* zone = new NumberPairBox(QStringLiteral("Time Zone"), Indexed("fraZone", panel_), QStringLiteral("Hour"),
                                   Indexed("txtZoneHour", panel_), Indexed("txtZoneMinute", panel_), this);
    zoneHour = zone->First();
    zoneMinute = zone->Second();
    // DST and TZ Help fill the zone box's empty second row, where the other two boxes hold their
    // direction buttons.
    dst = new QCheckBox(QStringLiteral("DST"), zone);
    dst->setObjectName(Indexed("chkDST", panel_));
    tzHelp = new LinkLabel(Indexed("lblTZHelp", panel_), QStringLiteral("TZ Help"), zone, false);
    // NumberPairBox's constructor installs a QGridLayout on the box, so this cast matches the
    // layout's real type.
    auto* zoneGrid = static_cast<QGridLayout*>(zone->layout());
    zoneGrid->addWidget(dst, 1, 0, 1, 2);
    zoneGrid->addWidget(tzHelp, 1, 2, 1, 2);

    auto* boxes = new QHBoxLayout;
    boxes->setSpacing(10);
    boxes->addWidget(latitude);
    boxes->addWidget(longitude);
    boxes->addWidget(zone);
    grid->addLayout(boxes, row, 0, 1, 4);
    ++row;

    // One PlaceField receives the atlas and these controls, the date lists and hour and minute
    // among them. The seconds list is not in this list.
    place =
        new PlaceField({city, state, country, latDeg, latMin, lonDeg, lonMin, zoneHour, zoneMinute, north,        south,
                        east, west,  dst,     month,  day,    year,   hour,   minute,   placeLine,  localMeanTime},
                       places, this);
}

// row is taken by value because nothing is built after the buttons. Giving the last content row
// stretch pushes the button row to the bottom of the panel.
void DetailsPanel::AddButtons(QGridLayout* grid, int row) {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    if (panel_ == app::PersonalPanel) {
        next = new QPushButton(QStringLiteral("&Next"), this);
        next->setObjectName(QStringLiteral("cmdNext"));
        next->setDefault(false);
        buttons->addWidget(next);
    } else {
        back = new QPushButton(QStringLiteral("&Back"), this);
        back->setObjectName(QStringLiteral("cmdBack"));
        rashi = new QPushButton(QStringLiteral("&Get My Sade Sati Reading"), this);
        rashi->setObjectName(QStringLiteral("cmdRashi"));
        // A dynamic property that a style sheet can select on.
        rashi->setProperty("accent", true);
        buttons->addWidget(back);
        buttons->addWidget(rashi);
    }
    grid->setRowStretch(row, 1);
    grid->addLayout(buttons, row + 1, 0, 1, 4);
}

void DetailsPanel::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Panel 0 has only next and panel 1 only rashi, so this picks the one that exists.
    QPushButton* main = next ? next : rashi;
    // The keypad modifier is masked out so keypad Enter counts like Return. Shift+Return leaves
    // ShiftModifier, which fails the test and goes to the base class instead.
    if (enter && main && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        main->click();
        return;
    }
    QGroupBox::keyPressEvent(event);
}

// What a screen reader announces at each stop: the field's own label.
void DetailsPanel::NameForScreenReaders() {
    // name exists only in panel 0.
    if (name) name->setAccessibleName(QStringLiteral("Name"));
    const QString when = panel_ == app::PersonalPanel ? QStringLiteral("Birth ") : QStringLiteral("Current ");
    const std::pair<QWidget*, QString> names[] = {
        {month, when + QStringLiteral("month")},
        {day, when + QStringLiteral("day")},
        {year, when + QStringLiteral("year")},
        {hour, when + QStringLiteral("hour")},
        {minute, when + QStringLiteral("minute")},
        {second, when + QStringLiteral("second")},
        {city, QStringLiteral("City")},
        {state, QStringLiteral("State")},
        {country, QStringLiteral("Country")},
        {latDeg, QStringLiteral("Latitude degrees")},
        {latMin, QStringLiteral("Latitude minutes")},
        {north, QStringLiteral("North latitude")},
        {south, QStringLiteral("South latitude")},
        {lonDeg, QStringLiteral("Longitude degrees")},
        {lonMin, QStringLiteral("Longitude minutes")},
        {east, QStringLiteral("East longitude")},
        {west, QStringLiteral("West longitude")},
        {zoneHour, QStringLiteral("Time zone hours")},
        {zoneMinute, QStringLiteral("Time zone minutes")},
        {dst, QStringLiteral("Daylight saving time")},
        {tzHelp, QStringLiteral("Time zone help")},
        {browser, QStringLiteral("Find latitude and longitude on the web")},
    };
    // Each pointer in the table must already be set, which is why the constructor calls this after
    // all builders.
    for (const auto& [widget, text] : names) widget->setAccessibleName(text);
}

// Values are copied as the controls show them, as text and without parsing. The month is kept as
// its list index.
app::PanelEntries DetailsPanel::Entries() const {
    app::PanelEntries e;
    e.MonthIndex = month->currentIndex();
    e.DayText = S(day->currentText());
    e.YearText = S(year->currentText());
    e.HourText = S(hour->currentText());
    e.MinuteText = S(minute->currentText());
    e.ZoneHourText = S(zoneHour->text());
    e.ZoneMinuteText = S(zoneMinute->text());
    e.LonDegText = S(lonDeg->text());
    e.LonMinText = S(lonMin->text());
    e.LatDegText = S(latDeg->text());
    e.LatMinText = S(latMin->text());
    // Note the mapping: unchecked is 0, checked 1, partially checked 2. SetEntries turns 0 and 1
    // back and any other value into partially checked.
    switch (dst->checkState()) {
        case Qt::Unchecked: e.DstState = 0; break;
        case Qt::PartiallyChecked: e.DstState = 2; break;
        case Qt::Checked: e.DstState = 1; break;
    }
    // Only east and south are stored, because exactly one button of each pair is checked, so west
    // and north follow from these.
    e.East = east->isChecked();
    e.South = south->isChecked();
    e.CityText = S(city->text());
    e.StateText = S(state->text());
    e.CountryText = S(country->text());
    // Without an atlas choice PlaceText keeps its default value.
    if (const auto& choice = place->Choice()) e.PlaceText = choice->ToText();
    e.ZoneSigned = place->ZoneAsWritten();
    return e;
}

void DetailsPanel::SetEntries(const app::PanelEntries& e) {
    month->setCurrentIndex(e.MonthIndex);
    for (auto [list, text] :
         {std::pair{day, &e.DayText}, {year, &e.YearText}, {hour, &e.HourText}, {minute, &e.MinuteText}})
        list->setCurrentIndex(std::max(0, list->findText(Q(*text))));
    for (auto [edit, text] : {std::pair{zoneHour, &e.ZoneHourText},
                              {zoneMinute, &e.ZoneMinuteText},
                              {lonDeg, &e.LonDegText},
                              {lonMin, &e.LonMinText},
                              {latDeg, &e.LatDegText},
                              {latMin, &e.LatMinText},
                              {city, &e.CityText},
                              {state, &e.StateText},
                              {country, &e.CountryText}})
        edit->setText(Q(*text));
    // The inverse of the DST mapping in Entries.
    dst->setCheckState(e.DstState == 0 ? Qt::Unchecked : e.DstState == 1 ? Qt::Checked : Qt::PartiallyChecked);
    (e.East ? east : west)->setChecked(true);
    (e.South ? south : north)->setChecked(true);
    // Zone fields the program wrote keep their meaning.
    if (e.ZoneSigned) place->ZoneWrittenByProgram();
    else place->ForgetWrittenZone();
    // A place chosen from the atlas comes back, and with it the zone for the
    // panel's date and time.
    if (const auto choice = atlas::PlaceChoice::FromText(e.PlaceText)) place->SetChoice(*choice);
    else place->Forget();
}

void DetailsPanel::SetPresent(const app::LocalMoment& now) {
    // Outside the years the lists offer, the start values stay.
    if (now.Year < app::YearList.First || now.Year > app::YearList.Last) return;
    // Months 1 to 12 become indexes 0 to 11. The day takes index Day - 1, and hour and minute are
    // used as indexes directly; the seconds list is not set.
    month->setCurrentIndex(now.Month - 1);
    day->setCurrentIndex(now.Day - 1);
    year->setCurrentIndex(now.Year - app::YearList.First);
    hour->setCurrentIndex(now.Hour);
    minute->setCurrentIndex(now.Minute);
    // The standard offset, without daylight saving, goes into the zone fields, and daylight saving
    // goes into the DST box on its own.
    const app::ZoneTexts zone = app::ZoneTextsOf(now.StandardOffsetMinutes);
    zoneHour->setText(Q(zone.Hour));
    zoneMinute->setText(Q(zone.Minute));
    dst->setChecked(now.DaylightSaving);
    // Marking the zone as program-written comes after the fields are filled.
    place->ZoneWrittenByProgram();
}

// The fields are written first, and only then is the PlaceField told where the zone came from.
void DetailsPanel::SetPickedZone(const QString& hour, const QString& minute) {
    zoneHour->setText(hour);
    zoneMinute->setText(minute);
    place->ZoneWrittenByProgram();
    place->EnteredByHand();
}

QWidget* DetailsPanel::FieldOf(app::FocusField field) const {
    switch (field) {
        // Unchanged yields null, as does Name in panel 1, where name is never created. The return
        // after the switch covers values outside the listed cases.
        case app::FocusField::Unchanged: return nullptr;
        case app::FocusField::Name: return name;
        case app::FocusField::ZoneHour: return zoneHour;
        case app::FocusField::ZoneMinute: return zoneMinute;
        case app::FocusField::LonDeg: return lonDeg;
        case app::FocusField::LonMin: return lonMin;
        case app::FocusField::LatDeg: return latDeg;
        case app::FocusField::LatMin: return latMin;
        case app::FocusField::Day: return day;
    }
    return nullptr;
}

}  // namespace ui
