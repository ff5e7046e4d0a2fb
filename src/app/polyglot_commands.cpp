#include "app/yarvo_window.h"

namespace {

// The preference naming the Polyglot book; absent while the own book is used.
constexpr const char* PolyglotBookKey = "Book/PolyglotFile";
constexpr const char* ChooseCaption = "Polyglot Book";

void ShowRefusal(TPlatform& platform, const std::string& refusal) {
    platform.MessageBox(refusal + "\nThe computer plays from its own book.", ChooseCaption,
                        TMessageButtons::Ok, TMessageIcon::Warning);
}

// Plays from the book and keeps it in the preferences; a refused book is named and not kept.
void UseAndRemember(TGameController& game, TPlatform& platform, const std::string& path) {
    if (const std::string refusal = game.SetPolyglotBook(path); !refusal.empty()) {
        ShowRefusal(platform, refusal);
        return;
    }
    platform.Preferences().WriteText(PolyglotBookKey, path);
}

} // namespace

// A book that cannot be used at start (moved, damaged) is named, and stays in the preferences, so that it
// is used again once it is back.
void TYarvoWindow::UsePreferredPolyglotBook() {
    const std::string path = Platform.Preferences().ReadText(PolyglotBookKey).value_or("");
    if (path.empty()) return;
    if (const std::string refusal = Game.SetPolyglotBook(path); !refusal.empty())
        ShowRefusal(Platform, refusal);
}

void TYarvoWindow::CmChoosePolyglotBook() {
    const TFileRequest request = ReadFileRequest(
        "Choose Polyglot Book", {"Polyglot Books|*.bin", "All Files|*"}, "bin", Game.PolyglotBookPath());
    std::string path;
    if (Platform.ChooseFile(request, path)) UseAndRemember(Game, Platform, path);
}

void TYarvoWindow::CmClearPolyglotBook() {
    Game.SetPolyglotBook("");
    Platform.Preferences().WriteText(PolyglotBookKey, "");
}

// The new book is offered for play at once.
void TYarvoWindow::CmCreatePolyglotBook() {
    const std::string path = Game.CmCreatePolyglotBook();
    if (path.empty() || Game.IsClosed()) return;
    if (Platform.MessageBox("Play book moves from " + path + " from now on?", "Create Polyglot Book",
                            TMessageButtons::YesNo, TMessageIcon::Question) == IdYes)
        UseAndRemember(Game, Platform, path);
}

void TYarvoWindow::CePolyglotBook(TCommandEnabler& ce) {
    const bool inUse = !Game.PolyglotBookPath().empty();
    if (ce.Id == CmIdChoosePolyglotBook)
        ce.SetCheck(inUse);
    else
        ce.Enable(inUse);
}
