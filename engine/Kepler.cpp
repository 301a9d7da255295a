/*
 * Computes a body's geocentric ecliptic longitude from the element table. OrbitPositionAt advances
 * the elements by t centuries, solves Kepler's equation by Newton's method, and returns true
 * anomaly, distance and orientation angles with the solver's status. GeocentricLongitude places
 * the Earth, held in the Sun slot, and for any other body that body as well, rotates the body into
 * ecliptic axes, and takes the direction from the Earth to it. SolveKepler gives the same solution
 * without the status.
 */
#include "engine/Kepler.hpp"

#include <cmath>

#include "engine/Angles.hpp"

namespace engine {

KeplerSolution SolveKeplerEquation(double m, double e) noexcept {
    // The start is a second-order series in e; each Newton step then divides the residual by the
    // derivative 1 - e cos E.
    double ecc = m + e * std::sin(m) * (1 + e * std::cos(m));
    for (int round = 0; round < KeplerMaxRounds; ++round) {
        const double next = ecc - (ecc - e * std::sin(ecc) - m) / (1 - e * std::cos(ecc));
        // The step size is tested before assignment, so the value returned is the one after the
        // small final step.
        const bool done = std::fabs(ecc - next) <= 1e-12;
        ecc = next;
        if (done) return {ecc, SolverStatus::Converged};
    }
    return {ecc, SolverStatus::NoConvergence};
}

double SolveKepler(double m, double e) noexcept { return SolveKeplerEquation(m, e).EccentricAnomaly; }

OrbitPosition OrbitPositionAt(int body, double t) noexcept {
    const OrbitalElements& el = StandishElements[static_cast<std::size_t>(body)];
    const double a = el.a + el.aRate * t;
    const double e = el.e + el.eRate * t;
    // Angle rates are arc seconds per century and are divided by 3600 before being added to
    // degrees; a and e rates add directly.
    const double inclination = (el.i + el.iRate * t / 3600) * DegToRad;
    const double node = (el.node + el.nodeRate * t / 3600) * DegToRad;
    const double peri = (el.peri + el.periRate * t / 3600) * DegToRad;
    const double meanLongitude = ReduceRadians((el.L + el.LRate * t / 3600) * DegToRad);

    const double m = ReduceRadians(meanLongitude - peri);
    const KeplerSolution solution = SolveKeplerEquation(m, e);
    const double ecc = solution.EccentricAnomaly;
    // The half-angle form gives nu in (-pi, pi), which is then lifted into 0..2 pi.
    double nu = 2 * std::atan(std::sqrt((1 + e) / (1 - e)) * std::tan(ecc / 2));
    if (nu < 0) nu += TwoPi;
    const double r = a * (1 - e * e) / (1 + e * std::cos(nu));
    return {nu, r, node, peri, inclination, solution.Status};
}

double GeocentricLongitude(int body, double d) noexcept {
    const double t = d / 36525;
    const OrbitPosition earth = OrbitPositionAt(Sun, t);
    // The Earth is placed in the ecliptic plane using its longitude of perihelion alone; its node
    // and inclination are not used.
    const double xe = earth.radius * std::cos(earth.trueAnomaly + earth.peri);
    const double ye = earth.radius * std::sin(earth.trueAnomaly + earth.peri);

    double x = 0, y = 0;
    // For the Sun the body stays at the origin, so the vector below is minus the Earth's position:
    // the Sun as seen from the Earth.
    if (body != Sun) {
        const OrbitPosition p = OrbitPositionAt(body, t);
        const double u = p.trueAnomaly + p.peri - p.node;
        x = p.radius * (std::cos(p.node) * std::cos(u) - std::sin(u) * std::sin(p.node) * std::cos(p.inclination));
        y = p.radius * (std::sin(p.node) * std::cos(u) + std::sin(u) * std::cos(p.node) * std::cos(p.inclination));
    }
    // Only x and y enter, so any latitude is dropped and the angle is the ecliptic longitude.
    double lambda = Atan2Q(y - ye, x - xe) * 180 / Pi;
    while (lambda > 360) lambda -= 360;  // Atan2Q is within +-pi: a round or two at most
    while (lambda < 0) lambda += 360;
    return lambda;
}

}  // namespace engine
