#pragma once
#include "control/game_view.h"
#include "gfx/picture_view.h"

// A view of the game that paints the window's picture, which the screen shows as it stands.
class TWindowDrawing : public TGameView {
  public:
    virtual TPictureView Picture() = 0;
};
