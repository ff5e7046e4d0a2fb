#pragma once
#include "app/panel_view.h"

#include <QWidget>

#include <functional>

// The game's scores from Analyse Game as a graph under the move list: one point per position from the
// start on the left to the last move on the right, White's advantage above the middle line and Black's
// below, capped at GraphCapScore (a forced mate stands on the edge). The moves marked as mistakes carry a
// red dot, the current position a vertical line. A click asks for the position under the point.
class TScoreGraphWidget : public QWidget {
  public:
    explicit TScoreGraphWidget(QWidget* parent);
    // Hidden while the game has no analysis.
    void Show(const TScoreGraph& graph, int currentHalfMove);
    // The half-move whose point lies nearest to x, in the widget's pixels; -1 with no graph.
    int HalfMoveAt(int x) const;
    // The height of a score, capped, in the widget's pixels.
    int ScoreY(int score) const;
    int HalfMoveX(int halfMove) const;

    std::function<void(int halfMove)> GoToMove;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    QRect Plot() const;

    TScoreGraph Graph;
    int Current = 0;
};

// Scores beyond five pawns either way are drawn at the edge.
inline constexpr int GraphCapScore = 500;
