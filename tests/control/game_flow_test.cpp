/*
 * Plays games through the controller and checks what each command leaves behind on the board, in
 * the settings, in the message boxes and in the auto-save files. Boxes and dialogs are answered
 * from inside the call that opens them, so a test queues its answers or dialog scripts on the
 * platform first. Tests that are not about saving start through StartQuiet, which turns auto-save
 * off. Result texts and auto-save names are also checked directly, without a game.
 */
#include "control/auto_save_names.h"
#include "control/game_results.h"
#include "game/native_file.h"
#include "support/controller_seam.h"
#include "support/disk_faults.h"
#include "support/game_harness.h"

#include <filesystem>
#include <functional>

class GameFlow : public TGameTest {
  protected:
    // ComputerBlack is left at its default, which is on, so a user's move for White is answered
    // unless more turns it off. Level 1 with the opening book off keeps the reply to a plain
    // search.
    TGameController& StartQuiet(const std::string& more = "") {
        return StartGame("HashTableSize(K) 64 SearchMethod 0 Level 1 Openings Off AutoSave Off " + more);
    }
    // Picks out the texts under one caption in the order shown, so that boxes of another kind,
    // such as the "Game Over" box after an agreed draw, do not disturb a comparison.
    std::vector<std::string> Captions(const std::string& caption) const {
        std::vector<std::string> texts;
        for (const TShownMessage& message : Platform.Messages)
            if (message.Caption == caption) texts.push_back(message.Text);
        return texts;
    }
    // Plays alternate king steps so that a test reaches a number of half-moves without changing material.
    void ShuffleKings(int halfMoves) {
        // Needs White to move, kings on e1 and e8, and f1 and f8 free. Every four half-moves bring
        // both kings home, and an even number leaves White to move. MakeMove brings no computer
        // reply, so exactly halfMoves are added.
        const char* steps[] = {"e1f1", "e8f8", "f1e1", "f8e8"};
        for (int i = 0; i < halfMoves; ++i) Game->MakeMove(Move(steps[i % 4]));
    }
};

TEST_F(GameFlow, IllegalUserMoveIsExplainedAndChangesNothing) {
    StartQuiet();
    Game->VerifyAndMake(Move("e2e5"));
    ASSERT_EQ(Platform.Messages.size(), 1u);
    EXPECT_EQ(Platform.Messages[0].Caption, "Illegal Move");
    EXPECT_EQ(Platform.Messages[0].Text,
              "A Pawn moves one square forward but has the option of moving two squares on its first move");
    EXPECT_EQ(Platform.Messages[0].Buttons, TMessageButtons::Ok);
    EXPECT_EQ(Game->Board().TotalMovesMade(), 0);

    // The count below stays at 1 because the box from the first attempt is still in the list.
    Game->Settings.AllMessages = 0;
    Game->VerifyAndMake(Move("g1g3"));
    EXPECT_EQ(Platform.Messages.size(), 1u) << "with messages off an illegal move is ignored silently";
    EXPECT_EQ(Game->Board().TotalMovesMade(), 0);
}

TEST_F(GameFlow, LegalUserMoveIsAnsweredByTheComputer) {
    StartQuiet();
    Game->VerifyAndMake(Move("e2e4"));
    // With pondering off, the reply is searched and made before VerifyAndMake returns: one move by
    // the user, one by the computer, and White to move again.
    EXPECT_EQ(Game->Board().TotalMovesMade(), 2);
    EXPECT_EQ(Game->Board().GetMover(), 0);
    EXPECT_FALSE(Game->IsSearching());
    EXPECT_EQ(Game->Selection().From, 0);
}

TEST_F(GameFlow, WithPonderOnTheReplyWaitsForTheNextTick) {
    StartQuiet("Ponder On");
    Game->VerifyAndMake(Move("e2e4"));
    // With pondering on, the call returns after the user's move alone and only leaves the reply
    // marked as due.
    EXPECT_TRUE(Game->ComputerMoveDue());
    EXPECT_EQ(Game->Board().TotalMovesMade(), 1);
    // Long enough for the tick that makes the waiting reply.
    Platform.RunFor(500);
    EXPECT_FALSE(Game->ComputerMoveDue());
    EXPECT_EQ(Game->Board().TotalMovesMade(), 2);
    EXPECT_FALSE(Game->IsPondering());
}

TEST_F(GameFlow, TakeBackHandsTheSideBackToTheUser) {
    StartQuiet("ComputerWhite On ComputerBlack Off");
    Game->ComputerMove();
    ASSERT_EQ(Game->Board().TotalMovesMade(), 1);
    // Cleared by hand through the seam, so that the check below shows the take-back setting it
    // again.
    TControllerSeam(*Game).InBook = 0;
    Game->CmTakeBackOneMove();
    // LastMoveMade is the place reached in the game and TotalMovesMade the number of moves on
    // record. A take-back lowers the first and keeps the second, which is what a replay needs.
    EXPECT_EQ(Game->Board().LastMoveMade(), 0);
    EXPECT_EQ(Game->Board().TotalMovesMade(), 1) << "the move can be replayed";
    // White is to move again after the take-back. Were White still the computer's, it could simply
    // play on over the user's wish to go back.
    EXPECT_EQ(Game->Settings.ComputerWhite, 0);
    EXPECT_EQ(TControllerSeam(*Game).InBook, 1);

    Game->CmReplayOneMove();
    EXPECT_EQ(Game->Board().LastMoveMade(), 1);
    EXPECT_EQ(Game->Board().TotalMovesMade(), 1) << "the computer does not move after a replay";
}

TEST_F(GameFlow, TakeBackAllAndReplayAll) {
    StartQuiet();
    Game->VerifyAndMake(Move("e2e4"));
    Game->VerifyAndMake(Move("d2d4"));
    // Two moves by the user and two replies.
    ASSERT_EQ(Game->Board().TotalMovesMade(), 4);
    Game->CmTakeBackAllMoves();
    EXPECT_EQ(Game->Board().LastMoveMade(), 0);
    EXPECT_EQ(Game->Settings.ComputerBlack, 1) << "White to move is the user's side";
    Game->CmReplayAllMoves();
    EXPECT_EQ(Game->Board().LastMoveMade(), 4);
    // Move 4 was Black's reply, so taking it back puts Black to move, and that side passes from
    // the computer to the user. Taking back everything above ended with White to move, which was
    // the user's already.
    Game->CmTakeBackOneMove();
    EXPECT_EQ(Game->Board().LastMoveMade(), 3);
    EXPECT_EQ(Game->Settings.ComputerBlack, 0) << "Black to move was the computer's side";
    // Three moves are left and four are taken back; the last call must do nothing rather than go
    // below 0.
    Game->CmTakeBackOneMove();
    Game->CmTakeBackOneMove();
    Game->CmTakeBackOneMove();
    Game->CmTakeBackOneMove(); // nothing left to take back
    EXPECT_EQ(Game->Board().LastMoveMade(), 0);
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
    // The move limits in the last column count half-moves, as HalfMoves does: 30 lies before 40,
    // 50 after it, and 79 is the last before 80. White is the side ahead in the unequal positions,
    // so the computer accepts as Black, who is behind, but not as White. It must also play exactly
    // one side: with neither, even 90 half-moves at a knight down are refused.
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
        // Each case starts a fresh game, so the half-moves of the one before do not count towards
        // its limit.
        StartFromFen(c.Fen);
        ShuffleKings(c.HalfMoves);
        Game->Settings.ComputerWhite = c.ComputerWhite;
        Game->Settings.ComputerBlack = c.ComputerBlack;
        EXPECT_EQ(Game->IsDrawPosition(), c.Accepted) << c.Why;
    }
}

TEST_F(GameFlow, DrawOfferDialogue) {
    StartQuiet();
    StartFromFen("4k3/8/8/8/8/8/8/3NK3 w - - 0 1");
    // Answers are used up in order: the first offer is withdrawn at the question, the second goes
    // through. Nothing is queued for the boxes that only announce.
    Platform.Answers = {IdNo, IdYes};
    Game->CmOfferDraw();
    EXPECT_EQ(Game->Board().GetDrawAgreed(), 0);
    Game->CmOfferDraw();
    EXPECT_EQ(Captions("Offer Draw"),
              (std::vector<std::string>{"Do you wish to offer a draw?", "Do you wish to offer a draw?",
                                        "Yarvo accepts your offer of a draw."}));
    EXPECT_EQ(Game->Board().GetDrawAgreed(), 1);
    // Status 12 is the agreed draw.
    EXPECT_EQ(Game->BoardStatus(), 12);

    // A pawn down is not enough this early in the game, so the offer is declined. The old messages
    // are cleared so that the last one belongs to this offer.
    StartFromFen("4k3/8/8/8/8/8/4P3/4K3 w - - 0 1");
    Platform.Messages.clear();
    Platform.Answers = {IdYes};
    Game->CmOfferDraw();
    EXPECT_EQ(Captions("Offer Draw").back(), "Yarvo declines your offer of a draw.");
    EXPECT_EQ(Game->Board().GetDrawAgreed(), 0);
}

TEST_F(GameFlow, ResignRecordsTheSideToMoveWhenNoSearchRuns) {
    StartQuiet();
    Platform.Answers = {IdNo};
    Game->CmResign();
    // The value 2 means nobody has resigned, because 0 and 1 name the side: 0 below is White, who
    // is to move.
    EXPECT_EQ(Game->Board().GetResigned(), 2);
    Platform.Answers = {IdYes};
    Game->CmResign();
    EXPECT_EQ(Game->Board().GetResigned(), 0);
    EXPECT_EQ(Game->BoardStatus(), 11);
}

// A resignation or an agreed draw is announced like any finished game, and the computer plays no more in
// it, until a take-back reopens the game.
TEST_F(GameFlow, AResignationOrAnAgreedDrawEndsTheGameUntilATakeBack) {
    struct Case {
        const char* How;
        std::function<void(TGameController&)> End;
        const char* Text;
    };
    const Case cases[] = {
        {"White resigns", [](TGameController& w) { w.CmResign(); }, "White Resigns\n\nBlack Wins"},
        {"Black accepts a draw", [](TGameController& w) { w.CmOfferDraw(); }, "Draw Agreed"},
    };
    StartQuiet();
    for (const Case& c : cases) {
        StartFromFen("4k3/8/8/8/8/8/8/3NK3 w - - 0 1"); // the computer, Black, is a knight down
        Game->Settings.ComputerBlack = 1;
        // Two half-moves give the take-back below something to undo and leave White to move, so it
        // is White who resigns in the first case.
        ShuffleKings(2);
        Platform.Messages.clear();
        Platform.Answers = {IdYes};
        c.End(*Game);
        EXPECT_EQ(Captions("Game Over"), std::vector<std::string>{c.Text}) << c.How;
        EXPECT_EQ(Game->GameOver(), 1) << c.How;

        // With the computer on both sides, only the ended game can keep ComputerMove from playing.
        Game->Settings.ComputerWhite = 1;
        Game->ComputerMove();
        EXPECT_EQ(Game->Board().TotalMovesMade(), 2) << c.How << ": the computer does not play on";
        EXPECT_NE(Game->BoardStatus(), 0) << c.How;
        // White goes back to the user before play resumes; otherwise the computer would answer
        // e8f8 and the last move would be 3, not 2.
        Game->Settings.ComputerWhite = 0;

        // Taking back e8f8 leaves Black to move and hands Black to the user, so the same move can
        // be made again below without a reply.
        Game->CmTakeBackOneMove();
        EXPECT_EQ(Game->BoardStatus(), 0) << c.How << ": a take-back reopens the game";
        Game->VerifyAndMake(Move("e8f8"));
        EXPECT_EQ(Game->Board().LastMoveMade(), 2) << c.How;
    }
}

TEST_F(GameFlow, FinishedGamesAreAnnouncedWithTheirTexts) {
    struct Case {
        const char* Fen;
        const char* Text;
    };
    // In the last position the FEN's half-move counter stands at 100, which is fifty moves by each
    // side. The other three are finished by the placing of the pieces and the side to move.
    const Case cases[] = {
        {"7k/6Q1/6K1/8/8/8/8/8 b - - 0 1", "CheckMate\n\nWhite Wins"},
        {"8/8/8/8/8/6k1/6q1/7K w - - 0 1", "CheckMate\n\nBlack Wins"},
        {"7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", "StaleMate"},
        {"4k3/8/8/8/8/8/8/R3K3 w - - 100 80", "Draw by Fifty Move Rule"},
    };
    StartQuiet();
    for (const Case& c : cases) {
        // Cleared for each case, because StartFromFen itself brings up the box and exactly one is
        // expected.
        Platform.Messages.clear();
        StartFromFen(c.Fen);
        ASSERT_EQ(Platform.Messages.size(), 1u) << "a finished position is announced when it is set up";
        EXPECT_EQ(Platform.Messages[0].Caption, "Game Over");
        EXPECT_EQ(Platform.Messages[0].Text, c.Text);
        EXPECT_EQ(Game->GameOver(), 1);
    }
}

// The window's game tells its listener each result it announces in its box, as a host's game does.
TEST_F(GameFlow, AnnouncedResultsReachTheListener) {
    // Keeps each status it is told, so a result reported twice would show up as a second entry.
    struct TResults : TGameEvents {
        std::vector<int> Statuses;
        void MovePlayed(TMove) override {}
        void GameEnded(int status) override { Statuses.push_back(status); }
        void DrawOffered() override {}
    } results;
    StartQuiet();
    Game->SetListener(&results);
    StartFromFen("7k/5Q2/6K1/8/8/8/8/8 b - - 0 1");
    // Status 3 is stalemate, and it arrives during StartFromFen without GameOver being called
    // here.
    EXPECT_EQ(results.Statuses, std::vector<int>{3});
    StartFromFen("4k3/8/8/8/8/8/8/R3K3 w - - 0 1");
    EXPECT_EQ(Game->GameOver(), 0);
    EXPECT_EQ(results.Statuses, std::vector<int>{3}) << "a game going on announces nothing";
    // The listener is a local of this test while the game belongs to the fixture, so it is
    // detached before it goes out of scope.
    Game->SetListener(nullptr);
}

TEST(GameResults, TextsOfEveryStatus) {
    // The index is the status. Statuses 0 and 10 have no text, and the second argument names the
    // side that resigned, 0 for White, which matters for status 11.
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
    // Only statuses 1 to 5 have a line for the host; the pawn and bare king endings, 6 to 9, give
    // an empty one.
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

TEST_F(GameFlow, AutoSaveWritesOneFilePerGame) {
    StartGame("HashTableSize(K) 64 SearchMethod 0 Level 1 Openings Off AutoSave On");
    Game->VerifyAndMake(Move("e2e4"));
    const std::string first = Directory.File("AutoSave0.yar");
    // One board serves for several loads below, each replacing the game it held.
    TChessBoard saved;
    ASSERT_TRUE(LoadGame(saved, first));
    // The computer's reply is in the file too, so it is written again after each side's move.
    EXPECT_EQ(saved.TotalMovesMade(), 2) << "the file holds the game up to the last move";

    Platform.DialogScripts.push_back([](TDialog&) { return IdOk; });
    Game->CmNewGame();
    EXPECT_EQ(Game->CurrentGameNumber(), 1);
    EXPECT_EQ(Game->Board().TotalMovesMade(), 0);
    Game->VerifyAndMake(Move("d2d4"));
    const std::string second = Directory.File("AutoSave1.yar");
    ASSERT_TRUE(LoadGame(saved, second));
    // The first move on record is d2d4, from file 4, rank 2, so the second file holds the new game
    // and not the old one.
    EXPECT_EQ(saved.GetMove(1).From, SquareOf(4, 2));

    Platform.DialogScripts.push_back([](TDialog&) { return IdCancel; });
    Game->CmNewGame();
    // The number goes up before the dialog is answered, so a cancel leaves a gap in the numbering.
    EXPECT_EQ(Game->CurrentGameNumber(), 2) << "a cancelled new game still counts";
    EXPECT_EQ(Game->Board().TotalMovesMade(), 2) << "and leaves the game as it was";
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
    // The result is the highest number plus one, whatever the extension: 0, 4, 12 and 3 give 13. A
    // name without an extension counts as well. In the last case none does: wrong extension,
    // leading zero, wrong case, something added before or after, no number, a minus sign, the
    // largest 32-bit int, which has no next number, and one beyond its range.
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
        // The contents are no real games, which shows that the name alone decides.
        for (const std::string& name : c.Names) WriteWholeFile(folder.File(name), "x");
        EXPECT_EQ(FirstUnusedAutoSaveNumber(folder.Path), c.First) << testing::PrintToString(c.Names);
    }
    // A folder that cannot be read gives 0, the same as an empty one.
    EXPECT_EQ(FirstUnusedAutoSaveNumber("/nonexistent/folder"), 0);
    EXPECT_EQ(AutoSaveName(13, 3), "AutoSave13.ysh");
    // A variant without an extension of its own gives the bare name, the form that the case with
    // AutoSave7 counts.
    EXPECT_EQ(AutoSaveName(2, 9), "AutoSave2");
}

TEST_F(GameFlow, NewSessionKeepsThePreviousSessionsGames) {
    WriteWholeFile(Directory.File("AutoSave0.yar"), "the first session's game");
    WriteWholeFile(Directory.File("AutoSave4.ykl"), "a Kinglet game");
    StartGame("HashTableSize(K) 64 AutoSave On");
    // The highest number present is 4, from a Kinglet game, so this chess session starts at 5.
    EXPECT_EQ(Game->CurrentGameNumber(), 5);
    Game->MakeMove(Move("e2e4"));
    TChessBoard saved;
    ASSERT_TRUE(LoadGame(saved, Directory.File("AutoSave5.yar")));
    EXPECT_EQ(saved.TotalMovesMade(), 1);
    EXPECT_EQ(ReadWholeFile(Directory.File("AutoSave0.yar")), "the first session's game");
}

// A full disk cuts the new copy, not the last complete one; the trace says the save failed, and play
// goes on.
TEST_F(GameFlow, FailedAutoSaveKeepsTheLastCompleteCopy) {
    StartGame("HashTableSize(K) 64 AutoSave On Verbose On");
    Game->MakeMove(Move("e2e4"));
    const std::string path = Directory.File("AutoSave0.yar");
    const std::string complete = ReadWholeFile(path);
    ASSERT_FALSE(complete.empty());
    // Read before the failing save, so that the comparison below proves exactly one line was
    // added.
    const std::string trace = ReadWholeFile(Session.Logs.VerbosePath);
    {
        // The limit is the size of the file with one move, so the longer file with two cannot be
        // written in full. The block ends the limit before anything is read back.
        TFileSizeLimit fullDisk(complete.size());
        Game->MakeMove(Move("e7e5"));
    }
    EXPECT_EQ(ReadWholeFile(path), complete);
    EXPECT_EQ(Game->Board().TotalMovesMade(), 2);
    EXPECT_EQ(ReadWholeFile(Session.Logs.VerbosePath), trace + "AutoSave not written: " + path + "\n");
    // The new copy is written under this name first, and a failed one must not be left lying in
    // the folder.
    EXPECT_FALSE(std::filesystem::exists(path + ".new"));
}

TEST_F(GameFlow, NewGameOfAnotherVariant) {
    StartQuiet("SearchMethod 3 BaseMinutes 3 ComputerWhite On");
    // The script runs inside CmNewGame and plays the user. Control 10 stands for variant 1 and
    // control 12 for variant 3; it clears the old choice itself before setting the new one.
    Platform.DialogScripts.push_back([](TDialog& dialog) {
        EXPECT_EQ(dialog.ResourceName, "5005");
        EXPECT_EQ(dialog.Controls[10].Checked, 1) << "the current variant is preselected";
        dialog.Controls[10].Checked = 0;
        dialog.Controls[12].Checked = 1;
        return IdOk;
    });
    Game->Settings.ComputerWhite = 0;
    Game->CmNewGame();
    EXPECT_EQ(Game->Settings.Variant, 3);
    EXPECT_EQ(Game->Board().VariantName(), "Shatranj");
    // Three base minutes are 3 * 60 * 1000 = 180000 milliseconds.
    EXPECT_EQ(Game->Board().GetWhiteClock(), 180000);
    EXPECT_EQ(Game->Settings.ComputerWhite, 0);
    EXPECT_EQ(Game->Settings.ComputerBlack, 1);
}

TEST_F(GameFlow, UserPromotionAsksForThePiece) {
    struct Case {
        int Variant;
        std::function<int(TDialog&)> Script;
        int Dialogs;
        int Piece;
    };
    // Control 10 is the queen and 13 the knight. The script is queued once per case and used by
    // the one dialog that the promotion opens.
    const auto knight = [](TDialog& dialog) {
        EXPECT_EQ(dialog.Controls[10].Checked, 1) << "Queen is preselected";
        dialog.Controls[10].Checked = 0;
        dialog.Controls[13].Checked = 1;
        return IdOk;
    };
    // Cancelling does not take the move back: the pawn still promotes, to a queen.
    const Case cases[] = {
        {1, knight, 1, WKnight},
        {1, [](TDialog&) { return IdCancel; }, 1, WQueen},
    };
    // Without a reply from Black, the new piece on a8 is there to be looked at.
    StartQuiet("ComputerBlack Off");
    for (const Case& c : cases) {
        Platform.DialogsShown.clear();
        // The variant is set before StartFromFen, so the new position is played under it.
        Game->Settings.Variant = c.Variant;
        StartFromFen("7k/P7/8/8/8/8/8/4K3 w - - 0 1");
        Platform.DialogScripts.push_back(c.Script);
        Game->VerifyAndMake(Move("a7a8"));
        EXPECT_EQ(Platform.DialogsShown, std::vector<std::string>{"5176"});
        EXPECT_EQ(Game->Board().GetSquare(SquareOf(1, 8)), c.Piece);
    }
}

TEST_F(GameFlow, NoPromotionDialogForTheComputerOrKinglet) {
    StartQuiet("ComputerWhite On ComputerBlack Off");
    StartFromFen("7k/P7/8/8/8/8/8/4K3 w - - 0 1");
    // White belongs to the computer here, so the same pawn move that asks a user for a piece must
    // open nothing.
    Game->MakeMove(Move("a7a8"));
    EXPECT_TRUE(Platform.DialogsShown.empty());

    // Now the user has White, so only the variant, 2 for Kinglet, can keep the dialog away.
    Game->Settings.ComputerWhite = 0;
    Game->Settings.Variant = 2;
    StartFromFen("7k/P7/8/8/8/8/8/4K3 w - - 0 1");
    Game->MakeMove(Move("a7a8"));
    EXPECT_TRUE(Platform.DialogsShown.empty());
}
