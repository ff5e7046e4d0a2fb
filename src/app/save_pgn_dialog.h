#pragma once
#include "control/platform.h"

#include <cstdint>
#include <string>

// What Save Game as PGN asks before the file is chosen.
struct TSavePGNTransferBuffer {
    std::int32_t Append = 1; // 1 adds the game at the end of an existing file, 0 replaces the file
    std::string Event;       // the text of the Event tag
};

// The event name and append choice: check box 1025 "Append" and the edit 16 after "Event:".
class TSavePGNDialog : public TDialog {
  public:
    explicit TSavePGNDialog(TSavePGNTransferBuffer& buffer) : TDialog("140"), Buffer(buffer) {}
    void SetupWindow() override;
    // Takes the event's first 98 characters and the box; never keeps the dialog open.
    bool CanClose() override;

  private:
    TSavePGNTransferBuffer& Buffer;
};
