#include "control/game_controller.h"

#include "control/auto_save_names.h"
#include "control/logs.h"
#include "control/platform_search_host.h"
#include "engine/globals.h"
#include "game/pgn.h"
#include "game/safe_files.h"

#include <filesystem>
#include <system_error>

namespace {

// The searcher reads time through a plain function; it asks the platform of the live controller.
TPlatform* TickPlatform = nullptr;
long PlatformTickCount() {
    return TickPlatform->TickCount();
}

} // namespace

TGameController::TGameController(TPlatform& platform, TSession& session, TPlayRules rules)
    : Platform(platform), Session(session), Rules(rules) {
    TickPlatform = &Platform;
    SetTickSource(PlatformTickCount);
    UseSearchHost(std::make_unique<TPlatformSearchHost>(Platform));
    Platform.SetTimerClient(this);

    Searching = 0;
    EnteredMove.From = 0;
    SetDefaultOptions();
    if (Rules.ReadsOptionsFile) ReadOptions();
    GameNumber = FirstUnusedAutoSaveNumber(Session.WorkingDirectory);
    ClaimAutoSaveName();
    OpenPrintInfoLogs(Session);
    OpenPVLogs(Session);
    OpenVerboseLogs(Session);
    ComputerMovePending = 0;
    SetupMode = 0;
    AbortRequested = 0;
    StopRequested = 0;
    LastPath.moves[0].From = 0;
    BlackFlagged = 0;
    WhiteFlagged = 0;
    CreateSearcherAndBoard();
}

TGameController::~TGameController() {
    ReleaseUnusedAutoSaveName();
    Platform.SetTimerClient(nullptr);
    if (TickPlatform == &Platform) {
        SetTickSource(nullptr);
        TickPlatform = nullptr;
    }
}

void TGameController::UseSearchHost(std::unique_ptr<TSearchHost> host) {
    Host = std::move(host);
    if (Searcher) Searcher->SetHost(Host.get());
}

TSearchMode TGameController::SearchMode() const {
    return {Pondering, Settings.Display.ShowAnalysis, Session.Logs};
}

void TGameController::TellSearcherMode() {
    if (!Searcher) return;
    Searcher->SetMode(SearchMode());
    Searcher->SetHost(Host.get());
}

void TGameController::SetPondering(int on) {
    Pondering = on;
    TellSearcherMode();
}

void TGameController::Start() {
    DrawPieces();
    DrawClocks();
    // An engine host's session starts the timer it reads the host by.
    Platform.StartTimer(1, 500);
    if (Session.CommandLinePGN.size() > 4) LoadCommandLineGame(Session.CommandLinePGN);
    ResetVariables();
    LongJobRunning = 0;
    CacheOpenings();
}

// A missing file leaves the start position. One that is there but is no regular file (a FIFO that would
// keep the start waiting, a device that never ends) is refused as Load Game refuses it.
void TGameController::LoadCommandLineGame(const std::string& path) {
    std::error_code error;
    if (!IsRegularFile(path) && std::filesystem::exists(path, error))
        Platform.MessageBox("Error Reading Game", "Error", TMessageButtons::Ok, TMessageIcon::Error);
    LoadPGN(*GameBoard, path);
    UpdateAllGraphics(0);
}

bool TGameController::CanClose() {
    if (Searching || Pondering || LongJobRunning) {
        Searcher->ExitWithoutMove();
        StopRequested = 1;
        return false;
    }
    if (!OfferToSaveGame("Quit Yarvo")) return false;
    Platform.KillTimer(1);
    return true;
}

bool TGameController::OfferToSaveGame(const std::string& caption) {
    if (GameBoard->IsGameSaved()) return true;
    const int answer =
        Platform.MessageBox("Save Game?", caption, TMessageButtons::YesNoCancel, TMessageIcon::Question);
    if (answer == IdCancel) return false;
    if (answer == IdYes) {
        if (Events) Events->SaveGameAsked();
        // A cancelled chooser or a failed save keeps the game. In engine mode nobody chooses a file, and
        // the host's quit must end the program.
        return GameBoard->IsGameSaved() || Rules.ClosesUnsaved;
    }
    return true;
}

void TGameController::CloseWindow() {
    // Once closed, further calls do nothing, so the platform is asked to close only once.
    if (Closed || !CanClose()) return;
    Closed = true;
    Platform.CloseWindow();
}
