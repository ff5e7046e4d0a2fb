/*
 * Stands between the windowing system and TYarvoWindow: input goes down to the window, and the
 * picture and panel state come back up. Handlers that can change the variant, the computer's sides
 * or the game file end with RefreshTitle, which sends nothing to the platform while the text is
 * unchanged. The window's game is given a plain pointer to the drawing owned here, so the two are
 * joined in the constructor and parted in the destructor.
 */
#include "app/window_drawing_events.h"

#include "app/game_header.h"
#include "app/score_graph_view.h"

TYarvoWindowEvents::TYarvoWindowEvents(TPlatform& platform, TSession& session,
                                       const TDrawingFactory& makeDrawing)
    : YarvoWindow(std::make_unique<TYarvoWindow>(platform, session)) {
    // Stays null when the platform does not also implement TContextMenus.
    YarvoWindow->ContextMenus = dynamic_cast<TContextMenus*>(&platform);
    // Without a factory Drawing stays null, and Picture then returns an empty view.
    if (makeDrawing) Drawing = makeDrawing(YarvoWindow->Game);
    YarvoWindow->Game.SetView(Drawing.get());
}

TYarvoWindowEvents::~TYarvoWindowEvents() {
    // Members are destroyed in reverse order, so the drawing goes before the window; without this
    // call the game would be left with a dangling view.
    YarvoWindow->Game.SetView(nullptr);
}

void TYarvoWindowEvents::SetupWindow() {
    YarvoWindow->SetupWindow();
    YarvoWindow->RefreshTitle();
}

void TYarvoWindowEvents::EvLButtonDown(int x, int y) {
    YarvoWindow->EvLButtonDown(x, y);
    YarvoWindow->RefreshTitle();
}

void TYarvoWindowEvents::EvRButtonDown(int x, int y) {
    YarvoWindow->EvRButtonDown(x, y);
    YarvoWindow->RefreshTitle();
}

void TYarvoWindowEvents::EvKeyDown(unsigned int key) {
    YarvoWindow->EvKeyDown(key);
    YarvoWindow->RefreshTitle();
}

void TYarvoWindowEvents::EvCommand(int id) {
    YarvoWindow->EvCommand(static_cast<unsigned int>(id));
    YarvoWindow->RefreshTitle();
}

bool TYarvoWindowEvents::CommandEnabled(int id) {
    return YarvoWindow->CommandState(static_cast<unsigned int>(id)).Enabled;
}

bool TYarvoWindowEvents::CommandChecked(int id) {
    return YarvoWindow->CommandState(static_cast<unsigned int>(id)).Checked;
}

// Asked while a search runs, this stops the search and says no; the computer's move closes the window
// once the search has unwound.
bool TYarvoWindowEvents::CanClose() {
    return YarvoWindow->CanClose();
}

TPictureView TYarvoWindowEvents::Picture() {
    return Drawing ? Drawing->Picture() : TPictureView{};
}

TPanelView TYarvoWindowEvents::PanelView() {
    const TGameController& game = YarvoWindow->Game;
    const TChessBoard& board = game.Board();
    TPanelView view;
    view.Header = GameHeaderOf(game);
    view.Moves = MoveTexts.Texts(board, game.Settings.Variant);
    view.MovesVersion = MoveTexts.Version();
    view.CurrentHalfMove = board.LastMoveMade();
    view.BlackBegan = board.GetInitialPosition()[SideToMove] != 0;
    view.WhiteClock = board.GetWhiteClock();
    view.BlackClock = board.GetBlackClock();
    view.SideToMove = board.GetMover();
    view.Inverted = game.Settings.Display.InvertBoard != 0;
    view.SetupMode = game.InSetup();
    view.SetupPiece = YarvoWindow->SetupPiece;
    view.PieceSet = game.Settings.Display.Pieces;
    // Colour number 3, for instance, gives a shift of 48.
    view.WhiteShift = 16 * game.Settings.Display.WhiteColour;
    view.BlackShift = 16 * game.Settings.Display.BlackColour;
    view.Graph = ScoreGraphOf(game);
    return view;
}

void TYarvoWindowEvents::EvGoToMove(int halfMove) {
    YarvoWindow->GoToMove(halfMove);
    YarvoWindow->RefreshTitle();
}

void TYarvoWindowEvents::EvPickSetupPiece(int piece) {
    // The title does not depend on the palette piece, so it is not refreshed.
    YarvoWindow->SetupPiece = piece;
}
