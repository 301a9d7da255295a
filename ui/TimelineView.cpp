#include "ui/TimelineView.hpp"

#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>

#include "app/Session.hpp"
#include "atlas/ZoneTime.hpp"
#include "report/TimelineBand.hpp"
#include "ui/Look.hpp"
#include "ui/Text.hpp"

namespace ui {
namespace {

// Above the band: room for the birth and "Today" marks; below it the year
// marks, the ages and the legend.
constexpr int BandHeight = static_cast<int>(report::TimelineBandHeight);

}  // namespace

TimelineBand::TimelineBand(const TimelineFacts& facts, QWidget* parent) : QWidget(parent), facts_(facts) {
    setObjectName(QStringLiteral("picTimeline"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(QStringLiteral("Sade Sati timeline picture"));
    setMouseTracking(true);
}

QString TimelineDate(const TimelineFacts& facts, double jd, bool withTime) {
    // "YYYY-MM-DD HH:MM EDT" on the place's clocks, cut to the date and time.
    if (!facts.ZoneId.empty())
        if (const auto local = atlas::CivilTimeText(facts.ZoneId, jd)) return Q(local->substr(0, withTime ? 16 : 10));
    return Q(withTime ? reading::LocalDateText(jd, facts.ZoneMinutes) : reading::LocalDayText(jd, facts.ZoneMinutes));
}

QSize TimelineBand::sizeHint() const { return {900, BandHeight}; }
QSize TimelineBand::minimumSizeHint() const { return {400, BandHeight}; }

double TimelineBand::X(double jd) const { return report::BandX(facts_.Timeline, width(), jd); }

std::optional<QString> TimelineBand::StayAt(QPoint at) const {
    const auto hit = [&](double start, double end, double top, double height) {
        const double from = X(start), to = std::max(X(end), from + report::LeastStayWidth);
        return at.x() >= from && at.x() <= to && at.y() >= top && at.y() <= top + height;
    };
    const auto dates = [this](double start, double end) {
        return QStringLiteral("%1 to %2").arg(TimelineDate(facts_, start, false), TimelineDate(facts_, end, false));
    };
    for (const auto& period : facts_.Timeline.Periods)
        for (const auto& phase : period.Phases)
            if (hit(phase.Start, phase.End, report::BandTop, report::BandRowHeight))
                return QStringLiteral("%1 phase, Saturn in %2: %3")
                    .arg(Q(reading::PhaseName(phase.Phase)), Q(app::SignName(phase.Sign)),
                         dates(phase.Start, phase.End));
    for (const auto& d : facts_.Timeline.Dhaiya)
        if (hit(d.Start, d.End, report::DhaiyaTop, report::DhaiyaHeight))
            return QStringLiteral("%1 Dhaiya, Saturn in %2: %3")
                .arg(Q(reading::DhaiyaName(d.Kind)), Q(app::SignName(d.Sign)), dates(d.Start, d.End));
    return std::nullopt;
}

bool TimelineBand::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (const auto text = StayAt(help->pos())) QToolTip::showText(help->globalPos(), *text, this);
        else QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void TimelineBand::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QFont small = font();
    small.setPointSizeF(font().pointSizeF() * 0.85);
    report::DrawTimelineBand(p, width(), facts_.Timeline, facts_.Now, small, facts_.Birth);
}

QWidget* BuildTimelineTab(const TimelineFacts& facts) {
    auto* frame = new QWidget;
    frame->setObjectName(QStringLiteral("fraTimeline"));
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(8);

    auto* position = PlainLabel(Q(facts.Position), frame);
    position->setObjectName(QStringLiteral("lblTimelinePosition"));
    position->setWordWrap(true);
    position->setProperty("role", QStringLiteral("alert"));
    position->setAccessibleName(QStringLiteral("Where today falls"));
    position->setAccessibleDescription(Q(facts.Position));
    column->addWidget(position);
    QString note = QStringLiteral("Dates from the %1").arg(Q(facts.Ephemeris));
    note += !facts.ZoneId.empty()    ? QStringLiteral(", on the clocks of %1.").arg(Q(facts.ZoneId))
            : facts.ZoneMinutes == 0 ? QStringLiteral(", in universal time.")
                                     : QStringLiteral(", in the current day's time zone.");
    if (!facts.Ayanamsa.empty()) note += QLatin1Char(' ') + Q(facts.Ayanamsa);
    if (facts.Disagreement) note += QLatin1Char(' ') + Q(*facts.Disagreement);
    auto* source = PlainLabel(note, frame);
    source->setObjectName(QStringLiteral("lblTimelineNote"));
    source->setWordWrap(true);
    source->setProperty("role", QStringLiteral("source"));
    column->addWidget(source);
    if (facts.MoonBoundary) {
        auto* boundary = PlainLabel(Q(*facts.MoonBoundary), frame);
        boundary->setObjectName(QStringLiteral("lblTimelineBoundary"));
        boundary->setWordWrap(true);
        boundary->setProperty("note", true);
        column->addWidget(boundary);
    }

    column->addWidget(new TimelineBand(facts, frame));

    auto* table = new QTableWidget(frame);
    table->setObjectName(QStringLiteral("tblTimeline"));
    table->setAccessibleName(QStringLiteral("Sade Sati and Dhaiya periods"));
    // Tab leaves the table instead of walking its cells.
    table->setTabKeyNavigation(false);
    table->setColumnCount(6);
    table->setHorizontalHeaderLabels({QStringLiteral("Period"), QStringLiteral("Phase"), QStringLiteral("Sign"),
                                      QStringLiteral("From"), QStringLiteral("To"), QStringLiteral("Note")});
    table->verticalHeader()->setVisible(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setAlternatingRowColors(true);

    // Sade Sati periods (each with its phases) and Dhaiya stretches in one
    // order of time; the stay in force today is marked.
    for (const reading::TableRow& r : reading::TableRows(facts.Timeline, facts.Now)) {
        QString period, phase;
        if (r.WholePeriod) {
            period = QStringLiteral("Sade Sati %1").arg(r.Period);
            phase = QStringLiteral("Whole period");
        } else if (r.Dhaiya) {
            period = QStringLiteral("Dhaiya");
            phase = Q(reading::DhaiyaName(*r.Dhaiya));
        } else if (r.Phase) {
            phase = Q(reading::PhaseName(*r.Phase));
        }
        QStringList notes;
        if (r.RetrogradeReturn) notes << QStringLiteral("Saturn's retrograde return");
        if (r.InForce) notes << QStringLiteral("in force today");
        QString note = notes.join(QStringLiteral("; "));
        if (!note.isEmpty()) note[0] = note[0].toUpper();
        const int row = table->rowCount();
        table->insertRow(row);
        const QStringList cells{period,
                                phase,
                                r.Sign < 0 ? QString() : Q(app::SignName(r.Sign)),
                                TimelineDate(facts, r.Start),
                                TimelineDate(facts, r.End),
                                note};
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (r.InForce) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
                item->setBackground(QColor("#fde9c9"));
            }
            table->setItem(row, c, item);
        }
    }
    // Whole dates in every column width; the note takes what is left.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    // Room for a few rows however small the window.
    table->setMinimumHeight(table->horizontalHeader()->sizeHint().height() + 5 * (table->fontMetrics().height() + 8));
    column->addWidget(table, 1);
    return frame;
}

}  // namespace ui
