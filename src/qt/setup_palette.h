#pragma once
#include "app/panel_view.h"

#include <QWidget>

#include <functional>
#include <map>

class QToolButton;

// The board setup's palette: the six White pieces, the six Black ones and an eraser. The one picked is
// put on every square clicked; a second click on it, or on another, changes the pick.
class TSetupPalette : public QWidget {
  public:
    explicit TSetupPalette(QWidget* parent);
    // Draws the pieces in the board's set and colours, and marks the pick.
    void Show(const TPanelView& view);
    // The button that places a piece code (Empty: the eraser).
    QToolButton* ButtonOf(int piece) const;

    std::function<void(int piece)> PiecePicked;

  private:
    void DrawIcons(const TPanelView& view);

    std::map<int, QToolButton*> Buttons;
    int DrawnSet = -1;
    int DrawnWhiteShift = 0;
    int DrawnBlackShift = 0;
};
