// The analysis box shows the computer's line from the position before its move; once a command takes
// the game away from that position the line goes with it.
#include "gfx/window_drawing_adapter.h"
#include "support/window_harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class AnalysisBox : public TWindowTest {
  protected:
    // Builds a fresh view on each call, so it reads the line as it stands now, as move texts
    // rather than pixels.
    std::vector<std::string> ShownLine() const { return ViewOf(Window->Game).Analysis.MoveTexts; }

    void Paste(const std::string& text) {
        Platform.SetClipboardText(text);
        Window->EvCommand(CmIdPaste);
    }
};

// Each case gets its own window, a move by White and the computer's answer, so a line is on show
// before the command runs.
TEST_F(AnalysisBox, EveryCommandThatLeavesThePositionClearsTheLine) {
    struct Case {
        const char* Command;
        std::function<void()> Run;
    };
    const std::string position = Directory.File("position.fen");
    WriteWholeFile(position, "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1\n");
    const auto variant = [this](unsigned int id) {
        // Queued before the command, because the question is answered while EvCommand runs.
        Platform.Answers.push_back(IdNo); // the game is not saved first
        Window->EvCommand(id);
    };
    const Case cases[] = {
        {"Take Back Move", [&] { Window->EvCommand(CmIdTakeBackOneMove); }},
        {"Take Back All", [&] { Window->EvCommand(CmIdTakeBackAll); }},
        {"Take Back during the computer's next search",
         [&] {
             // Posted before the move, since VerifyAndMake searches for the reply before it
             // returns; the take-back then arrives inside that search.
             Platform.Posted.push_back([&] { Window->EvCommand(CmIdTakeBackOneMove); });
             Window->Game.VerifyAndMake(Move("d2d4"));
         }},
        {"Self-take", [&] { variant(CmIdSelfTake); }},
        {"Kinglet", [&] { variant(CmIdKinglet); }},
        {"Shatranj", [&] { variant(CmIdShatranj); }},
        {"New Game",
         [&] {
             Platform.DialogScripts.push_back([](TDialog&) { return IdOk; });
             Window->EvCommand(CmIdNewGame);
         }},
        {"Paste a game", [&] { Paste("1. d4 d5 2. c4"); }},
        {"Paste a position", [&] { Paste("4k3/8/8/8/8/8/4P3/4K3 w - - 0 1"); }},
        {"Load Position",
         [&] {
             Platform.Files.push_back(position);
             Window->EvCommand(CmIdLoadPosition);
         }},
    };
    for (const Case& c : cases) {
        // With the openings off the answer comes from a search, which leaves a line to clear.
        StartWindow("HashTableSize(K) 64\nAutoSave Off\nOpenings Off\nSearchMethod 0\nLevel 3\n");
        Window->Game.VerifyAndMake(Move("e2e4"));
        ASSERT_EQ(Window->Game.Board().TotalMovesMade(), 2) << "the computer answered";
        // Without this check a box that never filled would pass every case.
        ASSERT_FALSE(ShownLine().empty()) << c.Command;
        c.Run();
        // The streamed text is evaluated only on failure, when the line is not empty, so front()
        // has an element to read.
        EXPECT_TRUE(ShownLine().empty()) << c.Command << ": " << ShownLine().front();
        Platform.Messages.clear();
    }
}

} // namespace
