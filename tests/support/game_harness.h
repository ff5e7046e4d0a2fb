#pragma once
// A game controller on the scripted platform, working in a fresh temporary directory with its own options
// file, so each test starts from the program's state at start-up.
#include "control/game_controller.h"
#include "control/session.h"
#include "engine/globals.h"
#include "support/scripted_platform.h"
#include "support/temp_directory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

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

// What the game and window harnesses share: the folder, the platform and moves written as "e2e4".
class TProgramTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProcessGlobals(Directory.Path); }
    void TearDown() override { ResetProcessGlobals("."); }

    // Replaces the game by one starting from a FEN position, as the setup mode does.
    static void StartFromFen(TGameController& game, const std::string& fen) {
        ASSERT_EQ(TChessBoard::TranslateFenToBoard(fen, game.SetupPosition), 1) << fen;
        game.SetupMode = 1;
        game.CreateSearcherAndBoard();
        game.SetupMode = 0;
    }

    static TMove Move(const char* text) {
        TMove move;
        move.From = static_cast<std::int8_t>((text[0] - 'a' + 1) * 10 + (text[1] - '0'));
        move.To = static_cast<std::int8_t>((text[2] - 'a' + 1) * 10 + (text[3] - '0'));
        return move;
    }

    TTempDirectory Directory;
    TScriptedPlatform Platform;
};

class TGameTest : public TProgramTest {
  protected:
    void TearDown() override {
        Game.reset();
        TProgramTest::TearDown();
    }

    // Writes the options file, then builds the controller and starts it as the program does at start-up.
    // A small hash table keeps each test light.
    TGameController& StartGame(const std::string& options = "HashTableSize(K) 256\n") {
        WriteWholeFile(OPTIONS, options);
        Game.reset();
        Game = std::make_unique<TGameController>(Platform);
        Game->Start();
        return *Game;
    }

    void StartFromFen(const std::string& fen) { TProgramTest::StartFromFen(*Game, fen); }

    std::unique_ptr<TGameController> Game;
};
