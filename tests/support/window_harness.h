#pragma once
// A main window on the scripted platform, working in a fresh temporary directory with its own options
// file, so each test starts from the program's state at start-up.
#include "app/yarvo_window.h"
#include "support/game_harness.h"

#include <memory>
#include <string>

class TWindowTest : public TProgramTest {
  protected:
    void TearDown() override { Window.reset(); }

    // Writes the options file, then builds the window as the program does at start-up. A small hash
    // table keeps each test light.
    TYarvoWindow& StartWindow(const std::string& options = "HashTableSize(K) 256\n") {
        WriteWholeFile(Session.OptionsPath, options);
        Window.reset();
        Window = std::make_unique<TYarvoWindow>(Platform, Session);
        Window->SetupWindow();
        return *Window;
    }

    void StartFromFen(const std::string& fen) { TProgramTest::StartFromFen(Window->Game, fen); }

    std::unique_ptr<TYarvoWindow> Window;
};
