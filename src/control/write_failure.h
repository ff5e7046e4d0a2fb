#pragma once
// A file the program keeps for itself while play goes on (the auto-saved game, the opening book) that could
// not be written, and how the user is told of it.
#include <string>

struct TWriteFailure {
    std::string What;   // what the file holds, as a sentence begins: "The auto-saved game"
    std::string Path;   // the file
    std::string Reason; // the system's reason, such as "No space left on device"
};

// The failure as the user reads it, on one line.
std::string WriteFailureText(const TWriteFailure& failure);

// The engine-mode line that has the host show the text to its user as an error: "telluser" for the first
// protocol, "tellusererror" for a host that announced protocol 2 or later. The text stays one line, so
// nothing in a file name reaches the host as a command of its own.
std::string TellUserErrorLine(int protocolVersion, const std::string& text);
