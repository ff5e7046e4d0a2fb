#include "app/entry.h"

#include "app/command_line.h"
#include "app/program_version.h"
#include "app/working_folder.h"
#include "control/game_controller.h"
#include "engine/random_source.h"
#include "protocol/engine_process.h"
#include "protocol/headless_platform.h"
#include "protocol/xboard_session.h"

#include <cstdio>
#include <ctime>
#include <iostream>

namespace {

int RunEngineMode(TSession& session) {
    PrepareEngineProcess();
    THeadlessPlatform platform(session.Logs);
    TGameController game(platform, session, TPlayRules::Engine());
    TXBoardSession xboard(game);
    game.Start();
    platform.Run();
    return 0;
}

} // namespace

std::optional<TSession> SessionFromCommandLine(int argc, char** argv, std::string& error) {
    const TCommandLine commandLine = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    const std::optional<std::string> folder = WorkingFolder(commandLine, error);
    if (!folder) return std::nullopt;
    TSession session(*folder);
    session.WinBoard = commandLine.WinBoard;
    session.CommandLinePGN = commandLine.PGNFile;
    return session;
}

int OwlMain(int argc, char** argv, const TWindowRunner& runWindow) {
    if (ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc)).ShowVersion) {
        std::puts(VersionLine().c_str());
        return 0;
    }
    std::string error;
    std::optional<TSession> session = SessionFromCommandLine(argc, argv, error);
    if (!session) {
        std::cerr << "yarvo: " << error << '\n';
        return 2;
    }
    SeedRandom(static_cast<unsigned int>(std::time(nullptr)));
    if (session->WinBoard) return RunEngineMode(*session);
    if (runWindow) return runWindow(argc, argv, *session);
    std::puts(
        "Yarvo Chess: the graphical window is not part of this build yet; run with -w for engine mode.");
    return 0;
}
