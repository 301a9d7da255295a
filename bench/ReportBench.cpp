// Cost of a printed report: the whole of it from a reading (the lifetime
// timeline included), and the drawing of the PDF alone.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPageSize>

#include "app/Session.hpp"
#include "fakes/FakeCalculationView.hpp"
#include "fakes/Panels.hpp"
#include "report/Report.hpp"
#include "report/ReportContent.hpp"

namespace {

struct Entered {
    std::string Name;
    app::PanelEntries Panels[2];
};

// Born 15 August 1985 in Delhi; today 12 December 2026.
Entered Delhi() {
    return fakes::EnteredAt<Entered>("Asha Rao", {8, 15, 1985, 6, 30}, {12, 12, 2026, 6, 30}, fakes::Delhi);
}

app::Session Calculated(const Entered& e) {
    fakes::FakeCalculationView view;
    view.Name = e.Name;
    view.Panels[0] = e.Panels[0];
    view.Panels[1] = e.Panels[1];
    app::Session session;
    session.RunCalculation(view);
    return session;
}

// From a reading's facts (its timeline worked out with the reading) to the
// PDF's bytes.
void ReportFromReading(benchmark::State& state) {
    const app::Session session = Calculated(Delhi());
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray pdf =
            report::PdfBytes(report::ReportFromReading(session.Reading(), "2026-12-12"), QPageSize(QPageSize::A4));
        bytes = pdf.size();
        benchmark::DoNotOptimize(pdf.data());
    }
    state.counters["pdf_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(ReportFromReading)->Unit(benchmark::kMillisecond);

void DrawPdf(benchmark::State& state) {
    const app::Session session = Calculated(Delhi());
    const report::ReportData data = report::ReportFromReading(session.Reading(), "2026-12-12");
    for (auto _ : state) {
        const QByteArray pdf = report::PdfBytes(data, QPageSize(QPageSize::A4));
        benchmark::DoNotOptimize(pdf.data());
    }
}
BENCHMARK(DrawPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
