#include "control/book_file.h"

std::string FormatBookLine(const std::string& key, int whiteWins, int blackWins, int draws) {
    return key + " W " + std::to_string(whiteWins) + " B " + std::to_string(blackWins) + " D " +
           std::to_string(draws) + "\n";
}
