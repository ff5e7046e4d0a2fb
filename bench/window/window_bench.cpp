// The window's drawing on the byte arrays, and how quickly the real window answers while the computer
// searches: the longest gap between two clock redraws and the time from a key press to its command.
#include "app/window_drawing_events.h"
#include "control/session.h"
#include "gfx/window_drawing_adapter.h"
#include "qt/picture_image.h"
#include "qt/qt_platform.h"
#include "qt/qt_program.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

double NowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// A session in a working directory of its own with the given options file, so the run reads and writes
// nothing else.
TSession FreshSession(const std::string& options) {
    static const std::filesystem::path directory =
        std::filesystem::temp_directory_path() / "yarvo-window-bench";
    std::filesystem::create_directories(directory);
    TSession session(directory.string());
    std::ofstream(session.OptionsPath, std::ios::trunc) << options;
    return session;
}

// Counts the clock redraws of the drawing it wraps.
class TTimedDrawing : public TWindowDrawingAdapter {
  public:
    using TWindowDrawingAdapter::TWindowDrawingAdapter;
    void DrawClocks() override {
        const double now = NowMs();
        if (Last > 0) LongestGap = std::max(LongestGap, now - Last);
        Last = now;
        TWindowDrawingAdapter::DrawClocks();
    }
    double Last = 0;
    double LongestGap = 0;
};

// Notes when the command of a key arrives.
class TTimedEvents : public TYarvoWindowEvents {
  public:
    using TYarvoWindowEvents::TYarvoWindowEvents;
    void EvCommand(int id) override {
        CommandAt = NowMs();
        TYarvoWindowEvents::EvCommand(id);
    }
    double CommandAt = 0;
};

struct TSearchRun {
    double LongestClockGap = 0;
    double KeyToCommand = 0;
    double KeyToSearchEnd = 0;
};

// Starts an endless search in the real window, presses the key after 'searchMs' and closes once the
// search has returned.
TSearchRun RunSearch(Qt::Key key, int searchMs) {
    TSession session = FreshSession(
        "HashTableSize(K) 8000\nSearchMethod 4\nOpenings Off\nPieceSlide Off\nComputerBlack Off\n");
    TSearchRun run;
    TTimedDrawing* drawing = nullptr;
    double pressed = 0;
    RunQtWindow([&](TPlatform& platform) -> std::unique_ptr<TWindowEvents> {
        auto events = std::make_unique<TTimedEvents>(platform, session, [&drawing](TGameController& game) {
            auto made = std::make_unique<TTimedDrawing>(game);
            drawing = made.get();
            return made;
        });
        TTimedEvents* timed = events.get();
        auto& qt = static_cast<TQtPlatform&>(platform);
        QTimer::singleShot(0, &qt.Window(), [&, timed] {
            timed->Window().Game.ComputerMove();
            run.KeyToSearchEnd = NowMs() - pressed;
            run.KeyToCommand = timed->CommandAt - pressed;
            run.LongestClockGap = drawing->LongestGap;
            qt.Window().CloseWithoutAsking();
        });
        QTimer::singleShot(searchMs, &qt.Window(), [&] {
            pressed = NowMs();
            QCoreApplication::postEvent(&qt.Window().Canvas(),
                                        new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
        });
        return events;
    });
    return run;
}

void BM_SearchAnswersTheKeys(benchmark::State& state) {
    const Qt::Key key = state.range(0) == 0 ? Qt::Key_Escape : Qt::Key_Return;
    TSearchRun run;
    for (auto _ : state) run = RunSearch(key, 6000);
    state.counters["clock_gap_ms"] = run.LongestClockGap;
    state.counters["key_to_command_ms"] = run.KeyToCommand;
    state.counters["key_to_search_end_ms"] = run.KeyToSearchEnd;
    state.SetLabel(state.range(0) == 0 ? "Escape" : "Enter");
}
BENCHMARK(BM_SearchAnswersTheKeys)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// The drawing alone, on a window without a screen.
class TBenchWindow {
  public:
    TBenchWindow() {
        Drawing = std::make_unique<TWindowDrawingAdapter>(Window.Game);
        Window.Game.SetView(Drawing.get());
    }
    ~TBenchWindow() { Window.Game.SetView(nullptr); }
    class TQuietPlatform : public TPlatform {
      public:
        void SetTimerClient(TTimerClient*) override {}
        long TickCount() override { return 0; }
        int MessageBox(const std::string&, const std::string&, TMessageButtons, TMessageIcon) override {
            return IdOk;
        }
        int ExecuteDialog(TDialog&) override { return IdCancel; }
        bool ChooseFile(const TFileRequest&, std::string&) override { return false; }
        void PumpOneMessage() override {}
        void Invalidate() override {}
        void StartTimer(int, int) override {}
        void KillTimer(int) override {}
        void CloseWindow() override {}
    } Platform;
    TSession Session = FreshSession("HashTableSize(K) 64\n");
    TYarvoWindow Window{Platform, Session};
    std::unique_ptr<TWindowDrawingAdapter> Drawing;
};

void BM_UpdateAllGraphics(benchmark::State& state) {
    TBenchWindow bench;
    for (auto _ : state) {
        bench.Window.Game.UpdateAllGraphics(static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(bench.Drawing->Picture().Pixels);
    }
    state.SetLabel(state.range(0) ? "with background" : "pieces, boxes and clocks");
}
BENCHMARK(BM_UpdateAllGraphics)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A knight's slide from g1 to f3 has 134 frames; the figure is per frame.
void BM_SlideFrame(benchmark::State& state) {
    TBenchWindow bench;
    TMove move;
    move.From = 71;
    move.To = 63;
    for (auto _ : state) bench.Window.Game.SlidePiece(move);
    state.SetItemsProcessed(state.iterations() * 134);
}
BENCHMARK(BM_SlideFrame)->Unit(benchmark::kMicrosecond);

// The whole picture as the screen's image, every pixel a factor x factor block.
void BM_PictureImage(benchmark::State& state) {
    TBenchWindow bench;
    const int factor = static_cast<int>(state.range(0));
    for (auto _ : state) {
        QImage image = PictureImage(bench.Drawing->Picture(), ClientWidth, ClientHeight, factor);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PictureImage)->Arg(1)->Arg(2)->ArgNames({"factor"})->Unit(benchmark::kMicrosecond);

} // namespace

// The application lives in main, so that it is gone before the program's exit: a static one would be
// destroyed after Qt's own globals, which its input devices still reach, and crash the exit.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
