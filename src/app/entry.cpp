#include "app/entry.h"

#include "app/command_line.h"
#include "app/headless_platform.h"
#include "control/engine_process.h"
#include "control/game_controller.h"
#include "control/session.h"
#include "control/xboard_session.h"
#include "engine/globals.h"
#include "engine/random_source.h"

#include <cstdio>
#include <ctime>
#include <filesystem>

namespace {

std::string CurrentDirectory() {
    std::error_code error;
    std::string directory = std::filesystem::current_path(error).string();
    if (error || directory.empty()) return ".";
    if (directory.size() > 1 && directory.back() == '/') directory.pop_back();
    return directory;
}

int RunEngineMode() {
    PrepareEngineProcess();
    THeadlessPlatform platform;
    TGameController game(platform);
    TXBoardSession session(game);
    game.Start();
    platform.Run();
    return 0;
}

} // namespace

void SetProcessGlobals(int argc, char** argv, long now) {
    oldtime = now;
    globalNodes = 0;
    workingDirectory = CurrentDirectory();
    const TCommandLine commandLine = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    WinBoard = commandLine.WinBoard;
    CommandLinePGN = commandLine.PGNFile;
    OPTIONS = WorkingPath(OptionsFileName);
    OPENINGS = WorkingPath(OpeningsFileName);
}

int OwlMain(int argc, char** argv, const TWindowRunner& runWindow) {
    SetProcessGlobals(argc, argv, GetTickCount());
    SeedRandom(static_cast<unsigned int>(std::time(nullptr)));
    if (WinBoard) return RunEngineMode();
    if (runWindow) return runWindow(argc, argv);
    std::puts(
        "Yarvo Chess: the graphical window is not part of this build yet; run with -w for engine mode.");
    return 0;
}
