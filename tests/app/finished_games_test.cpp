// Games the players ended and games loaded finished: the result the "Game Over" box shows is the one
// Copy Game and Save Game as PGN write, and a loaded game whose record gives a result stays finished
// until a take-back reopens it.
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
             ASSERT_EQ(Window->Game.ComputerMovePending, 1);
             Answer(CmIdResign);
             Platform.RunFor(2000);
         },
         "White Resigns\n\nBlack Wins", "0-1"},
        {"White resigns while the computer ponders", pondering.c_str(),
         [&] {
             bool resigned = false;
             Platform.EveryPump = [&] {
                 if (!Window->Game.Pondering || resigned) return;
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

} // namespace
