#pragma once
#include "control/platform.h"

// The variant chooser of a new game: radio buttons 10 to 13 for chess, Kinglet, Shatranj, Self-take.
class TNewGameDialog : public TDialog {
  public:
    explicit TNewGameDialog(int& variant) : TDialog("5005"), Variant(variant) {}
    void SetupWindow() override;
    bool CanClose() override;

  private:
    int& Variant;
};

// The piece a user's pawn promotes to: radio buttons 10 Queen, 12 Rook, 11 Bishop, 13 Knight.
class TPromoteDialog : public TDialog {
  public:
    explicit TPromoteDialog(int& piece) : TDialog("5176"), Piece(piece) {}
    void SetupWindow() override;
    bool CanClose() override;

  private:
    int& Piece;
};
