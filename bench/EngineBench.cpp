// Cost of one reading and of each engine operation.
#include <benchmark/benchmark.h>

#include "app/ChartInput.hpp"
#include "app/Session.hpp"
#include "engine/VedicEngine.hpp"
#include "fakes/FakeCalculationView.hpp"
#include "reading/Timeline.hpp"

namespace {

// A fixed birth record: 22 February 2011 at 17:30, zone 5:30, longitude 77°13' East, latitude
// 28°40'. Each benchmark builds it before its loop, so only the work done from it is timed.
app::BirthDetails Record() {
    app::BirthDetails r;
    r.Day = 22;
    r.Month = 2;
    r.Year = 2011;
    r.Hour = 17;
    r.Minute = 30;
    r.ZoneHour = 5;
    r.ZoneMinute = 30;
    r.LonDeg = 77;
    r.LonMin = 13;
    r.East = true;
    r.LatDeg = 28;
    r.LatMin = 40;
    return r;
}

// Both panels get the same zone and place texts, and only the year tells birth (panel 0, 1980)
// from the current day (panel 1, 2026). The zone texts carry a minus sign, which the zone fields
// use for east of Greenwich.
void RunCalculation(benchmark::State& state) {
    fakes::FakeCalculationView view;
    for (auto& p : view.Panels) {
        p.ZoneHourText = "-5";
        p.ZoneMinuteText = "-30";
        p.LonDegText = "77";
        p.LonMinText = "13";
        p.LatDegText = "28";
        p.LatMinText = "40";
    }
    view.Panels[0].YearText = "1980";
    view.Panels[1].YearText = "2026";
    // A whole reading: the two passes, the hundred-year timeline on the
    // Swiss Ephemeris and the notes, worked out once.
    app::Session session;
    // One session serves every iteration, so each RunCalculation redoes the whole reading in a
    // session that already holds the previous one.
    for (auto _ : state) {
        benchmark::DoNotOptimize(session.RunCalculation(view));
        benchmark::DoNotOptimize(session.Reading().RashiReading.StatusText.data());
    }
}
BENCHMARK(RunCalculation);

// Each pass as the driver runs it: from the record's numbers.
void ComputeSkyFrame(benchmark::State& state) {
    const app::BirthDetails r = Record();
    for (auto _ : state) {
        // The observer values are derived inside the loop, so their cost counts with the pass.
        const engine::SkyFrame sky = engine::ComputeSkyFrame(app::DeriveObserverValues(r));
        benchmark::DoNotOptimize(sky.AscendantText.data());
    }
}
BENCHMARK(ComputeSkyFrame);

void ComputeMoonChart(benchmark::State& state) {
    const app::BirthDetails r = Record();
    for (auto _ : state) {
        const engine::MoonChart moon = engine::ComputeMoonChart(app::DeriveObserverValues(r), "");
        benchmark::DoNotOptimize(moon.MoonSignName.data());
    }
}
BENCHMARK(ComputeMoonChart);

void BuildPlanetTable(benchmark::State& state) {
    const app::BirthDetails r = Record();
    // The sky frame and Moon chart are worked out once, before the loop, so only the building of
    // the table is timed.
    const engine::ObserverValues observer = app::DeriveObserverValues(r);
    const engine::SkyFrame sky = engine::ComputeSkyFrame(observer);
    const engine::MoonChart moon = engine::ComputeMoonChart(observer, "");
    for (auto _ : state) {
        const engine::PlanetTable table = engine::BuildPlanetTable(app::PlanetTableMoment(r), sky, moon);
        benchmark::DoNotOptimize(table.Rows[6].data());
    }
}
BENCHMARK(BuildPlanetTable);

}  // namespace

namespace {

// A 100-year timeline on the precise ephemeris (the search looks eight years
// beyond either end).
void HundredYearTimeline(benchmark::State& state) {
    engine::PreciseEphemeris ephemeris;
    // Birth at 06:00 UT on 5 May 1980; the end lies 100 × 365.25 = 36525 days later.
    const double birth = engine::JulianDayUt(1980, 5, 5, 6);
    int moon = 0;
    for (auto _ : state) {
        const reading::Timeline t = *reading::BuildTimeline(ephemeris, moon, birth, birth + 100 * 365.25);
        benchmark::DoNotOptimize(t.Periods.data());
        // The Moon sign steps 0, 1, … 11 and then back to 0, so successive iterations go through
        // the twelve signs in turn.
        moon = (moon + 1) % 12;
    }
}
BENCHMARK(HundredYearTimeline)->Unit(benchmark::kMillisecond);

void PreciseSaturn(benchmark::State& state) {
    engine::PreciseEphemeris ephemeris;
    double jd = engine::JulianDayUt(2000, 1, 1, 12);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ephemeris.Sidereal(engine::PreciseBody::Saturn, jd).Ok());
        // Each call asks for a moment 0.37 days after the last, starting at noon UT on 1 January
        // 2000, so a thousand iterations span 370 days.
        jd += 0.37;
    }
}
BENCHMARK(PreciseSaturn);

}  // namespace
