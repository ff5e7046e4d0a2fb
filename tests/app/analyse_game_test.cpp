// Analyse Game from the Special menu: the time per move from its dialog, read whole and refused by name
// when bad, kept for the next time; the graph the panel shows; greyed while there is nothing to analyse.
#include "app/score_graph_view.h"
#include "support/window_harness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* QuietOptions =
    "HashTableSize(K) 256\nComputerWhite Off\nComputerBlack Off\nAutoSave Off\n";
constexpr int EditSecondsPerMove = 16;

class AnalyseGameCommand : public TWindowTest {
  protected:
    void PlayOpening() {
        Platform.Answers.clear();
        Window->Game.VerifyAndMake(Move("e2e4"));
        Window->Game.VerifyAndMake(Move("e7e5"));
    }
    void AnswerDialogWith(const std::string& text) {
        Platform.DialogScripts.push_back([text](TDialog& dialog) {
            dialog.Controls[EditSecondsPerMove].Text = text;
            return IdOk;
        });
    }
    const TGameAnalysis* Shown() {
        int plies = 0;
        return Window->Game.ShownAnalysis(plies);
    }
};

TEST_F(AnalyseGameCommand, RefusesABadTimeByNameAndRunsWithAGoodOne) {
    StartWindow(QuietOptions);
    EXPECT_FALSE(Window->CommandState(CmIdAnalyseGame).Enabled) << "no move to analyse";
    PlayOpening();
    ASSERT_TRUE(Window->CommandState(CmIdAnalyseGame).Enabled);

    for (const char* bad : {"", "1.5", "2 s", "0", "601", "99999999999"}) {
        Platform.Messages.clear();
        AnswerDialogWith(bad);
        Window->EvCommand(CmIdAnalyseGame);
        ASSERT_EQ(Platform.Messages.size(), 1u) << bad;
        EXPECT_EQ(Platform.Messages[0].Text, "Seconds per move must be a whole number from 1 to 600.") << bad;
        EXPECT_EQ(Platform.Messages[0].Caption, "Analyse Game");
        EXPECT_EQ(Shown(), nullptr) << bad;
    }

    AnswerDialogWith(" 2 ");
    Window->EvCommand(CmIdAnalyseGame);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->MsPerMove, 2000);
    const TScoreGraph graph = ScoreGraphOf(Window->Game);
    EXPECT_EQ(graph.Scores.size(), 3u) << "the start and the two moves";

    // The time chosen is offered again.
    Platform.DialogScripts.push_back([](TDialog& dialog) {
        EXPECT_EQ(dialog.Controls[EditSecondsPerMove].Text, "2");
        return IdCancel;
    });
    Window->EvCommand(CmIdAnalyseGame);
    EXPECT_EQ(Platform.DialogsShown.back(), "147");
}

// Escape during the analysis stops it as it stops a book build: nothing is kept and the window stays.
TEST_F(AnalyseGameCommand, EscapeStopsTheAnalysis) {
    StartWindow(QuietOptions);
    PlayOpening();
    AnswerDialogWith("60");
    Platform.Posted.push_back([&] { Window->EvKeyDown(VkEscape); });
    Window->EvCommand(CmIdAnalyseGame);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_LT(Platform.Now, 60000) << "the first position's search was cut short";
    EXPECT_EQ(Platform.Closes, 0);
    EXPECT_FALSE(Window->Game.LongJobRuns());
    EXPECT_TRUE(Window->CommandState(CmIdAnalyseGame).Enabled) << "it may run again";
}

} // namespace
