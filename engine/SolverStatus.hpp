#pragma once
// How an iterative search ended. A solver gives up after a fixed number of
// rounds rather than loop for ever on a bad input; its callers learn that
// the answer it returns is then only the last estimate.

namespace engine {

enum class SolverStatus {
    Converged,      // the estimate meets the solver's precision
    NoConvergence,  // the rounds ran out first: the last estimate is returned
};

}  // namespace engine
