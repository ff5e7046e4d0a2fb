#pragma once
#include "app/move_texts.h"
#include "app/window_events.h"
#include "app/yarvo_window.h"
#include "gfx/window_drawing.h"

#include <functional>
#include <memory>

// The main window as the windowing system sees it: owns the window and its drawing, shows the picture
// and hands the input on to the window.
class TYarvoWindowEvents : public TWindowEvents {
  public:
    using TDrawingFactory = std::function<std::unique_ptr<TWindowDrawing>(TGameController&)>;
    TYarvoWindowEvents(TPlatform& platform, TSession& session, const TDrawingFactory& makeDrawing);
    ~TYarvoWindowEvents() override;
    TYarvoWindowEvents(const TYarvoWindowEvents&) = delete;
    TYarvoWindowEvents& operator=(const TYarvoWindowEvents&) = delete;

    TYarvoWindow& Window() { return *YarvoWindow; }

    void SetupWindow() override;
    void EvLButtonDown(int x, int y) override;
    void EvRButtonDown(int x, int y) override;
    void EvKeyDown(unsigned int key) override;
    void EvCommand(int id) override;
    bool CommandEnabled(int id) override;
    bool CommandChecked(int id) override;
    bool CanClose() override;
    TPictureView Picture() override;
    TPanelView PanelView() override;
    void EvGoToMove(int halfMove) override;
    void EvPickSetupPiece(int piece) override;

  private:
    std::unique_ptr<TYarvoWindow> YarvoWindow;
    std::unique_ptr<TWindowDrawing> Drawing;
    TMoveTextCache MoveTexts;
};
