#include "app/file_type.h"
#include "app/loaded_games.h"
#include "app/yarvo_window.h"
#include "control/board_factory.h"
#include "game/fen_export.h"
#include "game/pgn.h"

#include <memory>
#include <string>

namespace {

constexpr const char* PasteCaption = "Paste";
constexpr const char* NothingToPaste = "The clipboard holds no position (FEN) or game (PGN) to paste.";

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A line such as [Event "..."]: what marks a text as PGN even when its game has no moves.
bool HasTagLine(const std::string& text) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = Trimmed(text.substr(start, end - start));
        if (line.starts_with('[') && line.ends_with(']') && line.find('"') != std::string::npos) return true;
        start = end + 1;
    }
    return false;
}

// The text's game on a board of the variant its Variant tags name: a PGN game with tags, or bare move
// text of at least one legal move. Null for anything else.
std::unique_ptr<TChessBoard> PastedGame(const std::string& text, int& variant) {
    variant = PGNTextType(text) % PGNFileType;
    std::unique_ptr<TChessBoard> board = NewBoard(variant);
    if (!LoadPGNText(*board, text)) return nullptr;
    if (board->TotalMovesMade() == 0 && !HasTagLine(text)) return nullptr;
    return board;
}

} // namespace

void TYarvoWindow::CmCopyPosition() {
    Platform.SetClipboardText(ExportFEN(Game.Board()));
}

// The PGN the program saves.
void TYarvoWindow::CmCopyGame() {
    Platform.SetClipboardText(Game.GamePgnText());
}

// A FEN sets up the position as Load Position does, in the current variant; a PGN game replaces the game
// as Load Game does. Text that is neither changes nothing, not even a running search.
void TYarvoWindow::CmPaste() {
    const std::string text = Trimmed(Platform.ClipboardText());
    TPosition position{};
    if (text.find('\n') == std::string::npos && !text.starts_with('[') &&
        ReadPlayableFen(text, Game.Settings.Variant, position)) {
        Game.StopSearchWithoutMove();
        InstallPosition(*this, position);
    } else {
        int variant = 1;
        std::unique_ptr<TChessBoard> board = PastedGame(text, variant);
        if (!board) {
            Platform.MessageBox(NothingToPaste, PasteCaption, TMessageButtons::Ok, TMessageIcon::Warning);
            return;
        }
        Game.StopSearchWithoutMove();
        InstallLoadedGame(*this, std::move(board), variant);
    }
    ShowLoadedGame(*this);
    Game.ResetVariables();
}
