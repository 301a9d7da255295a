// Time until the input window is up, with the atlas read in the background
// and without any atlas; and until the City field's first suggestions can
// show.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>

#include "fakes/FakeDesktopServices.hpp"
#include "ui/DesktopApp.hpp"
#include "ui/frmMain.hpp"

namespace {

void WindowUp(benchmark::State& state, ui::PlaceAtlas::Loader places, bool untilSuggestions) {
    for (auto _ : state) {
        fakes::DesktopFakes f;
        auto app = std::make_unique<ui::DesktopApp>(f.Services([] {}), places);
        app->Start();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(app->MainWindow()->isVisible());
        if (untilSuggestions) benchmark::DoNotOptimize(app->Places().Get());
        state.PauseTiming();
        app.reset();  // waits for a load still running
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_WindowUpWithAtlas(benchmark::State& state) { WindowUp(state, ui::PlaceAtlas::BuiltIn, false); }
void BM_WindowUpWithoutAtlas(benchmark::State& state) {
    WindowUp(
        state, [] { return nullptr; }, false);
}
void BM_WindowUpUntilAtlasReady(benchmark::State& state) { WindowUp(state, ui::PlaceAtlas::BuiltIn, true); }
BENCHMARK(BM_WindowUpWithAtlas)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WindowUpWithoutAtlas)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WindowUpUntilAtlasReady)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
