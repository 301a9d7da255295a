/*
 * Paints the timeline band and supplies the colour and position helpers it shares with callers.
 * ShownSpan widens the timeline's span to take in every period and Dhaiya stretch whole. BandX
 * maps a Julian day into that span across the band's inner width. DrawTimelineBand uses both to
 * lay out the phase row, the Dhaiya row under it, decade marks, the birth and today markers with
 * ages, and a legend that wraps, all in the painter's units from the band's top-left corner.
 */
#include "report/TimelineBand.hpp"

#include "report/Palette.hpp"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace report {
namespace {

// The civil year of a Julian day (UT), fraction included.
double YearOf(double jd) { return 2000.0 + (jd - 2451544.5) / 365.2425; }

}  // namespace

// A phase outside the three cases reaches the gray return after the switch.
QColor PhaseColour(reading::Phase phase) {
    switch (phase) {
        case reading::Phase::Rising: return PaletteColour(Colour("Rising"));
        case reading::Phase::Peak: return PaletteColour(Colour("Peak"));
        case reading::Phase::Setting: return PaletteColour(Colour("Setting"));
    }
    return Qt::gray;
}

// Every kind other than Kantaka takes the Ashtama colour.
QColor DhaiyaColour(reading::DhaiyaKind kind) {
    return kind == reading::DhaiyaKind::Kantaka ? PaletteColour(Colour("Kantaka")) : PaletteColour(Colour("Ashtama"));
}

// With no periods and no Dhaiya, the span is the timeline's Start and End. Any stretch that begins
// earlier or ends later pulls an end outward.
std::pair<double, double> ShownSpan(const reading::Timeline& t) {
    double start = t.Start, end = t.End;
    for (const auto& p : t.Periods) {
        start = std::min(start, p.Start);
        end = std::max(end, p.End);
    }
    for (const auto& d : t.Dhaiya) {
        start = std::min(start, d.Start);
        end = std::max(end, d.End);
    }
    return {start, end};
}

double BandX(const reading::Timeline& t, double width, double jd) {
    const auto [start, end] = ShownSpan(t);
    const double inner = width - 2.0 * BandMargin;
    // The fraction is clamped to 0..1, so moments outside the span sit at an edge. Example: a
    // width of 600 leaves 568 inside, and a moment halfway through lands at 16 + 284 = 300.
    return BandMargin + inner * std::clamp((jd - start) / (end - start), 0.0, 1.0);
}

void DrawTimelineBand(QPainter& p, double bandWidth, const reading::Timeline& t, double now, const QFont& font,
                      std::optional<double> birth) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const auto [spanStart, spanEnd] = ShownSpan(t);
    const double left = BandMargin, width = bandWidth - 2.0 * BandMargin;
    const auto x = [&](double jd) { return BandX(t, bandWidth, jd); };
    // A stay narrower than LeastStayWidth is widened to 4 units from its start.
    const auto stay = [&](double start, double end) { return std::max(LeastStayWidth, x(end) - x(start)); };
    // A mark's label centred under it, but never past either edge of the band.
    const auto Label = [bandWidth](double at, double top) {
        // Example: with bandWidth 600, a mark at 10 gets a box at 0 and one at 590 gets a box at
        // 540. A band narrower than 60 puts every box at 0.
        return QRectF(std::clamp(at - 30, 0.0, std::max(0.0, bandWidth - 60)), top, 60, 16);
    };

    // The span itself.
    p.setPen(PaletteColour(Colour("FieldBorder")));
    p.setBrush(PaletteColour(Colour("Stripe")));
    p.drawRoundedRect(QRectF(left, BandTop, width, BandRowHeight), 4, 4);
    p.setPen(Qt::NoPen);
    for (const auto& period : t.Periods)
        for (const auto& phase : period.Phases) {
            p.setBrush(PhaseColour(phase.Phase));
            p.drawRect(QRectF(x(phase.Start), BandTop + 1, stay(phase.Start, phase.End), BandRowHeight - 2));
        }
    for (const auto& d : t.Dhaiya) {
        p.setBrush(DhaiyaColour(d.Kind));
        p.drawRect(QRectF(x(d.Start), DhaiyaTop, stay(d.Start, d.End), DhaiyaHeight));
    }

    // Year marks: every ten years, labelled.
    p.setFont(font);
    // This is 80, the bottom of the Dhaiya row (66 + 14); tick lines, year labels and ages hang
    // from it.
    const double marks = DhaiyaTop + DhaiyaHeight;
    // This is the first multiple of ten not before the span's start. Example: a start in 1987.4
    // gives ceil(198.74) = 199, so 1990.
    const int firstDecade = static_cast<int>(std::ceil(YearOf(spanStart) / 10)) * 10;
    for (int year = firstDecade; year <= YearOf(spanEnd); year += 10) {
        // This inverts YearOf and gives the Julian day whose fractional year is exactly year.
        const double at = x(2451544.5 + (year - 2000) * 365.2425);
        p.setPen(QPen(PaletteColour(Colour("YearMark")), 1));
        p.drawLine(QPointF(at, marks + 2), QPointF(at, marks + 8));
        p.setPen(PaletteColour(Colour("NoteInk")));
        p.drawText(Label(at, marks + 8), Qt::AlignHCenter | Qt::AlignTop, QString::number(year));
    }

    QFont bold = font;
    bold.setBold(true);
    const auto mark = [&](double jd, const QColor& colour, const QString& text) {
        const double at = x(jd);
        p.setPen(QPen(colour, 2));
        // The line runs from 6 above the band to just below the Dhaiya row. Its 80-wide label sits
        // in the strip above BandTop.
        p.drawLine(QPointF(at, BandTop - 6), QPointF(at, marks + 2));
        p.setPen(colour);
        p.setFont(bold);
        p.drawText(QRectF(at - 40, 4, 80, 16), Qt::AlignHCenter | Qt::AlignBottom, text);
        p.setFont(font);
    };
    // The birth, and ages every ten years below the years.
    if (birth && *birth >= spanStart && *birth <= spanEnd) {
        // The birth and its ages are drawn only when the birth lies inside the shown span. Ages
        // use 365.25-day years, stop before the span's end, and go on a row 24 below marks, under
        // the year labels.
        mark(*birth, PaletteColour(Colour("Clear")), QStringLiteral("Birth"));
        p.setPen(PaletteColour(Colour("Clear")));
        for (int age = 10; *birth + age * 365.25 <= spanEnd; age += 10)
            p.drawText(Label(x(*birth + age * 365.25), marks + 24), Qt::AlignHCenter | Qt::AlignTop,
                       QStringLiteral("age %1").arg(age));
    }
    // The current day.
    if (now >= spanStart && now <= spanEnd) mark(now, PaletteColour(Colour("TodayMark")), QStringLiteral("Today"));

    // Legend; a key that would not fit goes to the next line.
    const QFontMetricsF metrics(font, p.device());
    // The legend starts 46 below marks, at 126, and each wrap adds 18. A second row at 144 still
    // ends within TimelineBandHeight, which is 176.
    double lx = left, ly = marks + 46;
    const auto key = [&](const QColor& colour, const QString& text) {
        // The advance is the swatch and its gap (16), the text's width from the device's own
        // metrics, and 18 of spacing before the next key.
        const double advance = 16 + metrics.horizontalAdvance(text) + 18;
        // The fit test leaves out the trailing 18. A key that is already first on its row never
        // wraps, so no row is left empty. Example: with left 16 and width 568, a key at 500 with
        // text 80 wide needs 500 + 96 = 596 > 584, so it moves down.
        if (lx > left && lx + advance - 18 > left + width) {
            lx = left;
            ly += 18;
        }
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawRoundedRect(QRectF(lx, ly, 12, 12), 2, 2);
        p.setPen(QColor("#3b2a1a"));
        p.drawText(QRectF(lx + 16, ly - 2, advance, 16), Qt::AlignLeft | Qt::AlignVCenter, text);
        lx += advance;
    };
    key(PhaseColour(reading::Phase::Rising), QStringLiteral("Rising (12th)"));
    key(PhaseColour(reading::Phase::Peak), QStringLiteral("Peak (1st)"));
    key(PhaseColour(reading::Phase::Setting), QStringLiteral("Setting (2nd)"));
    key(DhaiyaColour(reading::DhaiyaKind::Kantaka), QStringLiteral("Kantaka Shani (4th)"));
    key(DhaiyaColour(reading::DhaiyaKind::Ashtama), QStringLiteral("Ashtama Shani (8th)"));
    p.restore();
}

}  // namespace report
