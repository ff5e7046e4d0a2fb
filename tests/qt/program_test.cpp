#include "qt/qt_program.h"
#include "recording_window.h"

#include <gtest/gtest.h>

namespace {

struct TLife {
    int Setups = 0;
    int Ticks = 0;
    int Paints = 0;
    int CloseQuestions = 0;
    bool Destroyed = false;
};

// A window that lives a few ticks: starts its timer in SetupWindow, asks for a repaint on each tick, and
// closes itself through the platform, as the program's window does once a stopped search has unwound.
class TShortLivedWindow : public TRecordingWindow {
  public:
    TShortLivedWindow(TPlatform& platform, TLife& life) : Platform(platform), Life(life) {}
    ~TShortLivedWindow() override { Life.Destroyed = true; }
    void SetupWindow() override {
        ++Life.Setups;
        Platform.SetTimerClient(this);
        Platform.StartTimer(1, 10);
    }
    void EvTimer(unsigned int) override {
        Platform.Invalidate();
        if (++Life.Ticks == 5) {
            Platform.KillTimer(1);
            Platform.CloseWindow();
        }
    }
    bool CanClose() override {
        ++Life.CloseQuestions;
        return true;
    }
    TPictureView Picture() override {
        ++Life.Paints;
        return View;
    }
    TPlatform& Platform;
    TLife& Life;
};

TEST(QtProgram, ShowsTheWindowRunsItsTimersAndEndsWhenItCloses) {
    TLife life;
    int result = RunQtWindow([&life](TPlatform& platform) -> std::unique_ptr<TWindowEvents> {
        return std::make_unique<TShortLivedWindow>(platform, life);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(life.Setups, 1);
    EXPECT_EQ(life.Ticks, 5);
    EXPECT_GE(life.Paints, 1);
    EXPECT_EQ(life.CloseQuestions, 0) << "a close the window asked for itself is not questioned again";
    EXPECT_TRUE(life.Destroyed);
}

} // namespace
