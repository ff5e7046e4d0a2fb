#pragma once
#include "app/window_events.h"
#include "control/platform.h"

#include <cstdint>

// How the computer plays, as both options dialogs edit it: the window fills it from its settings and
// writes it back only when the main dialog is confirmed. The two times are split into hours, minutes
// and seconds for their edits.
struct TComputerOptionsTransferBuffer {
    std::int32_t Method = 0; // 0 ply depth, 1 time per move, 2 championship, 3 base/increment, 4 infinite
    std::int32_t PlyDepth = 0;
    std::int32_t MoveHours = 0;
    std::int32_t MoveMinutes = 0;
    std::int32_t MoveSeconds = 0;
    std::int32_t ChampionshipMoves = 0;
    std::int32_t ChampionshipHours = 0;
    std::int32_t ChampionshipMinutes = 0;
    std::int32_t ChampionshipSeconds = 0;
    std::int32_t BaseMinutes = 0;
    std::int32_t IncrementSeconds = 0;
    std::int32_t UseOpeningLibrary = 0;
    std::int32_t History = 0;
    std::int32_t RandomOrdering = 0;
    std::int32_t QuiescenceDepth = 0;
    std::int32_t Contempt = 0;
    std::int32_t OpeningLearning = 0;
    std::int32_t NullMove = 0;
    std::int32_t FailHighReductions = 0;
    std::int32_t MinimumBookResults = 0;
    std::int32_t WhitePercent = 0;
    std::int32_t BlackPercent = 0;
    std::int32_t MinimalWindow = 0;
    std::int32_t Ponder = 0;
    std::int32_t NullMoveStopPieces = 0;
    std::int32_t HashTableSize = 0;
    std::int32_t ReadHashReduce = 0;
    std::int32_t WriteHashReduce = 0;
    std::int32_t PawnPushExtensions = 0;
    std::int32_t RecaptureExtensions = 0;
    std::int32_t CheckExtensions = 0;
    std::int32_t SingleReplyExtensions = 0;
    std::int32_t NullMoveReduceDepth = 0;
    std::int32_t MaxExtensions = 0;
    std::int32_t AspirationWindow = 0;

    bool operator==(const TComputerOptionsTransferBuffer&) const = default;
};

// The time budget, the opening book and a button to the advanced dialog. The platform runs the
// advanced dialog from inside this one. Each number is read whole on OK; one that is not a number, or
// lies outside the range its setting is held to, is named in a message box and the dialog stays open
// with the record as it was.
class TComputerOptionsDialog : public TDialog, public TDialogClicks {
  public:
    TComputerOptionsDialog(TPlatform& platform, TComputerOptionsTransferBuffer& buffer)
        : TDialog("5000"), Platform(platform), Buffer(buffer) {}
    void SetupWindow() override;
    bool CanClose() override;
    void ControlClicked(int id) override;
    // Greys the edits that do not belong to the ticked method, and the book edits without the library.
    void WindowEnabler();
    // Runs the advanced dialog on the same record; its OK changes the record.
    void CmAdvanced();

  private:
    TPlatform& Platform;
    TComputerOptionsTransferBuffer& Buffer;
};

// The search switches and numbers of the engine. A number that is refused on OK is named in a message
// box and the dialog stays open, the record as it was.
class TAdvancedComputerOptionsDialog : public TDialog {
  public:
    TAdvancedComputerOptionsDialog(TPlatform& platform, TComputerOptionsTransferBuffer& buffer)
        : TDialog("5001"), Platform(platform), Buffer(buffer) {}
    void SetupWindow() override;
    bool CanClose() override;

  private:
    TPlatform& Platform;
    TComputerOptionsTransferBuffer& Buffer;
};
