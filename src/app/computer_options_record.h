#pragma once
#include "app/options_dialogs.h"

#include "control/platform.h"
#include "control/settings.h"

// The options dialogs' record filled from the settings, the two times split into hours,
// minutes and seconds.
TComputerOptionsTransferBuffer ComputerOptionsOf(const TSettings& settings);

// Writes a confirmed record back to the settings, the times joined again. The quiescence depth is held
// to its ceiling here; every other range is left to CheckOptions.
void StoreComputerOptions(TSettings& settings, const TComputerOptionsTransferBuffer& buffer);

// Runs the options dialog on the settings and stores them when it is confirmed; true then.
// Cancelling leaves every setting as it was, whatever the advanced dialog accepted meanwhile. The
// caller rebuilds the searcher and the clocks after a confirmation.
bool EditComputerOptions(TPlatform& platform, TSettings& settings);
