#pragma once
// The timeline's band picture: one horizontal strip over the span with the
// Sade Sati phases, the Dhaiya stretches below, year marks with ages, the
// birth and the current day, and a legend. Drawn by the Timeline tab and by
// the printed report.

#include <QColor>
#include <optional>
#include <string_view>
#include <utility>

#include "reading/Timeline.hpp"

class QFont;
class QPainter;

namespace report {

// A colour of the palette (report/Palette.hpp, `Colour("Name")`) as Qt draws it.
inline QColor PaletteColour(std::string_view hex) {
    return QColor(QLatin1String(hex.data(), static_cast<int>(hex.size())));
}

// The height the band needs, in the painter's units.
inline constexpr double TimelineBandHeight = 176;
// Where the stays are drawn, from the top: the phases, then the Dhaiya.
inline constexpr double BandMargin = 16, BandTop = 26, BandRowHeight = 34, DhaiyaTop = BandTop + BandRowHeight + 6,
                        DhaiyaHeight = 14;
// The narrowest a stay is drawn, so that a retrograde return of a few weeks
// is seen.
inline constexpr double LeastStayWidth = 4;

QColor PhaseColour(reading::Phase phase);
QColor DhaiyaColour(reading::DhaiyaKind kind);

// The span the picture covers: the one asked for and every period and Dhaiya
// that overlaps it, whole, as the table lists them.
std::pair<double, double> ShownSpan(const reading::Timeline& t);
// The horizontal place of a moment in a band `width` wide.
double BandX(const reading::Timeline& t, double width, double jd);

// Draws the band from (0, 0), `width` wide; `now` (Julian day UT) and the
// birth, when known, are marked. `font` is the face of the marks and legend.
void DrawTimelineBand(QPainter& p, double width, const reading::Timeline& t, double now, const QFont& font,
                      std::optional<double> birth = std::nullopt);

}  // namespace report
