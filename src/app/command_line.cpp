/*
 * Reads the arguments from left to right in one pass and gathers what they ask for in a
 * TCommandLine. Switches are compared on a lowered copy, while the folder and the PGN name are
 * taken from the argument as typed.
 */
#include "app/command_line.h"

#include "control/utilities.h"

namespace {
constexpr std::string_view FolderSwitch = "--folder";
}

TCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    TCommandLine result;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        std::string lowered = argument;
        dncase(lowered);
        if (lowered == FolderSwitch) {
            // The increment steps over the folder, so the next round does not test it as a switch
            // or a PGN name.
            if (i + 1 < arguments.size())
                result.Folder = arguments[++i];
            else
                result.Error = "--folder needs the folder to work in";
            continue;
        }
        if (lowered.starts_with(std::string(FolderSwitch) + "=")) {
            // The switch has 8 characters and the equals sign one more, so "--folder=/tmp" is cut
            // at 9 and gives "/tmp".
            result.Folder = argument.substr(FolderSwitch.size() + 1);
            continue;
        }
        if (lowered == "--data-folder") result.DataFolder = true;
        if (lowered == "-winboard" || lowered == "-w") result.WinBoard = 1;
        if (lowered == "--version") result.ShowVersion = true;
        if (lowered == "-uci" || lowered == "--uci") result.Uci = 1;
        if (lowered.find(".pgn") != std::string::npos) result.PGNFile = argument;
    }
    if (result.Error.empty() && result.DataFolder && !result.Folder.empty())
        result.Error = "--folder and --data-folder name two working folders";
    return result;
}
