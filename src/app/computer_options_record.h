#pragma once
#include "app/options_dialogs.h"

class TYarvoWindow;

// The options dialogs' record filled from the window's settings, the two times split into hours,
// minutes and seconds.
TComputerOptionsTransferBuffer ComputerOptionsOf(const TYarvoWindow& window);

// Writes a confirmed record back to the settings, the times joined again. The quiescence depth is held
// to its ceiling here; every other range is left to CheckOptions.
void StoreComputerOptions(TYarvoWindow& window, const TComputerOptionsTransferBuffer& buffer);

// Runs the options dialog on the window's settings and stores them when it is confirmed; true then.
// Cancelling leaves every setting as it was, whatever the advanced dialog accepted meanwhile. The
// caller rebuilds the searcher and the clocks after a confirmation.
bool EditComputerOptions(TYarvoWindow& window);
