// The calculation from any entry texts, as the input window holds them: the
// lists give their own items, the typed fields any text. A calculation runs
// exactly when the checks pass, and gives a Moon sign and a Saturn sign that
// are each one of the twelve, by either ephemeris.
#include <cstdint>

#include "FuzzInput.hpp"
#include "app/Session.hpp"
#include "fakes/FakeCalculationView.hpp"
#include "reading/SignTables.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using fuzz::Require;
    fuzz::Fields fields(data, size);
    fakes::FakeCalculationView view;
    const bool precise = fields.NextIn(0, 1) == 1;
    view.Name = fields.Next();
    view.Panels[0] = fuzz::ReadPanel(fields, false);
    view.Panels[1] = fuzz::ReadPanel(fields, false);

    app::Session session;
    session.Settings.Ephemeris = precise ? engine::Ephemeris::Precise : engine::Ephemeris::Classic;
    const bool ran = session.RunCalculation(view);
    // A calculation runs when the checks pass, unless the ephemeris cannot
    // answer (a year far outside the lists): then the view is told why.
    Require(ran == (!view.ShownFailure.has_value() && view.FailureShown.empty()),
            "a calculation runs exactly when the checks pass and the ephemeris answers");
    Require(ran || view.ShownFailure.has_value() || !view.FailureShown.empty(), "a calculation that stops says why");
    Require(view.ResultsShown == (ran ? 1 : 0), "the result shows once for a calculation");
    if (!ran) return 0;
    const app::ReadingFacts& facts = session.Reading();
    Require(reading::SignIndex(facts.MoonSign).has_value(), "the Moon sign is one of the twelve");
    Require(reading::SignIndex(facts.SaturnSign).has_value(), "the Saturn sign is one of the twelve");
    Require(facts.RashiReading.VedicName == facts.MoonSign, "the reading is the Moon sign's");
    Require(!facts.RashiReading.StatusText.empty(), "the reading has a status");
    Require(facts.Today.Passing == (facts.Today.PeriodStart.has_value() && facts.Today.PeriodEnd.has_value()),
            "a Sade Sati in force has its dates");
    return 0;
}
