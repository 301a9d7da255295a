#pragma once
// The Timeline tab: where the current day falls, a band picture of the
// span with the Sade Sati phases and the Dhaiya stretches, and a table of
// the periods and their phases.

#include <QWidget>
#include <optional>

#include "reading/Timeline.hpp"

namespace ui {

struct TimelineFacts {
    reading::Timeline Timeline;
    double Now = 0;                           // the Current Day Details moment, Julian day UT
    std::optional<double> Birth;              // the birth moment, when the reading has one
    long ZoneMinutes = 0;                     // the current day's zone, minutes to add to local time
    std::string ZoneId;                       // the current place's time zone, when it was chosen from the atlas
    std::string Position;                     // where the current day falls
    std::string Ephemeris;                    // what computed Saturn
    std::optional<std::string> Disagreement;  // the classic theory's Saturn sign differs
    std::optional<std::string> MoonBoundary;  // the natal Moon near a sign boundary
    std::string Ayanamsa;                     // the ayanamsa in force, named with its value
};

// The band: one horizontal strip from the start of the span to its end.
class TimelineBand : public QWidget {
    Q_OBJECT
public:
    TimelineBand(const TimelineFacts& facts, QWidget* parent);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Hovering a stay tells its phase, sign and dates.
    bool event(QEvent* event) override;

private:
    double X(double jd) const;
    std::optional<QString> StayAt(QPoint at) const;
    const TimelineFacts& facts_;
};

// A moment of the timeline as the tab shows it: on the clocks of the current
// place's time zone (daylight saving included) when it was chosen from the
// atlas, else in the current day's zone as its fields hold it.
QString TimelineDate(const TimelineFacts& facts, double jd, bool withTime = true);

// The whole tab.
QWidget* BuildTimelineTab(const TimelineFacts& facts);

}  // namespace ui
