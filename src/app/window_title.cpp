/*
 * Composes the title details and sends them to the platform only when they differ from those last
 * shown. NameGameFile stores a path together with the current game's number, and RefreshTitle
 * drops the path once that number has changed.
 */
#include "app/window_title.h"

#include "app/yarvo_window.h"

#include <filesystem>

namespace {

const char* VariantTitle(int variant) {
    switch (variant) {
    case 2: return "Kinglet";
    case 3: return "Shatranj";
    case 4: return "Self-Take";
    default: return "Chess";
    }
}

const char* ComputerSides(int computerWhite, int computerBlack) {
    if (computerWhite && computerBlack) return "computer plays both sides";
    if (computerWhite) return "computer plays White";
    if (computerBlack) return "computer plays Black";
    return "computer plays neither side";
}

} // namespace

std::string TitleDetails(int variant, int computerWhite, int computerBlack, const std::string& gameFile) {
    std::string details =
        std::string(VariantTitle(variant)) + " - " + ComputerSides(computerWhite, computerBlack);
    // Only the last part of the path is shown: games/mygame.pgn adds mygame.pgn.
    if (!gameFile.empty()) details += " - " + std::filesystem::path(gameFile).filename().string();
    return details;
}

// The file names the game only while it is the same game: a new, loaded or set-up game has a new number.
void TYarvoWindow::RefreshTitle() {
    // Must come before the details are built, or the old file name would label the new game.
    if (GameFileNumber != Game.CurrentGameNumber()) GameFile.clear();
    const TSettings& settings = Game.Settings;
    const std::string details =
        TitleDetails(settings.Variant, settings.ComputerWhite, settings.ComputerBlack, GameFile);
    if (details == ShownTitle) return;
    ShownTitle = details;
    Platform.ShowTitleDetails(details);
}

void TYarvoWindow::NameGameFile(const std::string& path) {
    GameFile = path;
    GameFileNumber = Game.CurrentGameNumber();
}
