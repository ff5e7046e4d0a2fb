#include "control/game_controller.h"
#include "control/polyglot_builder.h"

// A new book is probed afresh, even in a game that had left the book it replaces.
std::string TGameController::SetPolyglotBook(const std::string& path) {
    if (path.empty()) {
        PolyglotBook.Close();
    } else if (const std::string reason = PolyglotBook.Open(path); !reason.empty()) {
        return PolyglotRefusal(path, reason);
    }
    ResetVariables();
    return {};
}

std::string TGameController::CmCreatePolyglotBook() {
    TBookBuildHost host{
        Platform,    StopRequested, AbortRequested, LongJobRunning, {}, {}, {}, {}, [this] { CloseWindow(); },
        Session.Logs};
    if (View) {
        host.ShowGamesCount = [this](int games) { View->ShowGamesCount(games); };
        host.RestorePanel = [this] { View->RestoreAnalysisPanel(); };
    }
    return ::CmCreatePolyglotBook(host);
}
