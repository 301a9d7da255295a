#include "ui/TimelineView.hpp"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "app/Session.hpp"
#include "ui/Text.hpp"

namespace ui {
namespace {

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

// The civil year of a Julian day (UT), fraction included.
double YearOf(double jd) { return 2000.0 + (jd - 2451544.5) / 365.2425; }

constexpr int Margin = 16, BandTop = 26, BandHeight = 34, DhaiyaTop = BandTop + BandHeight + 6, DhaiyaHeight = 14;

}  // namespace

TimelineBand::TimelineBand(const TimelineFacts& facts, QWidget* parent) : QWidget(parent), facts_(facts) {
    setObjectName(QStringLiteral("picTimeline"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize TimelineBand::sizeHint() const { return {900, 150}; }
QSize TimelineBand::minimumSizeHint() const { return {400, 150}; }

void TimelineBand::paintEvent(QPaintEvent*) {
    const reading::Timeline& t = facts_.Timeline;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double left = Margin, width = this->width() - 2.0 * Margin;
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
    QFont small = font();
    small.setPointSizeF(font().pointSizeF() * 0.85);
    p.setFont(small);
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
    if (facts_.Now >= t.Start && facts_.Now <= t.End) {
        const double at = x(facts_.Now);
        p.setPen(QPen(QColor("#1b1f3a"), 2));
        p.drawLine(QPointF(at, BandTop - 6), QPointF(at, DhaiyaTop + DhaiyaHeight + 2));
        p.setPen(QColor("#1b1f3a"));
        QFont bold = small;
        bold.setBold(true);
        p.setFont(bold);
        p.drawText(QRectF(at - 40, 4, 80, 16), Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("Today"));
    }

    // Legend.
    p.setFont(small);
    double lx = left;
    const double ly = DhaiyaTop + DhaiyaHeight + 30;
    const auto key = [&](const QColor& colour, const QString& text) {
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawRoundedRect(QRectF(lx, ly, 12, 12), 2, 2);
        p.setPen(QColor("#3b2a1a"));
        const QRectF box(lx + 16, ly - 2, 200, 16);
        p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
        lx += 16 + p.fontMetrics().horizontalAdvance(text) + 18;
    };
    key(PhaseColour(reading::Phase::Rising), QStringLiteral("Rising (12th)"));
    key(PhaseColour(reading::Phase::Peak), QStringLiteral("Peak (1st)"));
    key(PhaseColour(reading::Phase::Setting), QStringLiteral("Setting (2nd)"));
    key(DhaiyaColour(reading::DhaiyaKind::Kantaka), QStringLiteral("Kantaka Shani (4th)"));
    key(DhaiyaColour(reading::DhaiyaKind::Ashtama), QStringLiteral("Ashtama Shani (8th)"));
}

QWidget* BuildTimelineTab(const TimelineFacts& facts) {
    auto* frame = new QWidget;
    frame->setObjectName(QStringLiteral("fraTimeline"));
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(8);

    auto* position = new QLabel(Q(facts.Position), frame);
    position->setObjectName(QStringLiteral("lblTimelinePosition"));
    position->setWordWrap(true);
    position->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    column->addWidget(position);
    QString note = QStringLiteral("Dates from the %1").arg(Q(facts.Ephemeris));
    note += facts.ZoneMinutes == 0 ? QStringLiteral(", in universal time.") : QStringLiteral(", in the current day's time zone.");
    if (!facts.Ayanamsa.empty()) note += QLatin1Char(' ') + Q(facts.Ayanamsa);
    if (facts.Disagreement) note += QLatin1Char(' ') + Q(*facts.Disagreement);
    auto* source = new QLabel(note, frame);
    source->setObjectName(QStringLiteral("lblTimelineNote"));
    source->setWordWrap(true);
    source->setStyleSheet(QStringLiteral("color: #5a4a36;"));
    column->addWidget(source);
    if (facts.MoonBoundary) {
        auto* boundary = new QLabel(Q(*facts.MoonBoundary), frame);
        boundary->setObjectName(QStringLiteral("lblTimelineBoundary"));
        boundary->setWordWrap(true);
        boundary->setProperty("note", true);
        column->addWidget(boundary);
    }

    column->addWidget(new TimelineBand(facts, frame));

    auto* table = new QTableWidget(frame);
    table->setObjectName(QStringLiteral("tblTimeline"));
    table->setColumnCount(5);
    table->setHorizontalHeaderLabels({QStringLiteral("Period"), QStringLiteral("Phase"), QStringLiteral("Sign"),
                                      QStringLiteral("From"), QStringLiteral("To")});
    table->verticalHeader()->setVisible(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setAlternatingRowColors(true);
    const reading::Timeline& t = facts.Timeline;
    const long zone = facts.ZoneMinutes;
    const auto addRow = [&](const QString& period, const QString& phase, const QString& sign, double from, double to) {
        const int row = table->rowCount();
        table->insertRow(row);
        const QStringList cells{period, phase, sign, Q(reading::LocalDateText(from, zone)),
                                Q(reading::LocalDateText(to, zone))};
        for (int c = 0; c < cells.size(); ++c) table->setItem(row, c, new QTableWidgetItem(cells[c]));
    };
    for (std::size_t k = 0; k < t.Periods.size(); ++k) {
        const auto& p = t.Periods[k];
        const QString name = QStringLiteral("Sade Sati %1").arg(k + 1);
        addRow(name, QStringLiteral("Whole period"), QString(), p.Start, p.End);
        for (const auto& ph : p.Phases)
            addRow(QString(), Q(reading::PhaseName(ph.Phase)), Q(app::SignName(ph.Sign)), ph.Start, ph.End);
    }
    for (const auto& d : t.Dhaiya)
        addRow(QStringLiteral("Dhaiya"), Q(reading::DhaiyaName(d.Kind)), Q(app::SignName(d.Sign)), d.Start, d.End);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    column->addWidget(table, 1);
    return frame;
}

}  // namespace ui
