#pragma once
#include "app/window_events.h"

#include <QWidget>

#include <functional>

// The client area: shows the window's 8-bit picture as large as the widget allows, centred, and passes
// the mouse and the keys on in picture pixels. At a whole number of device pixels per picture pixel the
// pixel art is copied block by block (nearest neighbour); between whole factors the picture either
// stays at the largest whole factor that fits, or, with smooth scaling, fills the widget in a smooth
// scale.
class TPictureCanvas : public QWidget {
  public:
    TPictureCanvas(int width, int height, QWidget* parent);

    void SetEvents(TWindowEvents* events) { Events = events; }
    // The whole factor the widget asks for, the size the window opens with.
    void SetScale(int factor);
    int PreferredScale() const { return Preferred; }
    void SetSmoothScaling(bool on);
    bool SmoothScaling() const { return Smooth; }
    QSize PictureSize() const { return {PictureWidth, PictureHeight}; }
    // Device pixels per picture pixel as the picture is shown now.
    double Scale() const;
    // Where the picture is shown, in widget coordinates.
    QRectF PictureRect() const;
    // The picture pixel under a point of the widget; outside the picture when the point is.
    QPoint PicturePoint(QPointF position) const;
    // The centre of a picture pixel, in widget coordinates.
    QPointF WidgetPoint(QPoint picturePixel) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Keys the canvas does not turn into events itself go here.
    std::function<bool(unsigned int key, Qt::KeyboardModifiers modifiers)> KeyHandler;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // The picture's place in device pixels.
    QRect DeviceRect() const;
    QSize LogicalSize(int factor) const;

    TWindowEvents* Events = nullptr;
    int PictureWidth;
    int PictureHeight;
    int Preferred = 1;
    bool Smooth = false;
};
