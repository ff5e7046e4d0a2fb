#include "app/setup_dialogs.h"
#include "app/yarvo_window.h"
#include "game/fen_export.h"

#include <array>

namespace {

// A king or rook on its home square, the cell of the position that says whether it has moved, and the
// question of the details dialog about it.
struct THomePiece {
    int MovedCell;
    int Square;
    int Code;
    std::int32_t DetailsStruct::*Moved;
};

constexpr std::array<THomePiece, 6> HomePieces{{
    {WhiteQueenRookMoved, 11, WRook, &DetailsStruct::WhiteQueenRookMoved},
    {WhiteKingMoved, 51, WKing, &DetailsStruct::WhiteKingMoved},
    {WhiteKingRookMoved, 81, WRook, &DetailsStruct::WhiteKingRookMoved},
    {BlackQueenRookMoved, 18, BRook, &DetailsStruct::BlackQueenRookMoved},
    {BlackKingMoved, 58, BKing, &DetailsStruct::BlackKingMoved},
    {BlackKingRookMoved, 88, BRook, &DetailsStruct::BlackKingRookMoved},
}};

bool Displaced(const TPosition& position, const THomePiece& piece) {
    return position[piece.Square] != piece.Code;
}

// The details dialog starts from what the board shows: a piece away from home has moved.
DetailsStruct DetailsOf(const TPosition& position, int variant) {
    DetailsStruct details;
    details.Variant = variant;
    details.WhiteToMove = position[SideToMove] == 0 ? 1 : 0;
    for (const THomePiece& piece : HomePieces) details.*piece.Moved = Displaced(position, piece) ? 1 : 0;
    return details;
}

// The user may declare a piece at home moved, but never a displaced one unmoved: castling needs the
// king and the rook on their squares.
void WriteDetails(const DetailsStruct& details, TPosition& position) {
    for (const THomePiece& piece : HomePieces)
        position[piece.MovedCell] = details.*piece.Moved || Displaced(position, piece) ? 1 : 0;
    position[EnPassantFile] = details.EnPassantFile;
    position[ReversibleCount] = details.HalfMoves;
    position[SideToMove] = details.WhiteToMove ? 0 : 1;
}

// A new game from SetupPosition under the current variant, the user playing both sides, the clocks
// timed from now. It takes a new number, so its moves are auto-saved beside the replaced game.
void StartGameFromSetupPosition(TYarvoWindow& window) {
    window.Game.TakeNextGameNumber();
    window.Game.StartFromPosition(window.Game.SetupBoard());
    window.Game.Settings.ComputerWhite = 0;
    window.Game.Settings.ComputerBlack = 0;
    window.Game.ResetClocksToPrevious();
    window.Game.ResetVariables();
}

void SetUpFromFen(TYarvoWindow& window, const std::string& fen) {
    TPosition position = window.Game.SetupBoard();
    const int read = TChessBoard::TranslateFenToBoard(fen, position);
    window.Game.SetSetupBoard(position);
    if (read <= 0) {
        window.Platform.MessageBox("Error reading position", "Invalid Position", TMessageButtons::Ok,
                                   TMessageIcon::Warning);
        return;
    }
    if (!window.VerifySetupPosition(window.Game.Settings.Variant)) return;
    window.Game.StopSearchWithoutMove();
    // A square selected in the old game means nothing in the new one.
    window.Game.ClearSelection();
    StartGameFromSetupPosition(window);
    window.Game.UpdateAllGraphics(0);
}

// The board shows SetupPosition from White's side until the user leaves setup mode.
void EnterSetupMode(TYarvoWindow& window) {
    window.Game.Settings.Display.InvertBoard = 0;
    if (window.Platform.MessageBox("Use right mouse button to edit squares", "Setup Board",
                                   TMessageButtons::OkCancel, TMessageIcon::Information) != IdOk)
        return;
    window.Game.StopSearchWithoutMove();
    window.Game.BeginSetup();
    window.Game.UpdateAllGraphics(0);
}

// A cancelled dialog or a refused position leaves the user in setup mode to go on editing.
void ExitSetup(TYarvoWindow& window) {
    DetailsStruct details = DetailsOf(window.Game.SetupBoard(), window.Game.Settings.Variant);
    window.Game.Settings.ComputerWhite = 0;
    window.Game.Settings.ComputerBlack = 0;
    TSetupDialog dialog(details);
    if (window.Platform.ExecuteDialog(dialog) != IdOk) return;
    TPosition position = window.Game.SetupBoard();
    WriteDetails(details, position);
    window.Game.SetSetupBoard(position);
    if (!window.VerifySetupPosition(details.Variant)) return;
    window.Game.Settings.Variant = details.Variant;
    StartGameFromSetupPosition(window);
}

// The piece code a "White ..." or "Black ..." item of the setup menu places.
int PieceOfCommand(unsigned int id) {
    if (id == CmIdBlackPawn) return BPawn;
    if (id >= CmIdWhitePawn && id <= CmIdWhiteKing) return WPawn + static_cast<int>(id - CmIdWhitePawn);
    return BKnight + static_cast<int>(id - CmIdBlackKnight);
}

} // namespace

void TYarvoWindow::CmSetupBoard() {
    TSetupMethodTransferBuffer method;
    method.Method = 0;
    method.Fen = ExportFEN(Game.Board());
    TSetupMethodDialog dialog(method);
    if (Platform.ExecuteDialog(dialog) != IdOk) return;
    Game.ClearFlags();
    Game.ForgetShownMove();
    if (method.Method == 1)
        SetUpFromFen(*this, method.Fen);
    else
        EnterSetupMode(*this);
}

// The setup menu's commands act on SetupPosition only, and only in setup mode; a square outside the
// board (no right click yet) takes no piece.
void TYarvoWindow::CmAddPiece(unsigned int id) {
    if (!Game.InSetup()) return;
    const bool onBoard = SetupFile >= 1 && SetupFile <= 8 && SetupRank >= 1 && SetupRank <= 8;
    switch (id) {
    case CmIdClearBoard:
        for (int cell = 11; cell <= 88; ++cell) Game.PutOnSetupBoard(cell, Empty);
        break;
    case CmIdExitSetup: ExitSetup(*this); break;
    case CmIdAbortSetup: Game.AbortSetup(); break;
    default:
        if (onBoard)
            Game.PutOnSetupBoard(SquareOf(SetupFile, SetupRank),
                                 id == CmIdClearSquare ? Empty : PieceOfCommand(id));
    }
    Game.UpdateAllGraphics(0);
}
