// Games the players ended and games loaded finished: the result the "Game Over" box shows is the one
// Copy Game and Save Game as PGN write, and a loaded game whose record gives a result stays finished
// until a take-back reopens it.
#include "gfx/window_layout.h"
#include "support/controller_seam.h"
#include "support/window_harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class FinishedGames : public TWindowTest {
  protected:
    // The text of the last "Game Over" box, empty when none was shown.
    std::string GameOverBox() const {
        for (auto it = Platform.Messages.rbegin(); it != Platform.Messages.rend(); ++it)
            if (it->Caption == "Game Over") return it->Text;
        return "";
    }

    // The clipboard's game without the line ends after its last word.
    std::string CopiedGame() {
        Window->EvCommand(CmIdCopyGame);
        std::string text = Platform.ClipboardText();
        text.erase(text.find_last_not_of("\r\n") + 1);
        return text;
    }

    // Two clicks that would play the move on the board, White at the bottom.
    void ClickMove(const char* move) {
        for (int i : {0, 2}) {
            const int file = move[i] - 'a' + 1, rank = move[i + 1] - '0';
            Window->EvLButtonDown(BoardLeft + (file - 1) * SquareSize + SquareSize / 2,
                                  BoardTop + (8 - rank) * SquareSize + SquareSize / 2);
        }
    }

    // How far the clock of the side to move runs in three seconds.
    long ClockRunIn3s() {
        const TChessBoard& board = Window->Game.Board();
        const auto clock = [&] {
            return board.GetMover() == 0 ? board.GetWhiteClock() : board.GetBlackClock();
        };
        const long before = clock();
        Platform.RunFor(3000);
        return clock() - before;
    }

    // Resign or Offer draw, answered Yes, from inside whatever runs now.
    void Answer(unsigned int command) {
        Platform.Answers.push_back(IdYes);
        Window->EvCommand(command);
    }
};

// Whoever is on move and whatever the computer is doing, the user's resignation loses the game for the
// user's side, and the game's PGN says so in its Result tag and at the end of its moves.
TEST_F(FinishedGames, TheResultWrittenIsTheOneTheBoxShows) {
    struct Case {
        const char* How;
        const char* Options;
        std::function<void()> End;
        const char* Box;
        const char* Result;
    };
    const char* fixedDepth = "HashTableSize(K) 64\nAutoSave Off\nOpenings Off\nSearchMethod 0\nLevel 4\n";
    const std::string pondering = std::string(fixedDepth) + "Ponder On\n";
    const std::string userBlack = std::string(fixedDepth) + "ComputerWhite On\nComputerBlack Off\n";
    const Case cases[] = {
        {"White resigns on move", fixedDepth,
         [&] {
             Window->Game.VerifyAndMake(Move("e2e4"));
             Answer(CmIdResign);
         },
         "White Resigns\n\nBlack Wins", "0-1"},
        {"White resigns while the computer searches", fixedDepth,
         [&] {
             Platform.Answers.push_back(IdYes);
             Platform.Posted.push_back([&] { Window->EvCommand(CmIdResign); });
             Window->Game.VerifyAndMake(Move("e2e4"));
         },
         "White Resigns\n\nBlack Wins", "0-1"},
        {"White resigns while the computer's move waits for its tick", pondering.c_str(),
         [&] {
             Window->Game.VerifyAndMake(Move("e2e4"));
             ASSERT_TRUE(Window->Game.ComputerMoveDue());
             Answer(CmIdResign);
             Platform.RunFor(2000);
         },
         "White Resigns\n\nBlack Wins", "0-1"},
        {"White resigns while the computer ponders", pondering.c_str(),
         [&] {
             bool resigned = false;
             Platform.EveryPump = [&] {
                 if (!Window->Game.IsPondering() || resigned) return;
                 resigned = true;
                 Answer(CmIdResign);
             };
             Window->Game.VerifyAndMake(Move("e2e4"));
             Platform.RunFor(2000);
             Platform.EveryPump = nullptr;
             ASSERT_TRUE(resigned);
         },
         "White Resigns\n\nBlack Wins", "0-1"},
        {"Black resigns on move", userBlack.c_str(),
         [&] {
             Window->Game.ComputerMove();
             Answer(CmIdResign);
         },
         "Black Resigns\n\nWhite Wins", "1-0"},
        {"a draw agreed", fixedDepth,
         [&] {
             StartFromFen("4k3/8/8/8/8/8/3P4/3QK3 w - - 0 1");
             Window->Game.VerifyAndMake(Move("d2d4"));
             Answer(CmIdOfferDraw);
         },
         "Draw Agreed", "1/2-1/2"},
    };
    for (const Case& c : cases) {
        StartWindow(c.Options);
        c.End();
        EXPECT_EQ(GameOverBox(), c.Box) << c.How;
        const std::string pgn = CopiedGame();
        EXPECT_NE(pgn.find("[Result \"" + std::string(c.Result) + "\"]\n"), std::string::npos)
            << c.How << "\n"
            << pgn;
        EXPECT_TRUE(pgn.ends_with(std::string(" ") + c.Result)) << c.How << "\n" << pgn;
        Platform.Messages.clear();
    }
}

// The computer's move that falls due while the user is asked about resigning or a draw waits for the
// answer, so the answer takes effect at once and applies to the game the user saw; it is played after a
// No, and dropped when the answer ends the game.
TEST_F(FinishedGames, AComputerMoveDueDuringTheQuestionWaitsForTheAnswer) {
    struct Case {
        const char* How;
        unsigned int Command;
        int Answer;
        int MovesAfter;
        const char* Result;
    };
    const Case cases[] = {
        {"resigned", CmIdResign, IdYes, 1, "0-1"},
        {"not resigned", CmIdResign, IdNo, 2, "*"},
        {"draw offered and declined (Black is not behind)", CmIdOfferDraw, IdYes, 2, "*"},
        {"no draw offered", CmIdOfferDraw, IdNo, 2, "*"},
    };
    for (const Case& c : cases) {
        StartWindow("HashTableSize(K) 64\nAutoSave Off\nOpenings Off\nSearchMethod 0\nLevel 3\nPonder On\n");
        Window->Game.VerifyAndMake(Move("e2e4"));
        ASSERT_TRUE(Window->Game.ComputerMoveDue());
        int movedUnderTheBox = 0;
        Platform.WhileMessageShown = [&] {
            const int before = Window->Game.Board().TotalMovesMade();
            Platform.RunFor(2000);
            movedUnderTheBox += Window->Game.Board().TotalMovesMade() - before;
        };
        Platform.Answers.push_back(c.Answer);
        Window->EvCommand(c.Command);
        Platform.WhileMessageShown = nullptr;
        EXPECT_EQ(movedUnderTheBox, 0) << c.How;
        Platform.RunFor(2000);
        EXPECT_EQ(Window->Game.Board().TotalMovesMade(), c.MovesAfter) << c.How;
        EXPECT_TRUE(CopiedGame().ends_with(std::string(" ") + c.Result)) << c.How;
        Platform.Messages.clear();
    }
}

// A game whose record gives a result is loaded finished, as the game that ended so in play: its clocks
// stand, the computer starts no move, a move on the board shows the result again, and a take-back
// reopens it. An unfinished game, or one cut short where a move does not fit, goes on.
TEST_F(FinishedGames, ALoadedGameWithAResultStaysFinishedUntilATakeBack) {
    struct Case {
        const char* How;
        const char* Pgn;
        bool Pasted;
        int Moves;
        const char* Box; // empty for a game that goes on
    };
    const Case cases[] = {
        {"White won", "[Event \"x\"]\n[Result \"1-0\"]\n\n1. e4 e5 2. Nf3 Nc6 1-0\n", false, 4,
         "Black Resigns\n\nWhite Wins"},
        {"Black won, pasted", "[Event \"x\"]\n[Result \"0-1\"]\n\n1. e4 e5 2. Nf3 Nc6 0-1\n", true, 4,
         "White Resigns\n\nBlack Wins"},
        {"drawn", "[Event \"x\"]\n[Result \"1/2-1/2\"]\n\n1. e4 e5 2. Nf3 Nc6 1/2-1/2\n", false, 4,
         "Draw Agreed"},
        {"a Result tag and no termination", "[Event \"x\"]\n[Result \"0-1\"]\n\n1. e4 e5 2. Nf3\n", true, 3,
         "White Resigns\n\nBlack Wins"},
        {"a mate keeps its own end", "[Result \"0-1\"]\n\n1. f3 e5 2. g4 Qh4# 0-1\n", false, 4,
         "CheckMate\n\nBlack Wins"},
        {"unfinished", "[Event \"x\"]\n[Result \"*\"]\n\n1. e4 e5 2. Nf3 Nc6 *\n", false, 4, ""},
        {"cut short by a move that does not fit", "[Result \"1-0\"]\n\n1. e4 e5 2. Ke3 Nc6 1-0\n", true, 2,
         ""},
    };
    const std::string file = Directory.File("game.pgn");
    for (const Case& c : cases) {
        StartWindow("HashTableSize(K) 64\nAutoSave Off\nOpenings Off\nSearchMethod 0\nLevel 2\n");
        Platform.Messages.clear();
        if (c.Pasted) {
            Platform.SetClipboardText(c.Pgn);
            Window->EvCommand(CmIdPaste);
        } else {
            WriteWholeFile(file, c.Pgn);
            Platform.Files.push_back(file);
            Window->EvCommand(CmIdLoadGame);
        }
        TChessBoard& board = *TControllerSeam(Window->Game).GameBoard;
        ASSERT_EQ(board.TotalMovesMade(), c.Moves) << c.How;
        const bool finished = *c.Box != '\0';
        EXPECT_EQ(board.GameStatus() != 0, finished) << c.How;
        EXPECT_EQ(ClockRunIn3s() == 0, finished) << c.How;

        ClickMove(board.GetMover() == 0 ? "d2d4" : "d7d5");
        EXPECT_EQ(board.TotalMovesMade(), c.Moves + (finished ? 0 : 1)) << c.How;
        EXPECT_EQ(GameOverBox(), c.Box) << c.How;
        if (!finished) continue;

        Window->EvCommand(board.GetMover() == 0 ? CmIdComputerWhite : CmIdComputerBlack);
        Platform.RunFor(1000);
        EXPECT_EQ(board.TotalMovesMade(), c.Moves) << c.How << ": the computer moved";
        Window->Game.Settings.ComputerWhite = Window->Game.Settings.ComputerBlack = 0;

        Window->EvCommand(CmIdTakeBackOneMove);
        EXPECT_EQ(board.GameStatus(), 0) << c.How;
        EXPECT_GT(ClockRunIn3s(), 0) << c.How;
    }
}

} // namespace
