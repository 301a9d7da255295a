#pragma once
// The timeline's band picture: one horizontal strip from the start of the
// span to its end with the Sade Sati phases, the Dhaiya stretches below,
// year marks, the current day and a legend. Drawn by the Timeline tab and
// by the printed report.

#include <QColor>

#include "reading/Timeline.hpp"

class QFont;
class QPainter;

namespace report {

// The height the band needs, in the painter's units.
inline constexpr double TimelineBandHeight = 150;

QColor PhaseColour(reading::Phase phase);
QColor DhaiyaColour(reading::DhaiyaKind kind);

// Draws the band from (0, 0), `width` wide; `now` (Julian day UT) is marked
// when it lies in the span. `font` is the face of the year marks and legend.
void DrawTimelineBand(QPainter& p, double width, const reading::Timeline& t, double now, const QFont& font);

}  // namespace report
