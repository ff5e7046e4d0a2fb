#pragma once
// The program's own window on real widgets (Qt's offscreen platform): the Qt platform with the embedded
// resources around the window's events and drawing, shown as the program shows them, working in a fresh
// directory with its own options file.
#include "app/window_drawing_events.h"
#include "gfx/layout.h"
#include "gfx/window_drawing_adapter.h"
#include "gui_driver.h"
#include "program_resources.h"
#include "qt/qt_platform.h"
#include "support/window_harness.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TProgramWindowTest : public ::testing::Test {
  protected:
    void TearDown() override {
        if (Platform) {
            Platform->SetEvents(nullptr);
            Platform->SetTimerClient(nullptr);
        }
        Events.reset();
        Platform.reset();
    }

    // Writes the options file, then shows the window as the program does at start-up.
    void Open(const std::string& options) {
        WriteWholeFile(Session.OptionsPath, options);
        Platform = std::make_unique<TQtPlatform>(Resources());
        Events = std::make_unique<TYarvoWindowEvents>(*Platform, Session, [](TGameController& game) {
            return std::make_unique<TWindowDrawingAdapter>(game);
        });
        Platform->SetEvents(Events.get());
        Platform->Window().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Platform->Window()));
        Events->SetupWindow();
    }

    static const TResourceSet& Resources() { return ProgramResources(); }

    TQtMainWindow& Shown() { return Platform->Window(); }
    TYarvoWindow& Window() { return Events->Window(); }

    // The bytes of the board cell that shows a square, as the board is turned now.
    std::vector<uint8_t> Cell(int square) {
        const TPictureView picture = Events->Picture();
        const TPoint corner = CellOfSquare(square, Window().Game.Settings.Display.InvertBoard);
        std::vector<uint8_t> bytes;
        for (int y = corner.Y; y < corner.Y + SquareSize; ++y)
            for (int x = corner.X; x < corner.X + SquareSize; ++x)
                bytes.push_back(picture.Pixels[static_cast<size_t>(y) * picture.Stride + x]);
        return bytes;
    }

    TTempDirectory Directory;
    TSession Session{Directory.Path};
    std::unique_ptr<TQtPlatform> Platform;
    std::unique_ptr<TYarvoWindowEvents> Events;
};
