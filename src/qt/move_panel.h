#pragma once
#include "app/window_events.h"

#include <QTableWidget>
#include <QWidget>

class QLabel;
class TScoreGraphWidget;
class TSetupPalette;

// The moves of the game in a table of full moves (number, White's, Black's), the current one marked.
// A click on a move, or Home, End, Left and Right, asks for that position; Up and Down step a full move.
// Other keys go on to the window, so its accelerators work here too.
class TMoveTable : public QTableWidget {
  public:
    explicit TMoveTable(QWidget* parent);
    // Fills the table anew when the moves changed, and marks the current one.
    void Show(const TPanelView& view);
    // The half-move a cell holds, 0 for none.
    int HalfMoveAt(int row, int column) const;
    // The cell of a half-move (1 and up).
    QTableWidgetItem* CellOf(int halfMove) const;

    std::function<void(int halfMove)> GoToMove;
    // The other keys, for the window's accelerators; true when taken.
    std::function<bool(QKeyEvent* event)> OtherKey;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    // A list filled before it had its size scrolls to the current move once it has it.
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Fill(const TPanelView& view);
    void Mark(int halfMove);
    void ScrollToCurrent();

    std::uint64_t ShownVersion = 0;
    bool Filled = false;
    bool BlackBegan = false;
    int Total = 0;
    int Current = -1;
};

// The panel beside the picture: the game's header (White, Black, Event, Date, Result), the two clocks
// with their sides named, the move list with the score graph of an analysed game under it, and while the
// board is set up the piece palette.
class TMovePanel : public QWidget {
  public:
    explicit TMovePanel(QWidget* parent);
    void SetEvents(TWindowEvents* events) { Events = events; }
    // Shows the window's panel view as it stands.
    void Refresh();
    void Show(const TPanelView& view);

    TMoveTable& Moves() { return *Table; }
    TSetupPalette& Palette() { return *SetupPalette; }
    TScoreGraphWidget& Graph() { return *ScoreGraph; }
    // The text of a header field ("White", "Black", "Event", "Date", "Result") or of a clock
    // ("White clock", "Black clock"), as shown.
    QString Shown(const QString& field) const;

  private:
    void ShowClocks(const TPanelView& view);

    TWindowEvents* Events = nullptr;
    std::map<QString, QLabel*> Fields;
    QLabel* WhiteClock;
    QLabel* BlackClock;
    TMoveTable* Table;
    TSetupPalette* SetupPalette;
    TScoreGraphWidget* ScoreGraph;
};

// A clock as hh:mm:ss, the way the picture shows it.
QString ClockText(long milliseconds);
