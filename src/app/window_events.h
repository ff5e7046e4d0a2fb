#pragma once
#include "app/panel_view.h"
#include "gfx/picture_view.h"

#include <cstdint>

// What the windowing system tells the main window, and what it asks of it. The Qt window forwards its
// input here; TYarvoWindow implements it. Timer ticks go through TTimerClient (control/platform.h).

// Keys arrive as Windows virtual-key codes, the numbers the accelerator table and the key handlers use.
// Letters and digits are their upper-case ASCII codes ('N' is 0x4E).
enum TVirtualKey : unsigned int {
    VkBack = 0x08,
    VkTab = 0x09,
    VkReturn = 0x0D,
    VkEscape = 0x1B,
    VkSpace = 0x20,
    VkPrior = 0x21,
    VkNext = 0x22,
    VkEnd = 0x23,
    VkHome = 0x24,
    VkLeft = 0x25,
    VkUp = 0x26,
    VkRight = 0x27,
    VkDown = 0x28,
    VkInsert = 0x2D,
    VkDelete = 0x2E,
    VkF1 = 0x70, // F2 to F12 follow
};

// The context menus the window opens with the right button, by the number their resource has.
enum TContextMenuId : int {
    BoardMenu = 1,
    AnalysisBoxMenu = 2,
    MoveBoxMenu = 3,
    BackgroundMenu = 4,
    SetupMenu = 5,
};

class TWindowEvents {
  public:
    virtual ~TWindowEvents() = default;

    // The window is on screen: build the graphics, start the timers.
    virtual void SetupWindow() = 0;
    // Mouse buttons, at a point in client pixels of the picture (0 to 639, 0 to 415).
    virtual void EvLButtonDown(int x, int y) = 0;
    virtual void EvRButtonDown(int x, int y) = 0;
    // A key that no accelerator took.
    virtual void EvKeyDown(unsigned int key) = 0;
    // A menu item, a context-menu item or an accelerator.
    virtual void EvCommand(int id) = 0;
    // Asked each time a menu opens and before an accelerator runs its command.
    virtual bool CommandEnabled(int id) = 0;
    virtual bool CommandChecked(int id) = 0;
    // The user asks to close the window; false keeps it open.
    virtual bool CanClose() = 0;
    virtual TPictureView Picture() = 0;

    // The side panel: what it shows, a click on a move there (the position after that many half-moves),
    // and a piece picked on the setup palette (Empty for the eraser, 0 for none).
    virtual TPanelView PanelView() { return {}; }
    virtual void EvGoToMove(int) {}
    virtual void EvPickSetupPiece(int) {}
};

// Opens a context menu at a point in client pixels and waits for the choice; returns the chosen command
// id, or 0 when the menu was dismissed. The Qt platform provides it beside TPlatform.
class TContextMenus {
  public:
    virtual ~TContextMenus() = default;
    virtual int TrackContextMenu(int menuId, int x, int y) = 0;
};

// A dialog that acts while it is open (enabling controls when a radio button changes, or opening a
// further dialog from a push button). The controls hold the widgets' values when this is called, and
// the widgets show the controls again afterwards.
class TDialogClicks {
  public:
    virtual ~TDialogClicks() = default;
    virtual void ControlClicked(int id) = 0;
};
