#pragma once
// Angle arithmetic shared by the whole engine. The constants are the
// program's own rounded values, kept so that every figure is reproduced.

namespace engine {

inline constexpr double Pi = 3.14159265358979;
inline constexpr double TwoPi = 6.28318530717958;
inline constexpr double DegToRad = 0.0174532925199433;
inline constexpr double RadToDeg = 57.2957795130823;

// Quadrant-aware arctangent of y / x in radians. Unlike std::atan2 it gives
// 0 (not pi) for y = 0 and x < 0, and 0 for the origin.
double Atan2Q(double y, double x) noexcept;

// x brought into [0, 2 pi) with the program's 2 pi.
double ReduceRadians(double x) noexcept;

// The greatest integer not above x (a floor, also for negative x), as the
// position texts and the time arguments count whole units.
double Int(double x) noexcept;

}  // namespace engine
