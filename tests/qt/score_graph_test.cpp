// The score graph of Analyse Game on real widgets (Qt's offscreen platform): scores capped at the edges,
// White above and Black below, a click going to the position under it, and on the program's window the
// graph under the move list after an analysis, whose click goes to that move.
#include "program_window.h"
#include "qt/move_panel.h"
#include "qt/score_graph.h"
#include "support/controller_seam.h"

#include <QDockWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The scores are indexed by half-move, with entry 0 for the starting position, and the mistakes
// are half-move numbers into that list.
TScoreGraph GraphOf(std::vector<int> scores, std::vector<int> mistakes = {}) {
    return {std::move(scores), std::move(mistakes)};
}

TEST(ScoreGraph, CapsTheScoresAndMapsEachClickToTheNearestPosition) {
    TScoreGraphWidget graph(nullptr);
    // Eleven scores make ten steps, at most about 20 pixels each at this width, so the offsets of
    // 3 and 5 pixels used below stay nearer to their own point.
    graph.resize(203, 120);
    graph.Show(GraphOf({0, 30, -80, 250, 9999, -9999, 600, -600, 0, 40, 20}), 0);
    EXPECT_FALSE(graph.isHidden());
    EXPECT_EQ(graph.ScoreY(9999), graph.ScoreY(GraphCapScore)) << "a mate stands on the edge";
    EXPECT_EQ(graph.ScoreY(-9999), graph.ScoreY(-GraphCapScore));
    // Pixel rows grow downwards, so a smaller y is higher on the graph.
    EXPECT_LT(graph.ScoreY(GraphCapScore), graph.ScoreY(30)) << "White's advantage above";
    EXPECT_LT(graph.ScoreY(30), graph.ScoreY(0));
    EXPECT_GT(graph.ScoreY(-80), graph.ScoreY(0)) << "Black's below";
    EXPECT_LE(graph.ScoreY(GraphCapScore), 6);
    EXPECT_GE(graph.ScoreY(-GraphCapScore), 120 - 6);

    std::vector<int> asked;
    graph.GoToMove = [&](int halfMove) { asked.push_back(halfMove); };
    for (int halfMove = 0; halfMove <= 10; ++halfMove) {
        const int x = graph.HalfMoveX(halfMove);
        EXPECT_EQ(graph.HalfMoveAt(x), halfMove);
        EXPECT_EQ(graph.HalfMoveAt(x + 5), halfMove) << "nearer this point than the next";
        QTest::mouseClick(&graph, Qt::LeftButton, {}, QPoint(x + 3, 100));
    }
    EXPECT_EQ(asked, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // Places beyond either end go to the first or last position, never to one outside the list.
    EXPECT_EQ(graph.HalfMoveAt(-50), 0);
    EXPECT_EQ(graph.HalfMoveAt(5000), 10);

    graph.Show({}, 0);
    EXPECT_TRUE(graph.isHidden()) << "no analysis, no graph";
}

TEST(ScoreGraph, DrawsTheMistakesRedAndTheSidesLightAndDark) {
    TScoreGraphWidget graph(nullptr);
    graph.resize(200, 120);
    graph.Show(GraphOf({0, 0, 400, 400, -400, -400}, {2}), 5);
    const QImage image = graph.grab().toImage();
    // Half-move 2 is the mistake and scores 400, so the pixel is taken exactly on its point. Green
    // is checked as well, because a white pixel would also have plenty of red.
    const QColor mistake = image.pixelColor(graph.HalfMoveX(2), graph.ScoreY(400));
    EXPECT_GT(mistake.red(), 180);
    EXPECT_LT(mistake.green(), 80);
    const int middle = graph.ScoreY(0);
    // Samples lie between two points of equal score, 2 to 3 for White and 4 to 5 for Black, ten
    // pixels off the middle line, so they land in the filled area.
    EXPECT_GT(image.pixelColor(graph.HalfMoveX(3) - 2, middle - 10).lightness(), 200) << "White ahead";
    EXPECT_LT(image.pixelColor((graph.HalfMoveX(4) + graph.HalfMoveX(5)) / 2, middle + 10).lightness(), 120)
        << "Black ahead";
}

class ScoreGraphOnScreen : public TProgramWindowTest {};

TEST_F(ScoreGraphOnScreen, ShowsUnderTheMoveListAfterAnalysisAndAClickGoesToThatMove) {
    Open("HashTableSize(K) 64\nPieceSlide Off\nAutoSave Off\nComputerWhite Off\nComputerBlack Off\n");
    // The command switches the panel on or off, so it is chosen only when the panel is hidden; the
    // graph is part of that panel.
    if (Shown().PanelDock().isHidden()) ASSERT_TRUE(gui::ChooseMenuCommand(Shown(), CmIdMoveList));
    TGameController& game = Window().Game;
    for (const char* san : {"e4", "e5", "Nf3", "Nc6"}) {
        // The text is read against the current board, so each move has to be made before the next
        // can be translated. A result of 0 means it was understood.
        TMove move;
        ASSERT_EQ(TControllerSeam(game).GameBoard->TranslateAlgebraicMove(san, move), 0) << san;
        game.VerifyAndMake(move);
    }
    ASSERT_EQ(game.Board().TotalMovesMade(), 4);
    TScoreGraphWidget& graph = Shown().Panel().Graph();
    EXPECT_TRUE(graph.isHidden());

    ASSERT_TRUE(game.AnalyseGame(50));
    // The analysis was called on the game directly and not through the menu, so the window is
    // refreshed before the graph is looked at.
    Shown().Refresh();
    ASSERT_FALSE(graph.isHidden());
    QTest::mouseClick(&graph, Qt::LeftButton, {}, QPoint(graph.HalfMoveX(1), graph.height() / 2));
    EXPECT_EQ(game.Board().LastMoveMade(), 1);
    // Only the horizontal place counts: a click near the top, one pixel off the point, still goes
    // to half-move 3. It also shows that a click can go forward again after going back to 1.
    QTest::mouseClick(&graph, Qt::LeftButton, {}, QPoint(graph.HalfMoveX(3) + 1, 5));
    EXPECT_EQ(game.Board().LastMoveMade(), 3);
}

} // namespace
