#pragma once
#include "app/command_line.h"

#include <optional>
#include <string>

// The folder the program keeps its files in: the one --folder names, the user's data folder for
// --data-folder ($XDG_DATA_HOME/yarvo, by default ~/.local/share/yarvo), otherwise the current folder
// ("." when it cannot be found). A named folder is made when missing. Nothing, with the reason in 'error',
// when it cannot be made or is no folder.
std::optional<std::string> WorkingFolder(const TCommandLine& commandLine, std::string& error);

// $XDG_DATA_HOME/yarvo when that names an absolute folder, else $HOME/.local/share/yarvo; empty when
// neither is set.
std::string UserDataFolder();
