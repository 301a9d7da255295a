#include "ui/TimelineView.hpp"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QTableWidget>
#include <QHelpEvent>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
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
// The narrowest a stay is drawn, so that a retrograde return of a few weeks
// is seen.
constexpr double LeastStayPixels = 4;

// The years the picture covers: the span asked for and every period and
// Dhaiya that overlaps it, whole, as the table lists them.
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

}  // namespace

TimelineBand::TimelineBand(const TimelineFacts& facts, QWidget* parent) : QWidget(parent), facts_(facts) {
    setObjectName(QStringLiteral("picTimeline"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(QStringLiteral("Sade Sati timeline picture"));
    setMouseTracking(true);
}

QSize TimelineBand::sizeHint() const { return {900, 176}; }
QSize TimelineBand::minimumSizeHint() const { return {400, 176}; }

double TimelineBand::X(double jd) const {
    const auto [start, end] = ShownSpan(facts_.Timeline);
    const double left = Margin, width = this->width() - 2.0 * Margin;
    return left + width * std::clamp((jd - start) / (end - start), 0.0, 1.0);
}

std::optional<QString> TimelineBand::StayAt(QPoint at) const {
    const long zone = facts_.ZoneMinutes;
    const auto hit = [&](double start, double end, double top, double height) {
        const double from = X(start), to = std::max(X(end), from + LeastStayPixels);
        return at.x() >= from && at.x() <= to && at.y() >= top && at.y() <= top + height;
    };
    const auto dates = [zone](double start, double end) {
        return QStringLiteral("%1 to %2").arg(Q(reading::LocalDayText(start, zone)), Q(reading::LocalDayText(end, zone)));
    };
    for (const auto& period : facts_.Timeline.Periods)
        for (const auto& phase : period.Phases)
            if (hit(phase.Start, phase.End, BandTop, BandHeight))
                return QStringLiteral("%1 phase, Saturn in %2: %3")
                    .arg(Q(reading::PhaseName(phase.Phase)), Q(app::SignName(phase.Sign)), dates(phase.Start, phase.End));
    for (const auto& d : facts_.Timeline.Dhaiya)
        if (hit(d.Start, d.End, DhaiyaTop, DhaiyaHeight))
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
    const reading::Timeline& t = facts_.Timeline;
    const auto [spanStart, spanEnd] = ShownSpan(t);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double left = Margin, width = this->width() - 2.0 * Margin;
    const auto x = [this](double jd) { return X(jd); };
    const auto stay = [&](double start, double end) { return std::max(LeastStayPixels, x(end) - x(start)); };

    // The span itself.
    p.setPen(QColor("#c9b38a"));
    p.setBrush(QColor("#fbf4e4"));
    p.drawRoundedRect(QRectF(left, BandTop, width, BandHeight), 4, 4);
    p.setPen(Qt::NoPen);
    for (const auto& period : t.Periods)
        for (const auto& phase : period.Phases) {
            p.setBrush(PhaseColour(phase.Phase));
            p.drawRect(QRectF(x(phase.Start), BandTop + 1, stay(phase.Start, phase.End), BandHeight - 2));
        }
    for (const auto& d : t.Dhaiya) {
        p.setBrush(DhaiyaColour(d.Kind));
        p.drawRect(QRectF(x(d.Start), DhaiyaTop, stay(d.Start, d.End), DhaiyaHeight));
    }

    // Year marks: every ten years, labelled.
    QFont small = font();
    small.setPointSizeF(font().pointSizeF() * 0.85);
    p.setFont(small);
    const int firstDecade = static_cast<int>(std::ceil(YearOf(spanStart) / 10)) * 10;
    for (int year = firstDecade; year <= YearOf(spanEnd); year += 10) {
        const double jd = 2451544.5 + (year - 2000) * 365.2425;
        const double at = x(jd);
        p.setPen(QPen(QColor("#8a7a66"), 1));
        p.drawLine(QPointF(at, DhaiyaTop + DhaiyaHeight + 2), QPointF(at, DhaiyaTop + DhaiyaHeight + 8));
        p.setPen(QColor("#5a4a36"));
        p.drawText(QRectF(at - 30, DhaiyaTop + DhaiyaHeight + 8, 60, 16), Qt::AlignHCenter | Qt::AlignTop,
                   QString::number(year));
    }

    // The birth, and ages every ten years below the years.
    if (facts_.Birth) {
        const double birth = x(*facts_.Birth);
        p.setPen(QPen(QColor("#1d6b2a"), 2));
        p.drawLine(QPointF(birth, BandTop - 6), QPointF(birth, DhaiyaTop + DhaiyaHeight + 2));
        QFont bold = small;
        bold.setBold(true);
        p.setFont(bold);
        p.setPen(QColor("#1d6b2a"));
        p.drawText(QRectF(birth - 40, 4, 80, 16), Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("Birth"));
        p.setFont(small);
        for (int age = 10; *facts_.Birth + age * 365.25 <= spanEnd; age += 10) {
            const double at = x(*facts_.Birth + age * 365.25);
            p.drawText(QRectF(at - 30, DhaiyaTop + DhaiyaHeight + 24, 60, 16), Qt::AlignHCenter | Qt::AlignTop,
                       QStringLiteral("age %1").arg(age));
        }
    }

    // The current day.
    if (facts_.Now >= spanStart && facts_.Now <= spanEnd) {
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
    double ly = DhaiyaTop + DhaiyaHeight + 46;
    const auto key = [&](const QColor& colour, const QString& text) {
        // A key that would not fit goes to the next line.
        if (lx > left && lx + 16 + p.fontMetrics().horizontalAdvance(text) > left + width) {
            lx = left;
            ly += 18;
        }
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
    position->setAccessibleName(QStringLiteral("Where today falls"));
    position->setAccessibleDescription(Q(facts.Position));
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
    const reading::Timeline& t = facts.Timeline;
    const long zone = facts.ZoneMinutes;

    // Sade Sati periods (each with its phases) and Dhaiya stretches in one
    // order of time; the stay in force today is marked.
    struct Row {
        QString period, phase, sign;
        double from, to;
        QString note;
        bool stay;  // a phase or a Dhaiya, not a whole period
    };
    std::vector<std::pair<double, std::vector<Row>>> blocks;
    for (std::size_t k = 0; k < t.Periods.size(); ++k) {
        const auto& p = t.Periods[k];
        std::vector<Row> rows{{QStringLiteral("Sade Sati %1").arg(k + 1), QStringLiteral("Whole period"), QString(),
                               p.Start, p.End, QString(), false}};
        int furthest = -1;
        for (const auto& ph : p.Phases) {
            const int order = static_cast<int>(ph.Phase);
            // A phase after a later one: Saturn turned back into an earlier sign.
            const QString note = order < furthest ? QStringLiteral("Saturn's retrograde return") : QString();
            furthest = std::max(furthest, order);
            rows.push_back({QString(), Q(reading::PhaseName(ph.Phase)), Q(app::SignName(ph.Sign)), ph.Start, ph.End,
                            note, true});
        }
        blocks.emplace_back(p.Start, std::move(rows));
    }
    for (const auto& d : t.Dhaiya)
        blocks.emplace_back(d.Start, std::vector<Row>{{QStringLiteral("Dhaiya"), Q(reading::DhaiyaName(d.Kind)),
                                                       Q(app::SignName(d.Sign)), d.Start, d.End, QString(), true}});
    std::stable_sort(blocks.begin(), blocks.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [start, rows] : blocks)
        for (const Row& r : rows) {
            const int row = table->rowCount();
            table->insertRow(row);
            const bool today = r.stay && facts.Now >= r.from && facts.Now < r.to;
            QString note = r.note;
            if (today) note = note.isEmpty() ? QStringLiteral("In force today") : note + QStringLiteral("; in force today");
            const QStringList cells{r.period, r.phase, r.sign, Q(reading::LocalDateText(r.from, zone)),
                                    Q(reading::LocalDateText(r.to, zone)), note};
            for (int c = 0; c < cells.size(); ++c) {
                auto* item = new QTableWidgetItem(cells[c]);
                if (today) {
                    QFont bold = item->font();
                    bold.setBold(true);
                    item->setFont(bold);
                    item->setBackground(QColor("#fde9c9"));
                }
                table->setItem(row, c, item);
            }
        }
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    column->addWidget(table, 1);
    return frame;
}

}  // namespace ui
