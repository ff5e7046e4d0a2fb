#pragma once
#include "app/resource_model.h"
#include "app/window_events.h"
#include "qt/picture_canvas.h"

#include <QMainWindow>

class QDockWidget;
class QSettings;
class TMovePanel;

// The main window: the caption and menu of the resources around the picture, which grows with the
// window, and the move list panel beside it. Menu commands, accelerators and the close request go to the
// events, except the Display menu's switches of the window itself (Move List, Smooth Scaling), which it
// answers and keeps in the user's settings with its size.
class TQtMainWindow : public QMainWindow {
  public:
    // Without settings the window remembers nothing.
    explicit TQtMainWindow(const TResourceSet& resources, QSettings* settings = nullptr);

    void SetEvents(TWindowEvents* events);
    TPictureCanvas& Canvas() { return *PictureCanvas; }
    TMovePanel& Panel() { return *MovePanel; }
    QDockWidget& PanelDock() { return *Dock; }
    // Runs the accelerator of a key when its command is enabled; false when the key is none of them or
    // its command is greyed, so that the key reaches EvKeyDown instead.
    bool RunAccelerator(unsigned int key, Qt::KeyboardModifiers modifiers);
    // Closes without asking CanClose: the window has already agreed.
    void CloseWithoutAsking();
    // The picture or the game changed: repaint, and show the panel as the game stands.
    void Refresh();
    // Runs a command of the window itself; false for the others.
    bool RunWindowCommand(int id);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void KeyPressed(unsigned int key, Qt::KeyboardModifiers modifiers);
    void ConnectMenus();
    // The first size: the one remembered, else the largest whole factor that fits the screen, with the
    // panel beside it when there is room.
    void ChooseFirstSize();
    void ShowPanel(bool on);
    void Remember();

    const TResourceSet& Resources;
    QSettings* Settings;
    TPictureCanvas* PictureCanvas;
    TMovePanel* MovePanel;
    QDockWidget* Dock;
    TWindowEvents* Events = nullptr;
    bool CloseAgreed = false;
    bool SizeChosen = false;
    // The panel was shown for board setup only and goes again when setup ends.
    bool PanelShownForSetup = false;
};
