#include "control/game_controller.h"
#include "game/pgn.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

constexpr const char* ComputerName = "Yarvo";

// The user's login name as the environment gives it; "?" when it gives none.
std::string UserName() {
    for (const char* variable : {"USER", "LOGNAME"})
        if (const char* name = std::getenv(variable); name != nullptr && *name != '\0') return name;
    return std::string(UnknownTagValue("White"));
}

std::string PlayerName(int computerPlays) {
    return computerPlays ? ComputerName : UserName();
}

// The event a game begun here is proposed under: who plays whom.
std::string PlayersEvent(const TSettings& settings) {
    return std::string(settings.ComputerWhite ? "Yarvo vs " : "Other vs ") +
           (settings.ComputerBlack ? "Yarvo" : "Other");
}

// Today in the form of the Date tag, local time.
std::string Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return std::string(UnknownTagValue("Date"));
    char date[16];
    std::snprintf(date, sizeof date, "%04d.%02d.%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return date;
}

} // namespace

void TGameController::BeginGameRecord() {
    TGameRecord& record = GameBoard->Record();
    record.BegunHere = true;
    record.Tags.Set("Date", Today());
}

TGameTags TGameController::GameTags() const {
    const TGameRecord& record = GameBoard->Record();
    TGameTags tags = record.Tags;
    if (record.BegunHere) {
        if (!tags.Has("Event")) tags.Set("Event", PlayersEvent(Settings));
        if (!tags.Has("White")) tags.Set("White", PlayerName(Settings.ComputerWhite));
        if (!tags.Has("Black")) tags.Set("Black", PlayerName(Settings.ComputerBlack));
    }
    return ExportedTags(tags, GameResult(*GameBoard));
}
