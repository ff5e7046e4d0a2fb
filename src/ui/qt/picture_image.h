#pragma once
#include "app/window_events.h"
#include "ui/gfx/sprite.h"

#include <QImage>
#include <QSize>

// The picture of the window as a Qt image, every picture pixel a factor x factor block (nearest
// neighbour, so the pixel art stays sharp). Where the picture is smaller than width x height, colour 0
// shows; a picture without colours is black.
QImage PictureImage(const TPictureView& picture, int width, int height, int factor);

// An 8-bit bitmap of the artwork as an image, for icons and pictures in dialogs. Keyed, the colour of
// its first stored (bottom-left) pixel is transparent, as when the artwork is drawn on the board.
QImage SpriteImage(const TSprite& sprite, bool keyed = false);

// Device pixels per picture pixel: the screen's density (device pixel ratio, or physical dots per inch
// over 96 when that is larger), rounded to a whole number, at least 1, and small enough that the
// client still fits in 'available' device pixels.
int WholeScaleFactor(double devicePixelRatio, double physicalDpi, QSize client, QSize available);
