#include "control/board_factory.h"
#include "control/trace.h"
#include "protocol/engine_edit.h"
#include "protocol/xboard_session.h"

// "edit": the host sends a position a piece at a time and ends it with ".". The new board has no moves and
// plays the searcher's variant, which is kept (the options file's until "new" makes it chess). A position
// the rules cannot play is refused and the board stays as it was.
void TXBoardSession::EditPosition() {
    // The host announces a position with Black to move by playing a2a3 first.
    if (PreviousCommand == "a2a3") SetSideToMove(1);
    TEditPosition edit;
    edit.Position = Game.Board().GetPosition();
    const int side = HostSideToMove();
    for (;;) {
        const std::optional<std::string> token = XBoardInput.ReadToken(EditTokenLength);
        if (!token || *token == ".") break;
        ApplyEditToken(edit, *token, side);
    }
    Game.SetComputerSides(0, 0);
    SetEditStateCells(edit.Position, side);
    if (!IsPlayableEditPosition(edit.Position)) {
        Trace(Session.Logs, "Edited position refused");
        WriteXBoard("tellusererror Illegal position\n");
        return;
    }
    Game.InstallBoard(NewBoard(Game.Settings.Variant, edit.Position));
    AnnouncedSide = -1;
}
