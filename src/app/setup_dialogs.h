#pragma once
#include "app/window_events.h"
#include "control/platform.h"

#include <cstddef>
#include <cstdint>
#include <string>

// How the user sets up a position: on the board or by typing a FEN text.
struct TSetupMethodTransferBuffer {
    std::int32_t Method = 0; // 0 visual setup, 1 FEN entry
    std::string Fen;         // in: the current position; out: the text typed
};

// The longest FEN text the method dialog hands back; the rest of a longer text is dropped.
constexpr std::size_t SetupFenChars = 98;

// Dialog resource 3441: radio buttons 10 "Visual Setup" and 11 "Enter FEN Position", the FEN edit 12.
// Typing a FEN is offered first, with the current position already in the edit.
class TSetupMethodDialog : public TDialog, public TDialogClicks {
  public:
    explicit TSetupMethodDialog(TSetupMethodTransferBuffer& buffer) : TDialog("3441"), Buffer(buffer) {}
    void SetupWindow() override;
    bool CanClose() override;
    void ControlClicked(int id) override;
    // The FEN edit can be typed in only while "Enter FEN Position" is ticked.
    void WindowEnabler();

  private:
    TSetupMethodTransferBuffer& Buffer;
};

// The questions a position drawn on the board leaves open: the rules to play by, the side to move,
// which kings and rooks have moved, the en-passant file and the half-moves since a capture or pawn move.
struct DetailsStruct {
    std::int32_t Variant = 1; // 1 chess, 2 Kinglet, 3 Shatranj, 4 Self-take
    std::int32_t WhiteToMove = 1;
    std::int32_t WhiteKingMoved = 0;
    std::int32_t BlackKingMoved = 0;
    std::int32_t WhiteQueenRookMoved = 0;
    std::int32_t BlackQueenRookMoved = 0;
    std::int32_t WhiteKingRookMoved = 0;
    std::int32_t BlackKingRookMoved = 0;
    std::int32_t EnPassantFile = 0; // 0 none, else 1 to 8
    std::int32_t HalfMoves = 0;
};

// Dialog resource 1234 "Setup Board".
class TSetupDialog : public TDialog {
  public:
    explicit TSetupDialog(DetailsStruct& details) : TDialog("1234"), Details(details) {}
    void SetupWindow() override;
    bool CanClose() override;

  private:
    DetailsStruct& Details;
};
