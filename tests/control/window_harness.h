#pragma once
// A main window on the scripted platform, working in a fresh temporary directory with its own options
// file, so each test starts from the program's state at start-up.
#include "app/app_globals.h"
#include "app/yarvo_window.h"
#include "engine/globals.h"
#include "support/scripted_platform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

// A directory removed with everything in it when the object goes.
class TTempDirectory {
  public:
    TTempDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "yarvo-XXXXXX").string();
        Path = mkdtemp(pattern.data());
    }
    ~TTempDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }
    std::string File(const std::string& name) const { return Path + "/" + name; }
    std::string Path;
};

inline std::string ReadWholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline void WriteWholeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The process globals as the program entry leaves them, pointing into the directory.
inline void ResetProcessGlobals(const std::string& directory) {
    WinBoard = 0;
    Pondering = 0;
    Verbose = 0;
    PrintInfo = 0;
    PrintPV = 0;
    VERBOSE.clear();
    NODES.clear();
    TIMINGS.clear();
    PV.clear();
    PV2.clear();
    workingDirectory = directory;
    OPTIONS = directory + "/" + OptionsFileName;
    OPENINGS = directory + "/" + OpeningsFileName;
    CommandLinePGN.clear();
    oldtime = 0;
}

class TWindowTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProcessGlobals(Directory.Path); }
    void TearDown() override {
        Window.reset();
        ResetProcessGlobals(".");
    }

    // Writes the options file, then builds the window as the program does at start-up. A small hash
    // table keeps each test light.
    TYarvoWindow& StartWindow(const std::string& options = "HashTableSize(K) 256\n") {
        WriteWholeFile(OPTIONS, options);
        Window.reset();
        Window = std::make_unique<TYarvoWindow>(Platform);
        Window->SetupWindow();
        return *Window;
    }

    // Replaces the game by one starting from a FEN position, as the setup mode does.
    void StartFromFen(const std::string& fen) {
        ASSERT_EQ(TChessBoard::TranslateFenToBoard(fen, Window->SetupPosition), 1) << fen;
        Window->SetupMode = 1;
        Window->CreateSearcherAndBoard();
        Window->SetupMode = 0;
    }

    static TMove Move(const char* text) {
        TMove move;
        move.From = static_cast<std::int8_t>((text[0] - 'a' + 1) * 10 + (text[1] - '0'));
        move.To = static_cast<std::int8_t>((text[2] - 'a' + 1) * 10 + (text[3] - '0'));
        return move;
    }

    TTempDirectory Directory;
    TScriptedPlatform Platform;
    std::unique_ptr<TYarvoWindow> Window;
};
