#pragma once
// The City field's place suggestions: a completer fed by the atlas. Choosing
// a suggestion fills the panel's City, State, Country, coordinates with
// their hemispheres, zone fields and DST box for the panel's date and time,
// and keeps them right as the date or time changes, until the coordinates
// or the zone are edited by hand. A line under the place says what was used.
// Leaving the City with Enter or Tab takes the place its text names when
// only one place can be meant; while the City names another place than the
// one whose coordinates the fields hold, the line says so.

#include <QAbstractListModel>
#include <QLineEdit>
#include <QObject>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "atlas/Atlas.hpp"
#include "atlas/PlaceChoice.hpp"

class QCheckBox;
class QComboBox;
class QCompleter;
class QKeyEvent;
class QLabel;
class QRadioButton;

namespace ui {

// The atlas, read on a thread of its own once the input window is up; the
// first search starts the reading if nothing has, and waits for it.
class PlaceAtlas {
public:
    using Loader = std::function<std::shared_ptr<const atlas::Atlas>()>;
    // The list built into the program.
    static std::shared_ptr<const atlas::Atlas> BuiltIn();

    explicit PlaceAtlas(Loader load = BuiltIn);
    void StartLoading();
    // Null when the built-in list could not be read (the fields then work
    // as plain text fields).
    const atlas::Atlas* Get();

private:
    Loader load_;
    std::shared_future<std::shared_ptr<const atlas::Atlas>> loading_;
};

// The suggestions shown under the City field.
class PlaceListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    void SetPlaces(std::vector<atlas::Place> places);
    const atlas::Place* PlaceAt(int row) const;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<atlas::Place> places_;
};

// The City field: hands Enter, Tab and a focus taken away by the mouse to
// its owner first. Keys the completer's list passes on arrive here too.
class CityEdit : public QLineEdit {
public:
    enum class Leaving { Enter, Tab, Elsewhere };
    // True when the owner used the key, which then goes no further.
    using LeaveHandler = std::function<bool(Leaving)>;
    using QLineEdit::QLineEdit;
    void OnLeaving(LeaveHandler handler) { onLeaving_ = std::move(handler); }

protected:
    bool event(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    LeaveHandler onLeaving_;
};

// The controls of one panel that a chosen place fills or follows.
struct PlaceControls {
    CityEdit* City;
    QLineEdit *State, *Country;
    QLineEdit *LatDeg, *LatMin, *LonDeg, *LonMin, *ZoneHour, *ZoneMinute;
    QRadioButton *North, *South, *East, *West;
    QCheckBox* Dst;
    QComboBox *Month, *Day, *Year, *Hour, *Minute;
    QLabel* Line;              // what was used
    QCheckBox* LocalMeanTime;  // the place's own mean time instead of its zone
};

class PlaceField : public QObject {
    Q_OBJECT
public:
    // How many suggestions the list shows.
    static constexpr std::size_t SuggestionCount = 20;
    static constexpr const char* EnteredByHandText = "Entered by hand";

    PlaceField(const PlaceControls& controls, PlaceAtlas& atlas, QObject* parent);

    // The place chosen from the atlas, while its values stand in the fields.
    const std::optional<atlas::PlaceChoice>& Choice() const { return choice_; }
    // The zone fields as they stand were written by the program (the atlas,
    // the system's zone, the picker, a saved reading), not typed by hand:
    // their sign says the zone's side of Greenwich.
    void ZoneWrittenByProgram();
    void ForgetWrittenZone() { writtenZone_.reset(); }
    // The zone fields still hold the texts the program last wrote.
    bool ZoneAsWritten() const;
    // Chooses a place (a saved reading's, or one from the suggestions) and
    // fills the fields for the panel's date and time.
    void SetChoice(const atlas::PlaceChoice& choice);
    // The fields were changed by hand (or by the zone picker): the place no
    // longer decides them.
    void EnteredByHand();
    QCompleter* Completer() const { return completer_; }

    // The City names another place than the one whose latitude and
    // longitude the fields hold (chosen from the atlas, not edited since).
    bool Stale() const;
    // The City's text and the name of the place whose coordinates stand.
    QString CityText() const;
    QString HeldPlaceName() const;
    // The user keeps the coordinates and zone for the City as typed: they
    // count as entered by hand.
    void KeepHeldValues();
    // The user enters new ones: what belonged to the place is cleared.
    void ClearHeldValues();
    // The fields were written whole from elsewhere (a saved reading typed by
    // hand): no place stands behind them.
    void Forget();

private:
    void Suggest(const QString& text);
    void Refill();
    atlas::CivilMoment PanelMoment() const;
    // Takes the place the City names, if only one can be meant; true when
    // the key that left the field was used.
    bool TakeNamedPlace(CityEdit::Leaving how);
    // The line under the place as the fields stand.
    void ShowLine(const QString& text, bool alert = false);
    void ShowStaleness();

    PlaceControls c_;
    PlaceAtlas& atlas_;
    PlaceListModel* model_;
    QCompleter* completer_;
    std::optional<atlas::PlaceChoice> choice_;
    std::optional<atlas::PlaceChoice> held_;  // the place whose latitude and longitude stand in the fields
    bool filling_ = false;                    // the fields are being written by the program
    bool cityEdited_ = false;                 // the City was typed in since it was last resolved
    std::optional<std::pair<QString, QString>> writtenZone_;  // hours and minutes
};

}  // namespace ui
