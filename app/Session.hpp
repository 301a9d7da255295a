#pragma once
// The calculation driver and the state it owns: the birth-details record,
// the Moon and Saturn sign texts, the engine and the reading.

#include <string>
#include <string_view>

#include "app/BirthDetails.hpp"
#include "app/PanelEntries.hpp"
#include "engine/VedicEngine.hpp"
#include "reading/RashiReading.hpp"

namespace app {

// What the driver needs of the input window.
class CalculationView {
public:
    virtual ~CalculationView() = default;
    // Runs the checks; shows the failed check's message itself.
    virtual bool ValidateBirthDetails() = 0;
    virtual std::string NameText() const = 0;
    virtual PanelEntries Entries(int panel) const = 0;
    // Shows the result and hides the input.
    virtual void ShowResult() = 0;
};

// Fills the record from a panel's entries, in the driver's order. An entry
// that does not convert leaves its field as it was. The zone texts are
// copied on the current-day pass only.
void ApplyPanel(BirthDetails& record, const PanelEntries& entries, bool currentDayPass);

// Sanskrit name of the sign in characters 4 to 6 of a planet table row, or
// those three characters when they name no sign.
std::string SignOfPlanetRow(std::string_view row);

// Saturn's sign at a moment in universal time, computed by an engine of its
// own: the sign a reading opened from a file is told against.
std::string SaturnSignAt(int year, int month, int day, int hour, int minute);

struct Session {
    app::BirthDetails BirthDetails;
    std::string MoonSign;
    std::string SaturnSign;
    engine::VedicEngine Engine;
    reading::RashiReading RashiReading;

    // The results of the birth pass, which the current-day pass overwrites.
    std::string BirthMoonPositionText;

    // Returns false (and changes nothing) when the checks fail.
    bool RunCalculation(CalculationView& view);

    // Composes the reading of a saved file's Moon sign against the given
    // Saturn sign. False, with nothing changed, when the content holds no
    // sign name.
    bool OpenSavedReading(std::string_view fileContent, std::string saturnSignNow);
};

}  // namespace app
