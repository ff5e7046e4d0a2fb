#pragma once
#include "app/panel_view.h"
#include "control/game_controller.h"

// The graph of the game's last analysis, as far as it still describes the game on the board.
TScoreGraph ScoreGraphOf(const TGameController& game);
