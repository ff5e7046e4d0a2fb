#pragma once
// A game controller on the scripted platform, working in a fresh temporary directory with its own options
// file, so each test starts from the program's state at start-up.
#include "control/game_controller.h"
#include "control/session.h"
#include "support/scripted_platform.h"
#include "support/temp_directory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// What the game and window harnesses share: the folder, a fresh session in it as the program entry makes
// one (graphical mode, no PGN on the command line), the platform and moves written as "e2e4".
class TProgramTest : public ::testing::Test {
  protected:
    // Replaces the game by one starting from a FEN position, as the setup mode does.
    static void StartFromFen(TGameController& game, const std::string& fen) {
        TPosition position = game.SetupBoard();
        ASSERT_EQ(TChessBoard::TranslateFenToBoard(fen, position), 1) << fen;
        game.StartFromPosition(position);
    }

    static TMove Move(const char* text) {
        TMove move;
        move.From = static_cast<std::int8_t>((text[0] - 'a' + 1) * 10 + (text[1] - '0'));
        move.To = static_cast<std::int8_t>((text[2] - 'a' + 1) * 10 + (text[3] - '0'));
        return move;
    }

    TTempDirectory Directory;
    TSession Session{Directory.Path};
    TScriptedPlatform Platform;
};

class TGameTest : public TProgramTest {
  protected:
    void TearDown() override { Game.reset(); }

    // Writes the options file, then builds the controller and starts it as the program does at start-up.
    // A small hash table keeps each test light.
    TGameController& StartGame(const std::string& options = "HashTableSize(K) 256\n") {
        WriteWholeFile(Session.OptionsPath, options);
        Game.reset();
        Game = std::make_unique<TGameController>(
            Platform, Session, Session.WinBoard ? TPlayRules::Engine() : TPlayRules::Window());
        Game->Start();
        return *Game;
    }

    void StartFromFen(const std::string& fen) { TProgramTest::StartFromFen(*Game, fen); }

    std::unique_ptr<TGameController> Game;
};
