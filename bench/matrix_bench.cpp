// The cost of one step of the About window's falling characters: the model alone, and the
// model drawing into the window's kept picture as the window does every 50 ms.
#include "about/image_matrix_surface.h"
#include "about/matrix_model.h"
#include "platform/clock_random_source.h"
#include "ui/qt_design.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

// The window's outer size at 96 DPI: a 446 x 374 client area in a tool-window frame.
constexpr int kDesignWidth = 452;
constexpr int kDesignHeight = 403;
constexpr int kClientHeight = 374;

class CountingSurface final : public tabulon::MatrixSurface {
public:
    void fillBlack(int left, int top, int right, int bottom) override {
        benchmark::DoNotOptimize(left + top + right + bottom);
        ++operations;
    }
    void drawChar(int x, int y, char c, tabulon::MatrixColour colour) override {
        benchmark::DoNotOptimize(x + y + c + colour.green);
        ++operations;
    }
    std::int64_t operations = 0;
};

void stepModel(benchmark::State& state) {
    tabulon::ClockRandomSource random;
    random.seedFromClock();
    CountingSurface surface;
    tabulon::MatrixModel model(random);
    model.StartMatrix(surface, static_cast<int>(state.range(0)), kDesignHeight);
    surface.operations = 0;
    for (auto _ : state) {
        model.StepMatrix();
    }
    state.counters["drops"] = model.DropCount();
    state.counters["drawings per step"] = benchmark::Counter(
        static_cast<double>(surface.operations), benchmark::Counter::kAvgIterations);
}

void stepIntoPicture(benchmark::State& state) {
    tabulon::ClockRandomSource random;
    random.seedFromClock();
    tabulon::ImageMatrixSurface surface(tabulon::designFont(12));
    const int width = static_cast<int>(state.range(0));
    surface.resize(QSize(width - 6, kClientHeight));
    tabulon::MatrixModel model(random);
    model.StartMatrix(surface, width, kDesignHeight);
    for (auto _ : state) {
        model.StepMatrix();
        benchmark::DoNotOptimize(surface.takeDrawn());
    }
    state.counters["drops"] = model.DropCount();
}

BENCHMARK(stepModel)->ArgName("window width")->Arg(kDesignWidth)->Arg(20008);
BENCHMARK(stepIntoPicture)->ArgName("window width")->Arg(kDesignWidth)->Arg(20008);

} // namespace

int main(int argc, char** argv) {
    // The picture's font needs the GUI side of Qt, not a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    tabulon::registerDesignFont();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
