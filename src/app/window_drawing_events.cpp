#include "app/window_drawing_events.h"

#include <map>

namespace {

using TCommand = void (TYarvoWindow::*)();

// Menu and accelerator commands by id.
const std::map<int, TCommand>& Commands() {
    static const std::map<int, TCommand> commands{
        {101, &TYarvoWindow::CmNewGame},        {102, &TYarvoWindow::CmTakeBackOneMove},
        {103, &TYarvoWindow::CmReplayOneMove},  {104, &TYarvoWindow::CmTakeBackAllMoves},
        {105, &TYarvoWindow::CmReplayAllMoves}, {106, &TYarvoWindow::CmSaveGame},
        {112, &TYarvoWindow::CmPlayBest},       {113, &TYarvoWindow::CmStopSearch},
        {139, &TYarvoWindow::CmExit},           {40008, &TYarvoWindow::CmResign},
        {40009, &TYarvoWindow::CmOfferDraw},
    };
    return commands;
}

} // namespace

TYarvoWindowEvents::TYarvoWindowEvents(TPlatform& platform, const TDrawingFactory& makeDrawing)
    : YarvoWindow(std::make_unique<TYarvoWindow>(platform)) {
    if (makeDrawing) Drawing = makeDrawing(*YarvoWindow);
    YarvoWindow->Drawing = Drawing.get();
}

TYarvoWindowEvents::~TYarvoWindowEvents() {
    YarvoWindow->Drawing = nullptr;
}

void TYarvoWindowEvents::SetupWindow() {
    YarvoWindow->SetupWindow();
}

// The board's mouse and key handling is not connected yet; the events end here.
void TYarvoWindowEvents::EvLButtonDown(int, int) {}
void TYarvoWindowEvents::EvRButtonDown(int, int) {}
void TYarvoWindowEvents::EvKeyDown(unsigned int) {}

void TYarvoWindowEvents::EvCommand(int id) {
    auto command = Commands().find(id);
    if (command != Commands().end()) (YarvoWindow.get()->*command->second)();
}

bool TYarvoWindowEvents::CommandEnabled(int id) {
    return Commands().contains(id);
}

bool TYarvoWindowEvents::CommandChecked(int) {
    return false;
}

// Asked while a search runs, this stops the search and says no; the computer's move closes the window
// once the search has unwound.
bool TYarvoWindowEvents::CanClose() {
    return YarvoWindow->CanClose();
}

TPictureView TYarvoWindowEvents::Picture() {
    return Drawing ? Drawing->Picture() : TPictureView{};
}
