#include "ui/TimelineView.hpp"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/Session.hpp"
#include "report/TimelineBand.hpp"
#include "ui/Text.hpp"

namespace ui {
namespace {

// Above the band: room for the "Today" mark; below it the year marks and the legend.
constexpr int BandHeight = static_cast<int>(report::TimelineBandHeight);

}  // namespace

TimelineBand::TimelineBand(const TimelineFacts& facts, QWidget* parent) : QWidget(parent), facts_(facts) {
    setObjectName(QStringLiteral("picTimeline"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize TimelineBand::sizeHint() const { return {900, BandHeight}; }
QSize TimelineBand::minimumSizeHint() const { return {400, BandHeight}; }

void TimelineBand::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QFont small = font();
    small.setPointSizeF(font().pointSizeF() * 0.85);
    report::DrawTimelineBand(p, width(), facts_.Timeline, facts_.Now, small);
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
    if (facts.Disagreement) note += QLatin1Char(' ') + Q(*facts.Disagreement);
    auto* source = new QLabel(note, frame);
    source->setObjectName(QStringLiteral("lblTimelineNote"));
    source->setWordWrap(true);
    source->setStyleSheet(QStringLiteral("color: #5a4a36;"));
    column->addWidget(source);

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
