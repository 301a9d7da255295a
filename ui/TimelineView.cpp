/*
 * Builds the Timeline tab from one ReadingFacts: a wrapped sentence on where today falls, a source
 * note, an optional boundary note, the band picture and a six-column read-only table. TimelineBand
 * holds only a reference to the facts, so they must outlive the tab. It hands drawing and the
 * day-to-x mapping to the report functions and adds its own hit test for tooltips. The table rows
 * follow facts.Rows one for one, so a table row index is also an index into facts.Rows. The first
 * row in force becomes current, and a one-shot event filter scrolls to it when the table is first
 * shown.
 */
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
#include "report/Palette.hpp"
#include "report/TimelineBand.hpp"
#include "ui/Look.hpp"
#include "ui/Text.hpp"
#include "wording/Reading.hpp"

namespace ui {
namespace {

// Above the band: room for the birth and "Today" marks; below it the year
// marks, the ages and the legend.
constexpr int BandHeight = static_cast<int>(report::TimelineBandHeight);

// Scrolls a table to a row the first time it is shown, when its size is
// known (the Timeline tab is not the one in front at first).
class ScrollOnFirstShow : public QObject {
public:
    // Parented to the table, so the table deletes the filter along with itself.
    ScrollOnFirstShow(QTableWidget* table, int row) : QObject(table), table_(table), row_(row) {}

protected:
    // Returns false so the Show event still reaches the table. The filter removes itself after the
    // first show, so coming back to the tab later leaves the scroll position alone.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == table_ && event->type() == QEvent::Show) {
            table_->scrollToItem(table_->item(row_, 0), QAbstractItemView::PositionAtCenter);
            table_->removeEventFilter(this);
        }
        return false;
    }

private:
    QTableWidget* table_;
    int row_;
};

}  // namespace

// Only the reference is kept, so every paint and tooltip reads the facts as they are at that
// moment.
TimelineBand::TimelineBand(const app::ReadingFacts& facts, QWidget* parent) : QWidget(parent), facts_(facts) {
    setObjectName(QStringLiteral("picTimeline"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(QStringLiteral("Sade Sati timeline picture"));
    setMouseTracking(true);
}

// The height is always the band constant, which the Fixed vertical policy keeps; only the width
// follows the window.
QSize TimelineBand::sizeHint() const { return {900, BandHeight}; }
QSize TimelineBand::minimumSizeHint() const { return {400, BandHeight}; }

// Computed from the current width on each call, so a resize moves every stay without any stored
// positions.
double TimelineBand::X(double jd) const { return report::BandX(facts_.Timeline, width(), jd); }

// Sade Sati phases are tested before Dhaiya stretches, each in stored order, and the first hit
// wins. A stay narrower than LeastStayWidth pixels is still hit over that width, measured from its
// start. All four bounds are inclusive.
std::optional<QString> TimelineBand::StayAt(QPoint at) const {
    const auto hit = [&](double start, double end, double top, double height) {
        const double from = X(start), to = std::max(X(end), from + report::LeastStayWidth);
        return at.x() >= from && at.x() <= to && at.y() >= top && at.y() <= top + height;
    };
    for (const auto& period : facts_.Timeline.Periods)
        for (const auto& phase : period.Phases)
            if (hit(phase.Start, phase.End, report::BandTop, report::BandRowHeight))
                return Q(wording::BandPhase(phase, facts_.Clock));
    for (const auto& d : facts_.Timeline.Dhaiya)
        if (hit(d.Start, d.End, report::DhaiyaTop, report::DhaiyaHeight))
            return Q(wording::BandDhaiya(d, facts_.Clock));
    return std::nullopt;
}

// Returning true keeps QWidget from showing a tooltip of its own. When the pointer is over no
// stay, any tooltip already showing is hidden.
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
    // The marks use 85% of the widget's font, so a 10-point font draws them at 8.5 points.
    small.setPointSizeF(font().pointSizeF() * 0.85);
    report::DrawTimelineBand(p, width(), facts_.Timeline, facts_.NowJd, small, facts_.BirthJd);
}

QWidget* BuildTimelineTab(const app::ReadingFacts& facts) {
    auto* frame = new QWidget;
    frame->setObjectName(QStringLiteral("fraTimeline"));
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(8);

    // The same sentence becomes the accessible description, so a screen reader speaks the whole
    // text and not only the short name.
    const QString sentence = Q(wording::SourcedPosition(facts));
    auto* position = PlainLabel(sentence, frame);
    position->setObjectName(QStringLiteral("lblTimelinePosition"));
    position->setWordWrap(true);
    position->setProperty("role", QStringLiteral("alert"));
    position->setAccessibleName(QStringLiteral("Where today falls"));
    position->setAccessibleDescription(sentence);
    column->addWidget(position);
    // The note is the dates source and the ayanamsa sentence joined by a space. The disagreement
    // note is added the same way, only when one is returned.
    QString note = Q(wording::DatesSource(facts)) + QLatin1Char(' ') + Q(wording::AyanamsaSentence(facts));
    if (const auto disagreement = wording::DisagreementNote(facts)) note += QLatin1Char(' ') + Q(*disagreement);
    auto* source = PlainLabel(note, frame);
    source->setObjectName(QStringLiteral("lblTimelineNote"));
    source->setWordWrap(true);
    source->setProperty("role", QStringLiteral("source"));
    column->addWidget(source);
    // Without a boundary note, no label is created at all; it is not left empty.
    if (const auto boundaryNote = wording::BoundaryNote(facts)) {
        auto* boundary = PlainLabel(Q(*boundaryNote), frame);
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
    for (const app::TimelineRowFacts& r : facts.Rows) {
        const wording::RowWords words = wording::WindowRow(r);
        // Rows are appended in facts.Rows order. The loop below depends on this when it indexes
        // facts.Rows by table row.
        const int row = table->rowCount();
        table->insertRow(row);
        const QStringList cells{Q(words.Period),       Q(words.Phase),      Q(words.Sign),
                                Q(r.Start.DayAndTime), Q(r.End.DayAndTime), Q(words.Note)};
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            // Every cell of an in-force row gets bold text and the palette's Highlight background,
            // so the whole row stands out.
            if (r.Row.InForce) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
                item->setBackground(report::PaletteColour(report::Colour("Highlight")));
            }
            table->setItem(row, c, item);
        }
    }
    // The table opens on the stay in force today, once it is laid out.
    for (int row = 0; row < table->rowCount(); ++row) {
        // The break means only the first in-force row is used. With none in force, no filter is
        // installed and the table opens at its top. NoUpdate makes the row current without
        // selecting it.
        if (!facts.Rows[static_cast<std::size_t>(row)].Row.InForce) continue;
        table->selectionModel()->setCurrentIndex(table->model()->index(row, 0), QItemSelectionModel::NoUpdate);
        table->installEventFilter(new ScrollOnFirstShow(table, row));
        break;
    }
    // Whole dates in every column width; the note takes what is left.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    // Each row is one font line plus 8 pixels; a 16-pixel line gives 24-pixel rows.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    // Room for a few rows however small the window.
    table->setMinimumHeight(table->horizontalHeader()->sizeHint().height() + 5 * (table->fontMetrics().height() + 8));
    // Stretch factor 1 gives the table all the vertical room the labels and band leave over.
    column->addWidget(table, 1);
    return frame;
}

}  // namespace ui
