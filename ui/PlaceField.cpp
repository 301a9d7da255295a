/*
 * Ties one panel's place controls to the atlas. Typing in the City asks the atlas for up to
 * SuggestionCount matches and shows them in a completer popup. Picking one, or leaving the field
 * when the text can mean only one place, goes through SetChoice; it writes the name, region,
 * coordinates and hemispheres, then Refill writes the zone fields for the panel's date and time.
 * Two optional places hold the state: choice_ still decides the fields and is dropped on any hand
 * edit, while held_ names the coordinates that stand and is dropped when they are edited or the
 * City is emptied. filling_ marks the program's own writes so the edit handlers ignore them.
 */
#include "ui/PlaceField.hpp"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTextDocument>
#include <QTimer>

#include "ui/Text.hpp"
#include "wording/Say.hpp"

namespace ui {

// `loaded` tests false on failure and carries the reason. On success the atlas is moved into a
// pointer to const that the loading thread can hand back.
std::shared_ptr<const atlas::Atlas> PlaceAtlas::BuiltIn() {
    auto loaded = atlas::Atlas::BuiltIn();
    if (!loaded) {
        // The City fields then only take places typed by hand; the log says why.
        qWarning("sadesati-desktop: the built-in place list cannot be read: %s", loaded.Reason().c_str());
        return nullptr;
    }
    return std::make_shared<const atlas::Atlas>(std::move(*loaded));
}

PlaceAtlas::PlaceAtlas(Loader load) : load_(std::move(load)) {}

// A shared_future stays valid after get(), so the loader runs at most once. A null result is kept,
// and loading is not tried again.
void PlaceAtlas::StartLoading() {
    if (!loading_.valid()) loading_ = std::async(std::launch::async, load_).share();
}

// This blocks the calling thread until loading ends, and rethrows here anything the loader threw.
// The pointer lives as long as this PlaceAtlas.
const atlas::Atlas* PlaceAtlas::Get() {
    StartLoading();
    return loading_.get().get();
}

// The reset brackets the swap so that views drop their old indexes first. Pointers returned
// earlier by PlaceAt no longer hold after this.
void PlaceListModel::SetPlaces(std::vector<atlas::Place> places) {
    beginResetModel();
    places_ = std::move(places);
    endResetModel();
}

// A row out of range, including -1 from an invalid index, gives null.
const atlas::Place* PlaceListModel::PlaceAt(int row) const {
    return row >= 0 && static_cast<std::size_t>(row) < places_.size() ? &places_[static_cast<std::size_t>(row)]
                                                                      : nullptr;
}

// The model is a flat list: under a valid parent there are no rows.
int PlaceListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(places_.size());
}

QVariant PlaceListModel::data(const QModelIndex& index, int role) const {
    const atlas::Place* p = PlaceAt(index.row());
    if (!p) return {};
    // EditRole gives the bare name, and DisplayRole gives the full title.
    if (role == Qt::EditRole) return Q(p->Name);
    // A tool tip takes HTML when it looks like HTML: this one is escaped.
    if (role == Qt::ToolTipRole) return Qt::convertFromPlainText(Q(p->ZoneId));
    if (role != Qt::DisplayRole) return {};
    // "Mumbai, Maharashtra, India (Bombay)"
    QString text = Q(p->Title());
    // The matched name is added only when the search hit a name other than the one the title
    // shows.
    if (!p->MatchedName.empty()) text += QStringLiteral(" (%1)").arg(Q(p->MatchedName));
    return text;
}

// Tab is handled here, in event(), because QWidget::event uses it to move focus before
// keyPressEvent ever sees it. Shift is allowed because Backtab is Shift+Tab, and Keypad is allowed
// because the keypad's Enter carries it; with any other modifier the key goes on as usual. When
// the handler returns false, Tab moves focus and Enter acts as it normally would.
bool CityEdit::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress && onLeaving_) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier;
        const int code = key->key();
        const bool enter = code == Qt::Key_Return || code == Qt::Key_Enter;
        const bool tab = code == Qt::Key_Tab || code == Qt::Key_Backtab;
        if (plain && (enter || tab) && onLeaving_(enter ? Leaving::Enter : Leaving::Tab)) {
            event->accept();
            return true;
        }
    }
    return QLineEdit::event(event);
}

// The base handler runs first. Only mouse focus changes are reported, and the handler's return
// value is ignored. Other reasons, such as a window switch or the popup taking focus, report
// nothing.
void CityEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Tab and Enter have been seen as keys; a click elsewhere leaves too.
    if (onLeaving_ && event->reason() == Qt::MouseFocusReason) onLeaving_(Leaving::Elsewhere);
}

PlaceField::PlaceField(const PlaceControls& controls, PlaceAtlas& atlas, QObject* parent)
    : QObject(parent), c_(controls), atlas_(atlas), model_(new PlaceListModel(this)), completer_(new QCompleter(this)) {
    completer_->setModel(model_);
    // Rows are not filtered here: the atlas search does the filtering, and the popup shows
    // whatever the model holds, 10 rows at a time.
    completer_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer_->setMaxVisibleItems(10);
    completer_->setWidget(c_.City);
    completer_->popup()->setObjectName(QStringLiteral("placeSuggestions"));
    // The line starts empty, and local mean time is disabled until a place is chosen.
    c_.Line->clear();
    c_.LocalMeanTime->setEnabled(false);

    connect(c_.City, &QLineEdit::textEdited, this, &PlaceField::Suggest);
    c_.City->OnLeaving([this](CityEdit::Leaving how) { return TakeNamedPlace(how); });
    // The row is looked up again in the model; if the model was reset in the meantime, the row
    // yields null and nothing is chosen.
    connect(completer_, qOverload<const QModelIndex&>(&QCompleter::activated), this, [this](const QModelIndex& index) {
        if (const atlas::Place* place = model_->PlaceAt(index.row())) SetChoice(atlas::PlaceChoice::FromPlace(*place));
    });
    // Hand edits of what the place decides. New coordinates are no place's
    // any more; a new zone alone leaves the place where it was.
    const auto coordinatesByHand = [this] {
        if (filling_) return;
        const bool placed = choice_ || held_;
        held_.reset();
        if (!placed) return;
        EnteredByHand();
        ShowLine(QString::fromLatin1(EnteredByHandText));
    };
    for (QLineEdit* edit : {c_.LatDeg, c_.LatMin, c_.LonDeg, c_.LonMin})
        connect(edit, &QLineEdit::textEdited, this, coordinatesByHand);
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{c_.North, c_.South, c_.East, c_.West})
        connect(button, &QAbstractButton::clicked, this, coordinatesByHand);
    // A zone edit drops only choice_: held_ keeps the coordinates' place, so the staleness check
    // still works.
    for (QLineEdit* edit : {c_.ZoneHour, c_.ZoneMinute})
        connect(edit, &QLineEdit::textEdited, this, &PlaceField::EnteredByHand);
    connect(c_.Dst, &QAbstractButton::clicked, this, &PlaceField::EnteredByHand);
    // The box only recomputes the zone when a place still decides it.
    connect(c_.LocalMeanTime, &QAbstractButton::clicked, this, [this](bool checked) {
        if (!choice_) return;
        choice_->LocalMeanTime = checked;
        Refill();
    });
    // The zone follows the panel's date and time.
    for (QComboBox* list : {c_.Month, c_.Day, c_.Year, c_.Hour, c_.Minute})
        connect(list, &QComboBox::currentIndexChanged, this, &PlaceField::Refill);
}

// The comparison trims the text. With "Pune" chosen, typing "Pune " keeps the choice, while "Pun"
// drops it.
void PlaceField::Suggest(const QString& text) {
    // A city typed over the chosen one no longer names the place of the
    // fields: they stay as they are, and the line says whose they are.
    if (choice_ && text.trimmed() != Q(choice_->Name)) {
        choice_.reset();
        c_.LocalMeanTime->setChecked(false);
        c_.LocalMeanTime->setEnabled(false);
    }
    // This marks the text for TakeNamedPlace when the field is left.
    cityEdited_ = true;
    // With no held place, an alert left by an earlier name is cleared, and any other line stays.
    if (held_) ShowStaleness();
    else if (c_.Line->property("role").toString() == QLatin1String("alert")) ShowLine({});
    // The first search may wait here for the atlas to finish loading.
    const atlas::Atlas* a = atlas_.Get();
    if (!a) return;
    model_->SetPlaces(a->Search(S(text), SuggestionCount));
    if (model_->rowCount() == 0) {
        completer_->popup()->hide();
        return;
    }
    // The prefix is empty because the model already holds exactly the rows to show; no row starts
    // selected.
    completer_->setCompletionPrefix(QString());
    completer_->complete();
    completer_->popup()->setCurrentIndex({});
}

// The return value decides whether the key that left the field is consumed.
bool PlaceField::TakeNamedPlace(CityEdit::Leaving how) {
    // Only a name typed since: passing through the field changes nothing,
    // and the list a shared name opened is not forced open again.
    if (!cityEdited_) return false;
    cityEdited_ = false;
    const QString typed = CityText();
    // Nothing changes when the field is empty or the text is the held place's own name, for
    // example a name retyped unchanged.
    if (typed.isEmpty() || (held_ && typed == Q(held_->Name))) return false;
    const atlas::Atlas* a = atlas_.Get();
    if (!a) return false;
    const std::vector<atlas::Place> places = a->Search(S(typed), SuggestionCount);
    std::vector<const atlas::Place*> exact;
    for (const atlas::Place& place : places)
        if (place.Match == atlas::MatchKind::WholeName || place.Match == atlas::MatchKind::WholeOtherName)
            exact.push_back(&place);
    // A name only one place has, or the one suggestion left, is that place.
    const atlas::Place* only = exact.size() == 1 ? exact.front() : places.size() == 1 ? &places.front() : nullptr;
    if (only) {
        completer_->popup()->hide();
        SetChoice(atlas::PlaceChoice::FromPlace(*only));
        // Enter is consumed, and Tab still moves focus on.
        return how == CityEdit::Leaving::Enter;
    }
    if (places.empty()) {
        // The coordinates are no longer this city's, so they are cleared before the alert is
        // shown.
        if (held_) ClearHeldValues();
        ShowLine(Q(wording::Say(wording::Id::PlaceNotInAtlas, {S(typed)})), true);
        return how == CityEdit::Leaving::Enter;
    }
    // A name several places share: the user says which.
    if (exact.size() > 1 && how != CityEdit::Leaving::Elsewhere) {
        model_->SetPlaces(places);
        c_.City->setFocus(Qt::OtherFocusReason);
        // Opened once the key has been dealt with: the list, when open,
        // closes itself on the key that left it.
        QTimer::singleShot(0, this, [this] {
            completer_->setCompletionPrefix(QString());
            completer_->complete();
            completer_->popup()->setCurrentIndex({});
        });
        return true;
    }
    // Several partial matches with no exact one: the key goes on, and the fields stay as they are.
    return false;
}

QString PlaceField::CityText() const { return c_.City->text().trimmed(); }

QString PlaceField::HeldPlaceName() const { return held_ ? Q(held_->Name) : QString(); }

// An empty City is never stale.
bool PlaceField::Stale() const { return held_ && !CityText().isEmpty() && CityText() != Q(held_->Name); }

void PlaceField::ShowStaleness() {
    if (!held_) return;
    if (CityText().isEmpty()) {
        // No name claims the coordinates: they are the user's now.
        held_.reset();
        ShowLine(QString::fromLatin1(EnteredByHandText));
    } else if (Stale()) {
        ShowLine(Q(wording::Say(wording::Id::PlaceStale, {S(CityText()), held_->Name})), true);
    } else if (!choice_) {
        ShowLine(QString::fromLatin1(EnteredByHandText));
    }
}

// held_ is reset first so that EnteredByHand sees no stale City. The line is then written here in
// every case, because EnteredByHand returns early when there is no choice.
void PlaceField::KeepHeldValues() {
    held_.reset();
    EnteredByHand();
    ShowLine(QString::fromLatin1(EnteredByHandText));
}

void PlaceField::ClearHeldValues() {
    filling_ = true;
    for (QLineEdit* edit :
         {c_.State, c_.Country, c_.LatDeg, c_.LatMin, c_.LonDeg, c_.LonMin, c_.ZoneHour, c_.ZoneMinute})
        edit->clear();
    // The hemispheres go back to North and East.
    c_.North->setChecked(true);
    c_.East->setChecked(true);
    c_.Dst->setChecked(false);
    filling_ = false;
    held_.reset();
    choice_.reset();
    writtenZone_.reset();
    c_.LocalMeanTime->setChecked(false);
    c_.LocalMeanTime->setEnabled(false);
    ShowLine({});
}

// Unlike ClearHeldValues, this leaves the fields and the written-zone snapshot as they stand.
void PlaceField::Forget() {
    held_.reset();
    choice_.reset();
    c_.LocalMeanTime->setChecked(false);
    c_.LocalMeanTime->setEnabled(false);
    ShowLine({});
}

void PlaceField::ShowLine(const QString& text, bool alert) {
    c_.Line->setText(text);
    const QVariant role = alert ? QVariant(QStringLiteral("alert")) : QVariant();
    // The text is always set, but the restyle happens only when the role changes. A style sheet
    // does not re-read dynamic properties by itself, so an unpolish and polish are needed.
    if (c_.Line->property("role") == role) return;
    c_.Line->setProperty("role", role);
    c_.Line->style()->unpolish(c_.Line);
    c_.Line->style()->polish(c_.Line);
}

// Both places are set. The City's setText does not emit textEdited, so Suggest does not run here.
// Refill comes after filling_ is cleared, because Refill manages that flag itself.
void PlaceField::SetChoice(const atlas::PlaceChoice& choice) {
    choice_ = choice;
    held_ = choice;
    filling_ = true;
    c_.LocalMeanTime->setEnabled(true);
    c_.LocalMeanTime->setChecked(choice.LocalMeanTime);
    c_.City->setText(Q(choice.Name));
    c_.State->setText(Q(choice.Admin));
    c_.Country->setText(Q(choice.Country));
    const atlas::AngleFields lat = atlas::ToAngleFields(choice.Latitude);
    const atlas::AngleFields lon = atlas::ToAngleFields(choice.Longitude);
    c_.LatDeg->setText(QString::number(lat.Degrees));
    c_.LatMin->setText(QString::number(lat.Minutes));
    (lat.Negative ? c_.South : c_.North)->setChecked(true);
    c_.LonDeg->setText(QString::number(lon.Degrees));
    c_.LonMin->setText(QString::number(lon.Minutes));
    (lon.Negative ? c_.West : c_.East)->setChecked(true);
    filling_ = false;
    Refill();
}

// The snapshot records the exact texts, so "05" and "5" count as different later.
void PlaceField::ZoneWrittenByProgram() { writtenZone_.emplace(c_.ZoneHour->text(), c_.ZoneMinute->text()); }

bool PlaceField::ZoneAsWritten() const {
    return writtenZone_ && *writtenZone_ == std::pair{c_.ZoneHour->text(), c_.ZoneMinute->text()};
}

void PlaceField::EnteredByHand() {
    if (filling_ || !choice_) return;
    choice_.reset();
    c_.LocalMeanTime->setChecked(false);
    c_.LocalMeanTime->setEnabled(false);
    // While the City names another place, the line keeps saying so.
    if (!Stale()) ShowLine(QString::fromLatin1(EnteredByHandText));
}

// Month is the list index plus one, so index 0 means month 1. A year, day, hour or minute text
// that is not a number reads as 0.
atlas::CivilMoment PlaceField::PanelMoment() const {
    return {c_.Year->currentText().toInt(), c_.Month->currentIndex() + 1, c_.Day->currentText().toInt(),
            c_.Hour->currentText().toInt(), c_.Minute->currentText().toInt()};
}

void PlaceField::Refill() {
    if (!choice_) return;
    const auto at = atlas::ResolvePlace(*choice_, PanelMoment());
    // When the zone cannot be resolved, the fields and the choice stay as they were; only the line
    // reports it.
    if (!at) {
        ShowLine(QStringLiteral("%1 is not in this computer's time zone database").arg(Q(choice_->ZoneId)));
        return;
    }
    filling_ = true;
    c_.ZoneHour->setText(Q(at->Fields.HourText));
    c_.ZoneMinute->setText(Q(at->Fields.MinuteText));
    c_.Dst->setChecked(at->Fields.Dst);
    // The snapshot is taken inside the filling block, so it matches the texts just written.
    ZoneWrittenByProgram();
    filling_ = false;
    QString line = Q(at->Line);
    if (!at->Note.empty()) line += QLatin1Char('\n') + Q(at->Note);
    ShowLine(line);
}

}  // namespace ui
