#pragma once
// A calculation view without a window: the entries are plain fields, the
// checks are the program's own, and what would be shown is recorded.

#include <optional>
#include <string>

#include "app/Session.hpp"
#include "app/Validation.hpp"

namespace fakes {

class FakeCalculationView : public app::CalculationView {
public:
    std::string Name = "Asha";
    app::PanelEntries Panels[2];
    std::optional<app::ValidationFailure> ShownFailure;
    int ResultsShown = 0;
    std::string FailureShown;  // why the reading could not be worked out

    bool ValidateBirthDetails() override {
        ShownFailure = app::ValidateBirthDetails(Name, Panels[0], Panels[1]);
        return !ShownFailure;
    }
    std::string NameText() const override { return Name; }
    app::PanelEntries Entries(int panel) const override { return Panels[panel]; }
    void ShowResult() override { ++ResultsShown; }
    void ShowFailure(const std::string& reason) override { FailureShown = reason; }
};

}  // namespace fakes
