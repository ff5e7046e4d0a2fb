#include "control/auto_save_names.h"
#include "control/game_results.h"
#include "control/window_harness.h"
#include "game/native_file.h"
#include "support/disk_faults.h"

#include <filesystem>
#include <functional>

class GameFlow : public TWindowTest {
  protected:
    TYarvoWindow& StartQuiet(const std::string& more = "") {
        return StartWindow("HashTableSize(K) 64 SearchMethod 0 Level 1 Openings Off AutoSave Off " + more);
    }
    std::vector<std::string> Captions(const std::string& caption) const {
        std::vector<std::string> texts;
        for (const TShownMessage& message : Platform.Messages)
            if (message.Caption == caption) texts.push_back(message.Text);
        return texts;
    }
    // Plays alternate king steps so that a test reaches a number of half-moves without changing material.
    void ShuffleKings(int halfMoves) {
        const char* steps[] = {"e1f1", "e8f8", "f1e1", "f8e8"};
        for (int i = 0; i < halfMoves; ++i) Window->MakeMove(Window->GameBoard.get(), Move(steps[i % 4]));
    }
};

TEST_F(GameFlow, IllegalUserMoveIsExplainedAndChangesNothing) {
    StartQuiet();
    Window->VerifyAndMake(Move("e2e5"));
    ASSERT_EQ(Platform.Messages.size(), 1u);
    EXPECT_EQ(Platform.Messages[0].Caption, "Illegal Move");
    EXPECT_EQ(Platform.Messages[0].Text,
              "A Pawn moves one square forward but has the option of moving two squares on its first move");
    EXPECT_EQ(Platform.Messages[0].Buttons, TMessageButtons::Ok);
    EXPECT_EQ(Window->GameBoard->TotalMovesMade(), 0);

    Window->AllMessages = 0;
    Window->VerifyAndMake(Move("g1g3"));
    EXPECT_EQ(Platform.Messages.size(), 1u) << "with messages off an illegal move is ignored silently";
    EXPECT_EQ(Window->GameBoard->TotalMovesMade(), 0);
}

TEST_F(GameFlow, LegalUserMoveIsAnsweredByTheComputer) {
    StartQuiet();
    Window->VerifyAndMake(Move("e2e4"));
    EXPECT_EQ(Window->GameBoard->TotalMovesMade(), 2);
    EXPECT_EQ(Window->GameBoard->GetMover(), 0);
    EXPECT_EQ(Window->Searching, 0);
    EXPECT_EQ(Window->EnteredMove.From, 0);
}

TEST_F(GameFlow, WithPonderOnTheReplyWaitsForTheNextTick) {
    StartQuiet("Ponder On");
    Window->VerifyAndMake(Move("e2e4"));
    EXPECT_EQ(Window->ComputerMovePending, 1);
    EXPECT_EQ(Window->GameBoard->TotalMovesMade(), 1);
    Platform.RunFor(500);
    EXPECT_EQ(Window->ComputerMovePending, 0);
    EXPECT_EQ(Window->GameBoard->TotalMovesMade(), 2);
    EXPECT_EQ(Pondering, 0);
}

TEST_F(GameFlow, TakeBackHandsTheSideBackToTheUser) {
    StartQuiet("ComputerWhite On ComputerBlack Off");
    Window->ComputerMove();
    ASSERT_EQ(Window->GameBoard->TotalMovesMade(), 1);
    Window->InBook = 0;
    Window->CmTakeBackOneMove();
    EXPECT_EQ(Window->GameBoard->LastMoveMade(), 0);
    EXPECT_EQ(Window->GameBoard->TotalMovesMade(), 1) << "the move can be replayed";
    EXPECT_EQ(Window->ComputerWhite, 0);
    EXPECT_EQ(Window->InBook, 1);

    Window->CmReplayOneMove();
    EXPECT_EQ(Window->GameBoard->LastMoveMade(), 1);
    EXPECT_EQ(Window->GameBoard->TotalMovesMade(), 1) << "the computer does not move after a replay";
}

TEST_F(GameFlow, TakeBackAllAndReplayAll) {
    StartQuiet();
    Window->VerifyAndMake(Move("e2e4"));
    Window->VerifyAndMake(Move("d2d4"));
    ASSERT_EQ(Window->GameBoard->TotalMovesMade(), 4);
    Window->CmTakeBackAllMoves();
    EXPECT_EQ(Window->GameBoard->LastMoveMade(), 0);
    EXPECT_EQ(Window->ComputerBlack, 1) << "White to move is the user's side";
    Window->CmReplayAllMoves();
    EXPECT_EQ(Window->GameBoard->LastMoveMade(), 4);
    Window->CmTakeBackOneMove();
    EXPECT_EQ(Window->GameBoard->LastMoveMade(), 3);
    EXPECT_EQ(Window->ComputerBlack, 0) << "Black to move was the computer's side";
    Window->CmTakeBackOneMove();
    Window->CmTakeBackOneMove();
    Window->CmTakeBackOneMove();
    Window->CmTakeBackOneMove(); // nothing left to take back
    EXPECT_EQ(Window->GameBoard->LastMoveMade(), 0);
}

TEST_F(GameFlow, DrawOfferRule) {
    struct Case {
        const char* Fen;
        int HalfMoves, ComputerWhite, ComputerBlack, Accepted;
        const char* Why;
    };
    const char* knightUp = "4k3/8/8/8/8/8/8/3NK3 w - - 0 1";
    const char* pawnUp = "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1";
    const char* level = "4k3/4p3/8/8/8/8/4P3/4K3 w - - 0 1";
    const Case cases[] = {
        {knightUp, 30, 0, 1, 1, "knight down before move 40"},
        {pawnUp, 30, 0, 1, 0, "pawn down before move 40"},
        {pawnUp, 50, 0, 1, 1, "pawn down from move 40"},
        {level, 79, 0, 1, 0, "level before move 80"},
        {level, 90, 0, 1, 1, "level from move 80"},
        {knightUp, 30, 1, 0, 0, "the computer is the side ahead"},
        {knightUp, 30, 1, 1, 0, "the computer plays both sides"},
        {knightUp, 90, 0, 0, 0, "the computer plays neither side"},
    };
    StartQuiet();
    for (const Case& c : cases) {
        StartFromFen(c.Fen);
        ShuffleKings(c.HalfMoves);
        Window->ComputerWhite = c.ComputerWhite;
        Window->ComputerBlack = c.ComputerBlack;
        EXPECT_EQ(Window->IsDrawPosition(), c.Accepted) << c.Why;
    }
}

TEST_F(GameFlow, DrawOfferDialogue) {
    StartQuiet();
    StartFromFen("4k3/8/8/8/8/8/8/3NK3 w - - 0 1");
    Platform.Answers = {IdNo, IdYes};
    Window->CmOfferDraw();
    EXPECT_EQ(Window->GameBoard->GetDrawAgreed(), 0);
    Window->CmOfferDraw();
    EXPECT_EQ(Captions("Offer Draw"),
              (std::vector<std::string>{"Do you wish to offer a draw?", "Do you wish to offer a draw?",
                                        "Yarvo accepts your offer of a draw."}));
    EXPECT_EQ(Window->GameBoard->GetDrawAgreed(), 1);
    EXPECT_EQ(Window->GameBoard->GameStatus(), 12);

    StartFromFen("4k3/8/8/8/8/8/4P3/4K3 w - - 0 1");
    Platform.Messages.clear();
    Platform.Answers = {IdYes};
    Window->CmOfferDraw();
    EXPECT_EQ(Captions("Offer Draw").back(), "Yarvo declines your offer of a draw.");
    EXPECT_EQ(Window->GameBoard->GetDrawAgreed(), 0);
}

TEST_F(GameFlow, ResignRecordsTheSideToMoveWhenNoSearchRuns) {
    StartQuiet();
    Platform.Answers = {IdNo};
    Window->CmResign();
    EXPECT_EQ(Window->GameBoard->GetResigned(), 2);
    Platform.Answers = {IdYes};
    Window->CmResign();
    EXPECT_EQ(Window->GameBoard->GetResigned(), 0);
    EXPECT_EQ(Window->GameBoard->GameStatus(), 11);
}

// A resignation or an agreed draw is announced like any finished game, and the computer plays no more in
// it, until a take-back reopens the game.
TEST_F(GameFlow, AResignationOrAnAgreedDrawEndsTheGameUntilATakeBack) {
    struct Case {
        const char* How;
        std::function<void(TYarvoWindow&)> End;
        const char* Text;
    };
    const Case cases[] = {
        {"White resigns", [](TYarvoWindow& w) { w.CmResign(); }, "White Resigns\n\nBlack Wins"},
        {"Black accepts a draw", [](TYarvoWindow& w) { w.CmOfferDraw(); }, "Draw Agreed"},
    };
    StartQuiet();
    for (const Case& c : cases) {
        StartFromFen("4k3/8/8/8/8/8/8/3NK3 w - - 0 1"); // the computer, Black, is a knight down
        Window->ComputerBlack = 1;
        ShuffleKings(2);
        Platform.Messages.clear();
        Platform.Answers = {IdYes};
        c.End(*Window);
        EXPECT_EQ(Captions("Game Over"), std::vector<std::string>{c.Text}) << c.How;
        EXPECT_EQ(Window->GameOver(), 1) << c.How;

        Window->ComputerWhite = 1;
        Window->ComputerMove();
        EXPECT_EQ(Window->GameBoard->TotalMovesMade(), 2) << c.How << ": the computer does not play on";
        EXPECT_NE(Window->GameBoard->GameStatus(), 0) << c.How;
        Window->ComputerWhite = 0;

        Window->CmTakeBackOneMove();
        EXPECT_EQ(Window->GameBoard->GameStatus(), 0) << c.How << ": a take-back reopens the game";
        Window->VerifyAndMake(Move("e8f8"));
        EXPECT_EQ(Window->GameBoard->LastMoveMade(), 2) << c.How;
    }
}

TEST_F(GameFlow, FinishedGamesAreAnnouncedWithTheirTexts) {
    struct Case {
        const char* Fen;
        const char* Text;
    };
    const Case cases[] = {
        {"7k/6Q1/6K1/8/8/8/8/8 b - - 0 1", "CheckMate\n\nWhite Wins"},
        {"8/8/8/8/8/6k1/6q1/7K w - - 0 1", "CheckMate\n\nBlack Wins"},
        {"7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", "StaleMate"},
        {"4k3/8/8/8/8/8/8/R3K3 w - - 100 80", "Draw by Fifty Move Rule"},
    };
    StartQuiet();
    for (const Case& c : cases) {
        Platform.Messages.clear();
        StartFromFen(c.Fen);
        ASSERT_EQ(Platform.Messages.size(), 1u) << "a finished position is announced when it is set up";
        EXPECT_EQ(Platform.Messages[0].Caption, "Game Over");
        EXPECT_EQ(Platform.Messages[0].Text, c.Text);
        EXPECT_EQ(Window->GameOver(), 1);
    }
}

TEST(GameResults, TextsOfEveryStatus) {
    const char* texts[] = {"",
                           "CheckMate\n\nWhite Wins",
                           "CheckMate\n\nBlack Wins",
                           "StaleMate",
                           "Draw by Three Repititions Rule",
                           "Draw by Fifty Move Rule",
                           "All White Pawns Lost - Black Wins",
                           "All Black Pawns Lost - White Wins",
                           "Bare King - White Wins",
                           "Bare King - Black Wins",
                           "",
                           "White Resigns\n\nBlack Wins",
                           "Draw Agreed"};
    for (int status = 0; status <= 12; ++status) EXPECT_EQ(GameOverText(status, 0), texts[status]) << status;
    EXPECT_EQ(GameOverText(11, 1), "Black Resigns\n\nWhite Wins");
    const char* lines[] = {"",
                           "1-0 {White mates}\n",
                           "0-1 {Black mates}\n",
                           "1/2-1/2 {Stalemate}\n",
                           "1/2-1/2 {Draw by repetition}\n",
                           "1/2-1/2 {Draw by fifty moves}\n",
                           "",
                           "",
                           "",
                           ""};
    for (int status = 0; status <= 9; ++status) EXPECT_EQ(EngineResultLine(status), lines[status]) << status;
}

TEST_F(GameFlow, EngineModeSendsResultLinesAndOffersDrawWithBareKings) {
    StartQuiet();
    WinBoard = 1;
    testing::internal::CaptureStdout();
    StartFromFen("7k/6Q1/6K1/8/8/8/8/8 b - - 0 1");
    EXPECT_EQ(Window->GameOver(), 1);
    StartFromFen("4k3/8/8/8/8/8/8/4K3 w - - 0 1");
    EXPECT_EQ(Window->GameOver(), 0) << "two bare kings are not a finished game";
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "1-0 {White mates}\n1-0 {White mates}\noffer draw\noffer draw\n");
    EXPECT_TRUE(Platform.Messages.empty());
}

TEST_F(GameFlow, AutoSaveWritesOneFilePerGame) {
    StartWindow("HashTableSize(K) 64 SearchMethod 0 Level 1 Openings Off AutoSave On");
    Window->VerifyAndMake(Move("e2e4"));
    const std::string first = Directory.File("AutoSave0.yar");
    TChessBoard saved;
    ASSERT_TRUE(LoadGame(saved, first));
    EXPECT_EQ(saved.TotalMovesMade(), 2) << "the file holds the game up to the last move";

    Platform.DialogScripts.push_back([](TDialog&) { return IdOk; });
    Window->CmNewGame();
    EXPECT_EQ(Window->GameNumber, 1);
    EXPECT_EQ(Window->GameBoard->TotalMovesMade(), 0);
    Window->VerifyAndMake(Move("d2d4"));
    const std::string second = Directory.File("AutoSave1.yar");
    ASSERT_TRUE(LoadGame(saved, second));
    EXPECT_EQ(saved.GetMove(1).From, SquareOf(4, 2));

    Platform.DialogScripts.push_back([](TDialog&) { return IdCancel; });
    Window->CmNewGame();
    EXPECT_EQ(Window->GameNumber, 2) << "a cancelled new game still counts";
    EXPECT_EQ(Window->GameBoard->TotalMovesMade(), 2) << "and leaves the game as it was";
    ASSERT_TRUE(LoadGame(saved, first));
    EXPECT_EQ(saved.TotalMovesMade(), 2) << "the first game's file is left as it was";
}

// A new session numbers its games after the highest auto-saved game already in the folder, of any
// variant; only the names the program writes count.
TEST(AutoSaveNames, NumberingContinuesAfterTheFolder) {
    struct Case {
        std::vector<std::string> Names;
        int First;
    };
    const Case cases[] = {
        {{}, 0},
        {{"AutoSave0.yar"}, 1},
        {{"AutoSave0.yar", "AutoSave4.ykl", "AutoSave12.yst", "AutoSave3.ysh"}, 13},
        {{"AutoSave7"}, 8},
        {{"AutoSave99.txt", "AutoSave07.yar", "autosave50.yar", "AutoSave50.yar.new", "MyAutoSave70.yar",
          "AutoSave.yar", "AutoSave-3.yar", "AutoSave2147483647.yar", "AutoSave99999999999.yar"},
         0},
    };
    for (const Case& c : cases) {
        TTempDirectory folder;
        for (const std::string& name : c.Names) WriteWholeFile(folder.File(name), "x");
        EXPECT_EQ(FirstUnusedAutoSaveNumber(folder.Path), c.First) << testing::PrintToString(c.Names);
    }
    EXPECT_EQ(FirstUnusedAutoSaveNumber("/nonexistent/folder"), 0);
    EXPECT_EQ(AutoSaveName(13, 3), "AutoSave13.ysh");
    EXPECT_EQ(AutoSaveName(2, 9), "AutoSave2");
}

TEST_F(GameFlow, NewSessionKeepsThePreviousSessionsGames) {
    WriteWholeFile(Directory.File("AutoSave0.yar"), "the first session's game");
    WriteWholeFile(Directory.File("AutoSave4.ykl"), "a Kinglet game");
    StartWindow("HashTableSize(K) 64 AutoSave On");
    EXPECT_EQ(Window->GameNumber, 5);
    Window->MakeMove(Window->GameBoard.get(), Move("e2e4"));
    TChessBoard saved;
    ASSERT_TRUE(LoadGame(saved, Directory.File("AutoSave5.yar")));
    EXPECT_EQ(saved.TotalMovesMade(), 1);
    EXPECT_EQ(ReadWholeFile(Directory.File("AutoSave0.yar")), "the first session's game");
}

// Every command that puts another game in place of the one in progress gives it a new number, so the next
// move is auto-saved beside the replaced game, not over it; one that leaves the game keeps the number.
TEST_F(GameFlow, ReplacingTheGameGivesItANewAutoSaveFile) {
    struct Case {
        const char* Command;
        std::function<void()> Run;
        bool Replaces;
    };
    const std::string loadable = Directory.File("loadable.yar");
    const std::string suite = Directory.File("one.ysu");
    const std::string position = Directory.File("position.fen");
    WriteWholeFile(position, "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2\n");
    WriteWholeFile(suite, "depth 1 move Qxf7+ score mate\nfen: "
                          "r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq -\n");
    const Case cases[] = {
        {"New Game",
         [&] {
             Platform.DialogScripts.push_back([](TDialog&) { return IdOk; });
             Window->CmNewGame();
         },
         true},
        {"Load Game",
         [&] {
             Platform.Files.push_back(loadable);
             Window->CmLoadGame();
         },
         true},
        {"Run Test Suite",
         [&] {
             Platform.Files.push_back(suite);
             Window->EvCommand(CmIdRunTestSuite);
         },
         true},
        {"Load Position",
         [&] {
             Platform.Files.push_back(position);
             Window->CmLoadPosition();
         },
         true},
        {"Setup Board by FEN",
         [&] {
             Platform.DialogScripts.push_back([](TDialog& dialog) {
                 dialog.Controls[10].Checked = 0;
                 dialog.Controls[11].Checked = 1;
                 dialog.Controls[12].Text = "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2";
                 return static_cast<int>(IdOk);
             });
             Window->EvCommand(CmIdSetupBoard);
         },
         true},
        {"Load Game cancelled", [&] { Window->CmLoadGame(); }, false},
        {"Load Game of a missing file",
         [&] {
             Platform.Files.push_back(Directory.File("missing.yar"));
             Window->CmLoadGame();
         },
         false},
    };
    for (const Case& c : cases) {
        StartWindow("HashTableSize(K) 64 AutoSave On");
        TChessBoard loadableGame;
        loadableGame.MakeMove(Move("e2e4"), 1);
        loadableGame.MakeMove(Move("e7e5"), 1);
        ASSERT_TRUE(SaveGame(loadableGame, loadable));
        Window->MakeMove(Window->GameBoard.get(), Move("d2d4"));
        const int number = Window->GameNumber;
        const std::string replaced = Directory.File(AutoSaveName(number, 1));
        const std::string before = ReadWholeFile(replaced);

        c.Run();
        Window->MakeMove(Window->GameBoard.get(), Move(c.Replaces ? "g1f3" : "d7d5"));
        EXPECT_EQ(Window->GameNumber, number + (c.Replaces ? 1 : 0)) << c.Command;
        if (c.Replaces) {
            EXPECT_EQ(ReadWholeFile(replaced), before) << c.Command;
        }
        TChessBoard saved;
        ASSERT_TRUE(LoadGame(saved, Directory.File(AutoSaveName(Window->GameNumber, 1)))) << c.Command;
        EXPECT_EQ(saved.GetMove(saved.TotalMovesMade()).To, Move(c.Replaces ? "g1f3" : "d7d5").To)
            << c.Command;
        Platform.Messages.clear();
    }
}

// A full disk cuts the new copy, not the last complete one; the trace says the save failed, and play
// goes on.
TEST_F(GameFlow, FailedAutoSaveKeepsTheLastCompleteCopy) {
    StartWindow("HashTableSize(K) 64 AutoSave On Verbose On");
    Window->MakeMove(Window->GameBoard.get(), Move("e2e4"));
    const std::string path = Directory.File("AutoSave0.yar");
    const std::string complete = ReadWholeFile(path);
    ASSERT_FALSE(complete.empty());
    const std::string trace = ReadWholeFile(VERBOSE);
    {
        TFileSizeLimit fullDisk(complete.size());
        Window->MakeMove(Window->GameBoard.get(), Move("e7e5"));
    }
    EXPECT_EQ(ReadWholeFile(path), complete);
    EXPECT_EQ(Window->GameBoard->TotalMovesMade(), 2);
    EXPECT_EQ(ReadWholeFile(VERBOSE), trace + "AutoSave not written: " + path + "\n");
    EXPECT_FALSE(std::filesystem::exists(path + ".new"));
}

TEST_F(GameFlow, NewGameOfAnotherVariant) {
    StartQuiet("SearchMethod 3 BaseMinutes 3 ComputerWhite On");
    Platform.DialogScripts.push_back([](TDialog& dialog) {
        EXPECT_EQ(dialog.ResourceName, "5005");
        EXPECT_EQ(dialog.Controls[10].Checked, 1) << "the current variant is preselected";
        dialog.Controls[10].Checked = 0;
        dialog.Controls[12].Checked = 1;
        return IdOk;
    });
    Window->ComputerWhite = 0;
    Window->CmNewGame();
    EXPECT_EQ(Window->Variant, 3);
    EXPECT_EQ(Window->GameBoard->VariantName(), "Shatranj");
    EXPECT_EQ(Window->GameBoard->GetWhiteClock(), 180000);
    EXPECT_EQ(Window->ComputerWhite, 0);
    EXPECT_EQ(Window->ComputerBlack, 1);
}

TEST_F(GameFlow, UserPromotionAsksForThePiece) {
    struct Case {
        int Variant;
        std::function<int(TDialog&)> Script;
        int Dialogs;
        int Piece;
    };
    const auto knight = [](TDialog& dialog) {
        EXPECT_EQ(dialog.Controls[10].Checked, 1) << "Queen is preselected";
        dialog.Controls[10].Checked = 0;
        dialog.Controls[13].Checked = 1;
        return IdOk;
    };
    const Case cases[] = {
        {1, knight, 1, WKnight},
        {1, [](TDialog&) { return IdCancel; }, 1, WQueen},
    };
    StartQuiet("ComputerBlack Off");
    for (const Case& c : cases) {
        Platform.DialogsShown.clear();
        Window->Variant = c.Variant;
        StartFromFen("7k/P7/8/8/8/8/8/4K3 w - - 0 1");
        Platform.DialogScripts.push_back(c.Script);
        Window->VerifyAndMake(Move("a7a8"));
        EXPECT_EQ(Platform.DialogsShown, std::vector<std::string>{"5176"});
        EXPECT_EQ(Window->GameBoard->GetSquare(SquareOf(1, 8)), c.Piece);
    }
}

TEST_F(GameFlow, NoPromotionDialogForTheComputerOrKinglet) {
    StartQuiet("ComputerWhite On ComputerBlack Off");
    StartFromFen("7k/P7/8/8/8/8/8/4K3 w - - 0 1");
    Window->MakeMove(Window->GameBoard.get(), Move("a7a8"));
    EXPECT_TRUE(Platform.DialogsShown.empty());

    Window->ComputerWhite = 0;
    Window->Variant = 2;
    StartFromFen("7k/P7/8/8/8/8/8/4K3 w - - 0 1");
    Window->MakeMove(Window->GameBoard.get(), Move("a7a8"));
    EXPECT_TRUE(Platform.DialogsShown.empty());
}
