#include "report/TimelineBand.hpp"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace report {
namespace {

// The civil year of a Julian day (UT), fraction included.
double YearOf(double jd) { return 2000.0 + (jd - 2451544.5) / 365.2425; }

constexpr double Margin = 16, BandTop = 26, BandHeight = 34, DhaiyaTop = BandTop + BandHeight + 6, DhaiyaHeight = 14;

}  // namespace

QColor PhaseColour(reading::Phase phase) {
    switch (phase) {
        case reading::Phase::Rising: return QColor("#e9a23b");
        case reading::Phase::Peak: return QColor("#b3261e");
        case reading::Phase::Setting: return QColor("#7b3f99");
    }
    return Qt::gray;
}

QColor DhaiyaColour(reading::DhaiyaKind kind) {
    return kind == reading::DhaiyaKind::Kantaka ? QColor("#2e8b8b") : QColor("#4f6f9c");
}

void DrawTimelineBand(QPainter& p, double bandWidth, const reading::Timeline& t, double now, const QFont& font) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double left = Margin, width = bandWidth - 2.0 * Margin;
    const auto x = [&](double jd) { return left + width * std::clamp((jd - t.Start) / (t.End - t.Start), 0.0, 1.0); };

    // The span itself.
    p.setPen(QColor("#c9b38a"));
    p.setBrush(QColor("#fbf4e4"));
    p.drawRoundedRect(QRectF(left, BandTop, width, BandHeight), 4, 4);
    p.setPen(Qt::NoPen);
    for (const auto& period : t.Periods)
        for (const auto& phase : period.Phases) {
            p.setBrush(PhaseColour(phase.Phase));
            p.drawRect(QRectF(x(phase.Start), BandTop + 1, std::max(1.0, x(phase.End) - x(phase.Start)), BandHeight - 2));
        }
    for (const auto& d : t.Dhaiya) {
        p.setBrush(DhaiyaColour(d.Kind));
        p.drawRect(QRectF(x(d.Start), DhaiyaTop, std::max(1.0, x(d.End) - x(d.Start)), DhaiyaHeight));
    }

    // Year marks: every ten years, labelled.
    p.setFont(font);
    const int firstDecade = static_cast<int>(std::ceil(YearOf(t.Start) / 10)) * 10;
    for (int year = firstDecade; year <= YearOf(t.End); year += 10) {
        const double jd = 2451544.5 + (year - 2000) * 365.2425;
        const double at = x(jd);
        p.setPen(QPen(QColor("#8a7a66"), 1));
        p.drawLine(QPointF(at, DhaiyaTop + DhaiyaHeight + 2), QPointF(at, DhaiyaTop + DhaiyaHeight + 8));
        p.setPen(QColor("#5a4a36"));
        p.drawText(QRectF(at - 30, DhaiyaTop + DhaiyaHeight + 8, 60, 16), Qt::AlignHCenter | Qt::AlignTop,
                   QString::number(year));
    }

    // The current day.
    if (now >= t.Start && now <= t.End) {
        const double at = x(now);
        p.setPen(QPen(QColor("#1b1f3a"), 2));
        p.drawLine(QPointF(at, BandTop - 6), QPointF(at, DhaiyaTop + DhaiyaHeight + 2));
        p.setPen(QColor("#1b1f3a"));
        QFont bold = font;
        bold.setBold(true);
        p.setFont(bold);
        p.drawText(QRectF(at - 40, 4, 80, 16), Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("Today"));
    }

    // Legend.
    p.setFont(font);
    const QFontMetricsF metrics(font, p.device());
    double lx = left;
    const double ly = DhaiyaTop + DhaiyaHeight + 30;
    const auto key = [&](const QColor& colour, const QString& text) {
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawRoundedRect(QRectF(lx, ly, 12, 12), 2, 2);
        p.setPen(QColor("#3b2a1a"));
        const QRectF box(lx + 16, ly - 2, 200, 16);
        p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
        lx += 16 + metrics.horizontalAdvance(text) + 18;
    };
    key(PhaseColour(reading::Phase::Rising), QStringLiteral("Rising (12th)"));
    key(PhaseColour(reading::Phase::Peak), QStringLiteral("Peak (1st)"));
    key(PhaseColour(reading::Phase::Setting), QStringLiteral("Setting (2nd)"));
    key(DhaiyaColour(reading::DhaiyaKind::Kantaka), QStringLiteral("Kantaka Shani (4th)"));
    key(DhaiyaColour(reading::DhaiyaKind::Ashtama), QStringLiteral("Ashtama Shani (8th)"));
    p.restore();
}

}  // namespace report
