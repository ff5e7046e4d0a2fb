/*
 * Words a failed write for the user, and wraps text as a host command.
 */
#include "control/write_failure.h"

std::string WriteFailureText(const TWriteFailure& failure) {
    return failure.What + " could not be written to " + failure.Path + ": " + failure.Reason + ".";
}

std::string TellUserErrorLine(int protocolVersion, const std::string& text) {
    std::string line = (protocolVersion >= 2 ? "tellusererror " : "telluser ") + text;
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    // Added after the loop, so the only line feed ends the command.
    return line + "\n";
}
