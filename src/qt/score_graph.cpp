/*
 * Draws a game's scores as a filled curve and turns a click into the half-move to go to. Show
 * stores the graph and the current half-move and asks for a repaint; painting and clicking both
 * work from that stored copy. HalfMoveX and HalfMoveAt map in opposite directions over the same
 * plot rectangle, so a change to one needs its match in the other.
 */
#include "qt/score_graph.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

constexpr int Margin = 4;
constexpr int GraphHeight = 120;
constexpr int MistakeRadius = 3;

} // namespace

TScoreGraphWidget::TScoreGraphWidget(QWidget* parent) : QWidget(parent) {
    setMinimumHeight(GraphHeight);
    setMaximumHeight(GraphHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    setToolTip("The score of each position from Analyse Game: White's advantage above the line, Black's "
               "below; red dots mark the mistakes. Click to go to a move.");
    hide();
}

void TScoreGraphWidget::Show(const TScoreGraph& graph, int currentHalfMove) {
    // A curve needs two points, so a shorter graph hides the widget. This runs before the early
    // return, which skips only the repaint.
    setVisible(graph.Scores.size() > 1);
    if (graph == Graph && currentHalfMove == Current) return;
    Graph = graph;
    Current = currentHalfMove;
    update();
}

QRect TScoreGraphWidget::Plot() const {
    return rect().adjusted(Margin, Margin, -Margin, -Margin);
}

int TScoreGraphWidget::HalfMoveX(int halfMove) const {
    const QRect plot = Plot();
    // At least 1, so that an empty or single-score graph does not divide by zero.
    const int last = std::max(1, static_cast<int>(Graph.Scores.size()) - 1);
    return plot.left() + halfMove * (plot.width() - 1) / last;
}

// Scores beyond the cap stay at the edge. At height 120 the plot is 112 high from y 4, so the
// middle is 4 + 55 = 59 and a score at the cap lands on 59 - 55 = 4.
int TScoreGraphWidget::ScoreY(int score) const {
    const QRect plot = Plot();
    const int capped = std::clamp(score, -GraphCapScore, GraphCapScore);
    const int middle = plot.top() + (plot.height() - 1) / 2;
    return middle - capped * ((plot.height() - 1) / 2) / GraphCapScore;
}

// Returns -1 when there is no curve to click. With five scores on a plot 101 wide, offset 30 gives
// (240 + 100) / 200 = 1 and offset 38 gives (304 + 100) / 200 = 2.
int TScoreGraphWidget::HalfMoveAt(int x) const {
    if (Graph.Scores.size() < 2) return -1;
    const QRect plot = Plot();
    const int last = static_cast<int>(Graph.Scores.size()) - 1;
    const int offset = std::clamp(x - plot.left(), 0, plot.width() - 1);
    // The nearest point: round the offset to whole steps of the plot's width.
    return std::clamp((2 * offset * last + (plot.width() - 1)) / (2 * (plot.width() - 1)), 0, last);
}

void TScoreGraphWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect plot = Plot();
    painter.fillRect(rect(), QColor(40, 40, 40));
    if (Graph.Scores.size() < 2) return;
    const int zero = ScoreY(0);
    QPainterPath area;
    // The path starts and ends on the zero line, so it encloses the area between that line and the
    // curve.
    area.moveTo(HalfMoveX(0), zero);
    for (std::size_t i = 0; i < Graph.Scores.size(); ++i)
        area.lineTo(HalfMoveX(static_cast<int>(i)), ScoreY(Graph.Scores[i]));
    area.lineTo(HalfMoveX(static_cast<int>(Graph.Scores.size()) - 1), zero);
    area.closeSubpath();
    // White's side of the line is light, Black's dark, so the area shows who stood better.
    painter.save();
    painter.setClipRect(QRect(plot.left(), plot.top(), plot.width(), zero - plot.top()));
    painter.fillPath(area, QColor(235, 235, 225));
    painter.setClipRect(QRect(plot.left(), zero, plot.width(), plot.bottom() - zero + 1));
    painter.fillPath(area, QColor(90, 90, 90));
    // Lifts the clip, which would otherwise cut off the lines and dots drawn next.
    painter.restore();
    painter.setPen(QColor(150, 150, 150));
    painter.drawLine(plot.left(), zero, plot.right(), zero);
    painter.setPen(QPen(QColor(70, 130, 200), 2));
    painter.drawLine(HalfMoveX(Current), plot.top(), HalfMoveX(Current), plot.bottom());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(220, 40, 40));
    // A mistake outside the scores is skipped, as it has no score to place its dot on.
    for (int halfMove : Graph.Mistakes)
        if (halfMove >= 0 && halfMove < static_cast<int>(Graph.Scores.size()))
            painter.drawEllipse(
                QPoint(HalfMoveX(halfMove), ScoreY(Graph.Scores[static_cast<std::size_t>(halfMove)])),
                MistakeRadius, MistakeRadius);
}

void TScoreGraphWidget::mousePressEvent(QMouseEvent* event) {
    const int halfMove = HalfMoveAt(static_cast<int>(event->position().x()));
    if (event->button() == Qt::LeftButton && halfMove >= 0 && GoToMove) GoToMove(halfMove);
}
