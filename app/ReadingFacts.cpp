/*
 * Places a timeline's facts on the reading's clock. DatesAt asks reading::FactsAt where one moment
 * falls and converts each Julian day it returns into a shown date. UncertainChanges keeps the
 * ingresses whose solver did not converge.
 */
#include "app/ReadingFacts.hpp"

namespace app {

// Where a moment falls on a timeline, its dates placed on the clock.
SadeSatiDates DatesAt(const reading::Timeline& t, double jd, const ShownClock& clock) {
    const reading::PresentFacts f = reading::FactsAt(t, jd);
    SadeSatiDates d;
    d.MoonSign = t.MoonSign;
    d.Passing = f.Passing;
    // Each optional field is set only when FactsAt supplied it, so Phase and PhaseStay are empty
    // together, as are Dhaiya and DhaiyaStay.
    if (f.CurrentPhase) {
        d.Phase = f.CurrentPhase->Phase;
        d.PhaseStay = {f.CurrentPhase->Sign, clock.Place(f.CurrentPhase->Start), clock.Place(f.CurrentPhase->End)};
    }
    if (f.PeriodStart) d.PeriodStart = clock.Place(*f.PeriodStart);
    if (f.PeriodEnd) d.PeriodEnd = clock.Place(*f.PeriodEnd);
    if (f.NextStart) d.NextStart = clock.Place(*f.NextStart);
    if (f.Dhaiya) {
        d.Dhaiya = f.Dhaiya->Kind;
        d.DhaiyaStay = {f.Dhaiya->Sign, clock.Place(f.Dhaiya->Start), clock.Place(f.Dhaiya->End)};
    }
    return d;
}

std::vector<ShownDate> UncertainChanges(const reading::Timeline& t, const ShownClock& clock) {
    std::vector<ShownDate> dates;
    for (const auto& ingress : t.Ingresses)
        if (ingress.Status != engine::SolverStatus::Converged) dates.push_back(clock.Place(ingress.JdUt));
    return dates;
}

}  // namespace app
