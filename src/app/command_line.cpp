#include "app/command_line.h"

#include "control/utilities.h"

TCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    TCommandLine result;
    for (const std::string& argument : arguments) {
        std::string lowered = argument;
        dncase(lowered);
        if (lowered == "-winboard" || lowered == "-w") result.WinBoard = 1;
        if (lowered == "--version") result.ShowVersion = true;
        if (lowered.find(".pgn") != std::string::npos) result.PGNFile = argument;
    }
    return result;
}
