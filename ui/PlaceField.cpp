#include "ui/PlaceField.hpp"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextDocument>

#include "ui/Text.hpp"

namespace ui {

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

void PlaceAtlas::StartLoading() {
    if (!loading_.valid()) loading_ = std::async(std::launch::async, load_).share();
}

const atlas::Atlas* PlaceAtlas::Get() {
    StartLoading();
    return loading_.get().get();
}

void PlaceListModel::SetPlaces(std::vector<atlas::Place> places) {
    beginResetModel();
    places_ = std::move(places);
    endResetModel();
}

const atlas::Place* PlaceListModel::PlaceAt(int row) const {
    return row >= 0 && static_cast<std::size_t>(row) < places_.size() ? &places_[static_cast<std::size_t>(row)]
                                                                      : nullptr;
}

int PlaceListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(places_.size());
}

QVariant PlaceListModel::data(const QModelIndex& index, int role) const {
    const atlas::Place* p = PlaceAt(index.row());
    if (!p) return {};
    if (role == Qt::EditRole) return Q(p->Name);
    // A tool tip takes HTML when it looks like HTML: this one is escaped.
    if (role == Qt::ToolTipRole) return Qt::convertFromPlainText(Q(p->ZoneId));
    if (role != Qt::DisplayRole) return {};
    // "Mumbai, Maharashtra, India (Bombay)"
    QString text = Q(p->Title());
    if (!p->MatchedName.empty()) text += QStringLiteral(" (%1)").arg(Q(p->MatchedName));
    return text;
}

PlaceField::PlaceField(const PlaceControls& controls, PlaceAtlas& atlas, QObject* parent)
    : QObject(parent), c_(controls), atlas_(atlas), model_(new PlaceListModel(this)), completer_(new QCompleter(this)) {
    completer_->setModel(model_);
    completer_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer_->setMaxVisibleItems(10);
    completer_->setWidget(c_.City);
    completer_->popup()->setObjectName(QStringLiteral("placeSuggestions"));
    c_.Line->clear();
    c_.LocalMeanTime->setEnabled(false);

    connect(c_.City, &QLineEdit::textEdited, this, &PlaceField::Suggest);
    connect(completer_, qOverload<const QModelIndex&>(&QCompleter::activated), this, [this](const QModelIndex& index) {
        if (const atlas::Place* place = model_->PlaceAt(index.row())) SetChoice(atlas::PlaceChoice::FromPlace(*place));
    });
    // Hand edits of what the place decides.
    for (QLineEdit* edit : {c_.LatDeg, c_.LatMin, c_.LonDeg, c_.LonMin, c_.ZoneHour, c_.ZoneMinute})
        connect(edit, &QLineEdit::textEdited, this, &PlaceField::EnteredByHand);
    for (QAbstractButton* button :
         std::initializer_list<QAbstractButton*>{c_.North, c_.South, c_.East, c_.West, c_.Dst})
        connect(button, &QAbstractButton::clicked, this, &PlaceField::EnteredByHand);
    connect(c_.LocalMeanTime, &QAbstractButton::clicked, this, [this](bool checked) {
        if (!choice_) return;
        choice_->LocalMeanTime = checked;
        Refill();
    });
    // The zone follows the panel's date and time.
    for (QComboBox* list : {c_.Month, c_.Day, c_.Year, c_.Hour, c_.Minute})
        connect(list, &QComboBox::currentIndexChanged, this, &PlaceField::Refill);
}

void PlaceField::Suggest(const QString& text) {
    // A city typed over the chosen one no longer names the place of the fields.
    if (choice_ && S(text) != choice_->Name) EnteredByHand();
    const atlas::Atlas* a = atlas_.Get();
    if (!a) return;
    model_->SetPlaces(a->Search(S(text), SuggestionCount));
    if (model_->rowCount() == 0) {
        completer_->popup()->hide();
        return;
    }
    completer_->setCompletionPrefix(QString());
    completer_->complete();
    completer_->popup()->setCurrentIndex({});
}

void PlaceField::SetChoice(const atlas::PlaceChoice& choice) {
    choice_ = choice;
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

void PlaceField::ZoneWrittenByProgram() { writtenZone_.emplace(c_.ZoneHour->text(), c_.ZoneMinute->text()); }

bool PlaceField::ZoneAsWritten() const {
    return writtenZone_ && *writtenZone_ == std::pair{c_.ZoneHour->text(), c_.ZoneMinute->text()};
}

void PlaceField::EnteredByHand() {
    if (filling_ || !choice_) return;
    choice_.reset();
    c_.LocalMeanTime->setChecked(false);
    c_.LocalMeanTime->setEnabled(false);
    c_.Line->setText(QString::fromLatin1(EnteredByHandText));
}

atlas::CivilMoment PlaceField::PanelMoment() const {
    return {c_.Year->currentText().toInt(), c_.Month->currentIndex() + 1, c_.Day->currentText().toInt(),
            c_.Hour->currentText().toInt(), c_.Minute->currentText().toInt()};
}

void PlaceField::Refill() {
    if (!choice_) return;
    const auto at = atlas::ResolvePlace(*choice_, PanelMoment());
    if (!at) {
        c_.Line->setText(QStringLiteral("%1 is not in this computer's time zone database").arg(Q(choice_->ZoneId)));
        return;
    }
    filling_ = true;
    c_.ZoneHour->setText(Q(at->Fields.HourText));
    c_.ZoneMinute->setText(Q(at->Fields.MinuteText));
    c_.Dst->setChecked(at->Fields.Dst);
    ZoneWrittenByProgram();
    filling_ = false;
    QString line = Q(at->Line);
    if (!at->Note.empty()) line += QLatin1Char('\n') + Q(at->Note);
    c_.Line->setText(line);
}

}  // namespace ui
