#include "app/yarvo_window.h"
#include "game/native_file.h"

// Save Game: the native file of the current variant, named by the user.
void TYarvoWindow::CmSaveGame() {
    const std::string extension = SavedGameExtension(*GameBoard);
    TFileRequest request;
    request.Title = "Save Game";
    request.Filters = {GameBoard->VariantName() + " games|*" + extension};
    request.DefaultExtension = extension.substr(1);
    request.Save = true;
    std::string path;
    if (!Platform.ChooseFile(request, path)) return;
    SaveGame(*GameBoard, path);
    EnteredMove.From = 0;
    UpdateAllGraphics(0);
}
