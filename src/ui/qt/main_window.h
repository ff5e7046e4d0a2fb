#pragma once
#include "app/resource_model.h"
#include "app/window_events.h"

#include <QMainWindow>
#include <QWidget>

// The client area: shows the window's 8-bit picture, every picture pixel a whole number of device
// pixels, and passes the mouse and the keys on in picture pixels.
class TPictureCanvas : public QWidget {
  public:
    TPictureCanvas(int width, int height, QWidget* parent);

    void SetEvents(TWindowEvents* events) { Events = events; }
    // Device pixels per picture pixel, and the size that follows from it.
    void SetScale(int factor);
    int Scale() const { return Factor; }
    QSize PictureSize() const { return {PictureWidth, PictureHeight}; }
    // The picture pixel under a point of the widget.
    QPoint PicturePoint(QPointF position) const;

    // Keys the canvas does not turn into events itself go here.
    std::function<bool(unsigned int key, Qt::KeyboardModifiers modifiers)> KeyHandler;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    TWindowEvents* Events = nullptr;
    int PictureWidth;
    int PictureHeight;
    int Factor = 1;
};

// The main window: the caption and menu of the resources around a fixed-size canvas, with no
// resizing and no maximise box. Menu commands, accelerators and the close request go to the events.
class TQtMainWindow : public QMainWindow {
  public:
    explicit TQtMainWindow(const TResourceSet& resources);

    void SetEvents(TWindowEvents* events);
    TPictureCanvas& Canvas() { return *PictureCanvas; }
    // Runs the accelerator of a key when its command is enabled; false when the key is none of them or
    // its command is greyed, so that the key reaches EvKeyDown instead.
    bool RunAccelerator(unsigned int key, Qt::KeyboardModifiers modifiers);
    // Closes without asking CanClose: the window has already agreed.
    void CloseWithoutAsking();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void KeyPressed(unsigned int key, Qt::KeyboardModifiers modifiers);
    void UpdateScale();

    const TResourceSet& Resources;
    TPictureCanvas* PictureCanvas;
    TWindowEvents* Events = nullptr;
    bool CloseAgreed = false;
};
