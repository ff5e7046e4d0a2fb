#include "app/file_errors.h"
#include "app/file_type.h"
#include "app/save_pgn_dialog.h"
#include "app/yarvo_window.h"
#include "control/board_factory.h"
#include "game/loaded_game.h"
#include "game/native_file.h"
#include "game/pgn.h"

#include <cstddef>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// A position file is read no further than this: every FEN the program writes is shorter.
constexpr std::size_t MaxFenFileChars = 100;

TFileRequest SaveRequest(std::vector<std::string> filters, std::string extension) {
    return {"Save Game", std::move(filters), std::move(extension), "", true};
}

TFileRequest LoadRequest(std::vector<std::string> filters) {
    return {"Load Game", std::move(filters), "*", "", false};
}

// The saved-game file of the variant: 1 chess, 2 Kinglet, 3 Shatranj, 4 Self-take.
TFileRequest SaveGameRequest(int variant) {
    switch (variant) {
    case 2: return SaveRequest({"Yarvo Kinglet Files (*.ykl)|*.ykl"}, "ykl");
    case 3: return SaveRequest({"Yarvo Shatranj Files (*.ysh)|*.ysh"}, "ysh");
    case 4: return SaveRequest({"Yarvo SelfTake Files (*.yst)|*.yst"}, "yst");
    default: return SaveRequest({"Yarvo Chess Files (*.yar)|*.yar"}, "yar");
    }
}

TFileRequest LoadGameRequest() {
    return LoadRequest({"All Yarvo Files|*.pgn;*.yar;*.ykl;*.ysh;*.yst", "PGN Files|*.pgn",
                        "Yarvo Chess|*.yar", "Yarvo Shatranj|*.ysh", "Yarvo Kinglet|*.ykl",
                        "Yarvo Selftake|*.yst"});
}

bool WriteFenFile(const std::string& path, const std::string& fen) {
    std::ofstream file(path, std::ios::trunc);
    file << fen << '\n';
    file.close();
    return !file.fail();
}

std::string ReadFenText(std::ifstream& file) {
    std::string text(MaxFenFileChars, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(file.gcount()));
    return text;
}

// The rules and the searcher need a king of each side and a side to move that cannot take a king, so a
// position file that gives anything else is as unreadable as one that holds no FEN at all.
bool ReadPlayablePosition(std::ifstream& file, int variant, TPosition& position) {
    if (TChessBoard::TranslateFenToBoard(ReadFenText(file), position) < 1) return false;
    return IsPlayablePosition(*NewBoard(variant), position);
}

// Replaces the game by the one in the file. A file the program cannot load leaves the game as it was. The
// loaded game takes a new number, as after New Game, so its moves are auto-saved beside the replaced game.
void ReadGameFile(TYarvoWindow& window, const std::string& path) {
    const int type = GetExtension(path);
    if (type == UnknownFileType) {
        ShowFileError(window.Platform, "Invalid File Name");
        return;
    }
    const int variant = type % PGNFileType;
    std::unique_ptr<TChessBoard> board = NewBoard(variant);
    const bool loaded = type > PGNFileType ? LoadPGN(*board, path) : LoadGame(*board, path);
    if (!loaded) {
        ShowFileError(window.Platform, "Error Reading Game");
        return;
    }
    window.Game.GameNumber += 1;
    window.Game.SetupMode = 0;
    window.Game.Settings.Variant = variant;
    // Makes the searcher of the variant; the loaded game then takes the place of the fresh board.
    window.Game.CreateSearcherAndBoard();
    window.Game.GameBoard = std::move(board);
    window.Game.EnteredMove.From = 0;
    window.NameGameFile(path);
}

// A loaded game or position is new to the computer, which plays neither side of it until told to.
void ShowLoadedGame(TYarvoWindow& window) {
    window.Game.LastPath.moves[0].From = 0;
    window.Game.UpdateAllGraphics(0);
    window.Game.Settings.ComputerWhite = 0;
    window.Game.Settings.ComputerBlack = 0;
}

} // namespace

void TYarvoWindow::CmSaveGame() {
    std::string path;
    if (!Platform.ChooseFile(SaveGameRequest(Game.Settings.Variant), path)) return;
    if (!SaveGame(*Game.GameBoard, path)) return ShowWriteError(Platform);
    NameGameFile(path);
    Game.EnteredMove.From = 0;
    Game.UpdateAllGraphics(0);
}

void TYarvoWindow::CmSaveGameAsPGN() {
    if (Game.GameBoard->TotalMovesMade() < 1) {
        if (Platform.MessageBox("No moves have been made in the current game.  Would you like to save the "
                                "position in FEN format?",
                                "Save as PGN", TMessageButtons::YesNo, TMessageIcon::Question) == IdYes)
            CmSavePosition();
        return;
    }
    TSavePGNTransferBuffer buffer;
    buffer.Event = std::string(Game.Settings.ComputerWhite ? "Yarvo vs " : "Other vs ") +
                   (Game.Settings.ComputerBlack ? "Yarvo" : "Other");
    TSavePGNDialog dialog(buffer);
    if (Platform.ExecuteDialog(dialog) != IdOk) return;
    std::string path;
    if (!Platform.ChooseFile(SaveRequest({"PGN Files (*.pgn)|*.pgn"}, "pgn"), path)) return;
    if (!SavePGN(*Game.GameBoard, path, buffer.Append, buffer.Event)) return ShowWriteError(Platform);
    NameGameFile(path);
    Game.EnteredMove.From = 0;
    Game.UpdateAllGraphics(0);
}

void TYarvoWindow::CmSavePosition() {
    const std::string fen = Game.GameBoard->GetFEN(0, 0);
    std::string path;
    if (!Platform.ChooseFile(SaveRequest({"FEN Files (*.fen)|*.fen"}, "fen"), path)) return;
    if (!WriteFenFile(path, fen)) return ShowWriteError(Platform);
    Game.EnteredMove.From = 0;
    Game.UpdateAllGraphics(0);
}

// The per-game state is reset even when the user cancels.
void TYarvoWindow::CmLoadGame() {
    Game.StopSearchWithoutMove();
    std::string path;
    if (Platform.ChooseFile(LoadGameRequest(), path)) {
        ReadGameFile(*this, path);
        ShowLoadedGame(*this);
    }
    Game.ResetVariables();
}

// The position keeps the current variant, whatever variant it came from. Like a loaded game it starts a
// new game number, so its moves are auto-saved beside the replaced game.
void TYarvoWindow::CmLoadPosition() {
    const int variant = Game.Settings.Variant;
    Game.StopSearchWithoutMove();
    std::string path;
    if (!Platform.ChooseFile(LoadRequest({"FEN Files|*.fen"}), path)) return;
    std::ifstream file(path);
    if (!file) return ShowFileError(Platform, "Error Opening File");
    TPosition position{};
    if (!ReadPlayablePosition(file, variant, position)) return ShowFileError(Platform, "Error Reading FEN");
    Game.GameNumber += 1;
    Game.SetupPosition = position;
    Game.Settings.Variant = variant;
    Game.SetupMode = 1;
    Game.CreateSearcherAndBoard();
    Game.SetupMode = 0;
    Game.EnteredMove.From = 0;
    ShowLoadedGame(*this);
    Game.ResetVariables();
}
