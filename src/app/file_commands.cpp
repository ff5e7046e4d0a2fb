#include "app/file_errors.h"
#include "app/file_type.h"
#include "app/game_list.h"
#include "app/loaded_games.h"
#include "app/save_pgn_dialog.h"
#include "app/yarvo_window.h"
#include "control/board_factory.h"
#include "game/fen_export.h"
#include "game/native_file.h"
#include "game/pgn.h"
#include "game/safe_files.h"

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// A position file is read no further than this: every FEN the program writes is shorter.
constexpr std::size_t MaxFenFileChars = 100;

TFileRequest SaveRequest(std::vector<std::string> filters, std::string extension) {
    return WriteFileRequest("Save Game", std::move(filters), std::move(extension));
}

TFileRequest LoadRequest(std::vector<std::string> filters) {
    return ReadFileRequest("Load Game", std::move(filters), "*");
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

std::string ReadFenText(std::ifstream& file) {
    std::string text(MaxFenFileChars, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(file.gcount()));
    return text;
}

bool SameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    return !a.empty() && !b.empty() && std::filesystem::equivalent(a, b, error);
}

// Saving a game over the file it came from writes it without the side lines the file held, which the game
// did not keep: the user hears of it once.
void TellOfDroppedSideLines(TYarvoWindow& window, const std::string& path, int append) {
    const TGameRecord& record = window.Game.Board().Record();
    if (append || !record.SideLinesDropped || record.SideLinesToldAbout || !SameFile(path, record.SourceFile))
        return;
    window.Game.MarkSideLinesToldAbout();
    window.Platform.MessageBox("This game's side lines (variations) were not kept when it was loaded, so the "
                               "file it came from is written without them.",
                               "Save as PGN", TMessageButtons::Ok, TMessageIcon::Information);
}

// Replaces the game by the one in the file. A file the program cannot load leaves the game as it was.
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
    board->Record().SourceFile = path;
    InstallLoadedGame(window, std::move(board), variant);
    window.NameGameFile(path);
}

// A game chosen from the list of a collection, in the variant its own Variant tag names.
void ReadListedGame(TYarvoWindow& window, const std::string& path, const TPGNGameEntry& game) {
    const int variant = VariantOfTagValue(game.Variant);
    std::unique_ptr<TChessBoard> board = NewBoard(variant);
    if (!LoadPGNAt(*board, path, game.Offset)) {
        ShowFileError(window.Platform, "Error Reading Game");
        return;
    }
    board->Record().SourceFile = path;
    InstallLoadedGame(window, std::move(board), variant);
    window.NameGameFile(path);
}

// A PGN file with several games offers them in a list; any other file loads as it is. Cancelling the
// reading of the list or the list itself changes nothing.
void LoadChosenFile(TYarvoWindow& window, const std::string& path) {
    if (IsPGNFileName(path)) {
        std::vector<TPGNGameEntry> games;
        if (!ListPGNGames(window.Platform, path, games)) return;
        if (games.size() > 1) {
            const int chosen = window.Platform.ChooseGame("Load Game", games);
            if (chosen < 0 || static_cast<std::size_t>(chosen) >= games.size()) return;
            ReadListedGame(window, path, games[static_cast<std::size_t>(chosen)]);
            ShowLoadedGame(window);
            return;
        }
    }
    ReadGameFile(window, path);
    ShowLoadedGame(window);
}

} // namespace

void TYarvoWindow::CmSaveGame() {
    std::string path;
    if (!Platform.ChooseFile(SaveGameRequest(Game.Settings.Variant), path)) return;
    if (!Game.SaveGameFile(path)) return ShowWriteError(Platform);
    NameGameFile(path);
    Game.ClearSelection();
    Game.UpdateAllGraphics(0);
}

void TYarvoWindow::CmSaveGameAsPGN() {
    if (Game.Board().TotalMovesMade() < 1) {
        if (Platform.MessageBox("No moves have been made in the current game.  Would you like to save the "
                                "position in FEN format?",
                                "Save as PGN", TMessageButtons::YesNo, TMessageIcon::Question) == IdYes)
            CmSavePosition();
        return;
    }
    TGameTags tags = Game.GameTags();
    TSavePGNTransferBuffer buffer;
    buffer.Event = tags.Get("Event");
    TSavePGNDialog dialog(buffer);
    if (Platform.ExecuteDialog(dialog) != IdOk) return;
    std::string path;
    if (!Platform.ChooseFile(SaveRequest({"PGN Files (*.pgn)|*.pgn"}, "pgn"), path)) return;
    TellOfDroppedSideLines(*this, path, buffer.Append);
    tags.Set("Event", buffer.Event);
    if (!Game.SaveGamePgn(path, buffer.Append, tags)) return ShowWriteError(Platform);
    // The game keeps the event it was saved under.
    Game.SetGameTag("Event", buffer.Event);
    NameGameFile(path);
    Game.ClearSelection();
    Game.UpdateAllGraphics(0);
}

void TYarvoWindow::CmSavePosition() {
    const std::string fen = ExportFEN(Game.Board());
    std::string path;
    if (!Platform.ChooseFile(SaveRequest({"FEN Files (*.fen)|*.fen"}, "fen"), path)) return;
    if (!ReplaceFileText(path, fen + '\n')) return ShowWriteError(Platform);
    Game.ClearSelection();
    Game.UpdateAllGraphics(0);
}

// The per-game state is reset even when the user cancels.
void TYarvoWindow::CmLoadGame() {
    Game.StopSearchWithoutMove();
    std::string path;
    if (Platform.ChooseFile(LoadGameRequest(), path)) LoadChosenFile(*this, path);
    Game.ResetVariables();
}

// The position keeps the current variant, whatever variant it came from.
void TYarvoWindow::CmLoadPosition() {
    const int variant = Game.Settings.Variant;
    Game.StopSearchWithoutMove();
    std::string path;
    if (!Platform.ChooseFile(LoadRequest({"FEN Files|*.fen"}), path)) return;
    // A FIFO would keep the window waiting for a writer.
    if (!IsRegularFile(path)) return ShowFileError(Platform, "Error Opening File");
    std::ifstream file(path);
    if (!file) return ShowFileError(Platform, "Error Opening File");
    TPosition position{};
    if (!ReadPlayableFen(ReadFenText(file), variant, position))
        return ShowFileError(Platform, "Error Reading FEN");
    InstallPosition(*this, position);
    ShowLoadedGame(*this);
    Game.ResetVariables();
}
