#pragma once
#include "app/window_events.h"
#include "gfx/sprite.h"

#include <QImage>
#include <QSize>

// The picture of the window as a Qt image, every picture pixel a factor x factor block (nearest
// neighbour, so the pixel art stays sharp). Where the picture is smaller than width x height, colour 0
// shows; a picture without colours is black.
QImage PictureImage(const TPictureView& picture, int width, int height, int factor);

// An 8-bit bitmap of the artwork as an image, for icons and pictures in dialogs. Keyed, the colour of
// its first stored (bottom-left) pixel is transparent, as when the artwork is drawn on the board. A
// shift recolours the grey ramp (224 to 238) as the board recolours its pieces.
QImage SpriteImage(const TSprite& sprite, bool keyed = false, int shift = 0);

// The whole factor the window opens with: the largest that leaves the picture, with room for the frame
// and the menu bar ('margin', in device pixels), inside the screen's 'available' device pixels; at
// least 1.
int StartScaleFactor(QSize picture, QSize available, QSize margin);
