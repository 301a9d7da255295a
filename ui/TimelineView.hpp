#pragma once
// The Timeline tab: where the current day falls, a band picture of the
// span with the Sade Sati phases and the Dhaiya stretches, and a table of
// the periods and their phases.

#include <QWidget>
#include <optional>

#include "app/ReadingFacts.hpp"

namespace ui {

// The band: one horizontal strip from the start of the span to its end.
class TimelineBand : public QWidget {
    Q_OBJECT
public:
    TimelineBand(const app::ReadingFacts& facts, QWidget* parent);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Hovering a stay tells its phase, sign and dates.
    bool event(QEvent* event) override;

private:
    double X(double jd) const;
    std::optional<QString> StayAt(QPoint at) const;
    const app::ReadingFacts& facts_;
};

// The whole tab.
QWidget* BuildTimelineTab(const app::ReadingFacts& facts);

}  // namespace ui
