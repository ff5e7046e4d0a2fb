/*
 * Builds the main window from a picture canvas and a docked move panel, and passes commands, keys
 * and close requests on to the attached TWindowEvents. A menu choice is tried as one of the
 * window's own commands first, and a key as an accelerator first; what is left goes to the events
 * object, which may be null. The first show event picks the size, from the settings or from the
 * screen. Size, panel and smoothing are saved after each window command and on an agreed close.
 */
#include "qt/main_window.h"

#include "app/command_ids.h"
#include "app/program_version.h"
#include "gfx/bitmap_resources.h"
#include "qt/key_codes.h"
#include "qt/menu_builder.h"
#include "qt/move_panel.h"
#include "qt/picture_image.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDockWidget>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QWindow>

#include <cstdlib>

namespace {
constexpr int MainMenuId = 1;
constexpr int AcceleratorTableId = 1;
constexpr int IconBitmap = 101;
// Room around the picture for the frame and the menu bar, in pixels at a device pixel ratio of 1.
constexpr QSize FrameMargin(40, 100);
constexpr const char* GeometryKey = "Window/Geometry";
constexpr const char* MoveListKey = "Window/MoveList";
constexpr const char* SmoothKey = "Window/SmoothScaling";

// YARVO_SCALE=n picks the first factor by hand, over what the screen and the remembered size say.
int ScaleOverride() {
    // Unset, non-numeric and out-of-range values all give 0, meaning no override: "3" gives 3, "9"
    // gives 0.
    const char* text = std::getenv("YARVO_SCALE");
    int value = text ? std::atoi(text) : 0;
    return value >= 1 && value <= 8 ? value : 0;
}

bool IsWindowCommand(int id) {
    return id == CmIdMoveList || id == CmIdSmoothScaling;
}
} // namespace

TQtMainWindow::TQtMainWindow(const TResourceSet& resources, QSettings* settings)
    : Resources(resources), Settings(settings),
      PictureCanvas(new TPictureCanvas(resources.ClientWidth, resources.ClientHeight, this)),
      MovePanel(new TMovePanel(this)), Dock(new QDockWidget("Moves", this)) {
    setWindowTitle(QString::fromStdString(VersionedCaption(resources.WindowCaption)));
    QImage icon = SpriteImage(LoadBitmapOrEmpty(IconBitmap), true);
    if (!icon.isNull()) setWindowIcon(QPixmap::fromImage(icon));
    setCentralWidget(PictureCanvas);
    Dock->setObjectName("MoveListPanel");
    Dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    // An empty widget in place of the title bar leaves the dock without a visible title.
    Dock->setTitleBarWidget(new QWidget(Dock));
    Dock->setWidget(MovePanel);
    MovePanel->setMinimumWidth(260);
    // The list's rows are a window of their own on X, named, where a test driving the real window finds
    // them; their parents alone become windows with them, not every widget beside them.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    MovePanel->Moves().viewport()->setAttribute(Qt::WA_NativeWindow);
    addDockWidget(Qt::RightDockWidgetArea, Dock);
    if (auto menu = resources.Menus.find(MainMenuId); menu != resources.Menus.end())
        FillMenuBar(*menuBar(), menu->second);
    // This must follow FillMenuBar, since it connects only the menus and actions that exist by
    // now.
    ConnectMenus();
    PictureCanvas->KeyHandler = [this](unsigned int key, Qt::KeyboardModifiers modifiers) {
        KeyPressed(key, modifiers);
        return true;
    };
    MovePanel->Moves().OtherKey = [this](QKeyEvent* event) {
        const unsigned int key = VirtualKeyFromQt(event->key());
        // Tab and keys without a virtual code are turned down here and never reach KeyPressed from
        // the list.
        if (key == 0 || key == VkTab) return false;
        KeyPressed(key, event->modifiers());
        return true;
    };
    if (Settings) PictureCanvas->SetSmoothScaling(Settings->value(SmoothKey, false).toBool());
    PictureCanvas->setFocus();
}

void TQtMainWindow::ConnectMenus() {
    for (QMenu* menu : menuBar()->findChildren<QMenu*>()) {
        connect(menu, &QMenu::aboutToShow, this, [this, menu] {
            if (Events) UpdateCommandStates(*menu, *Events);
            // The window's own entries are set after UpdateCommandStates, so their state here has
            // the last word.
            for (QAction* action : menu->actions()) {
                const int id = ActionCommand(action);
                if (!IsWindowCommand(id)) continue;
                const bool ticked = id == CmIdMoveList ? !Dock->isHidden() : PictureCanvas->SmoothScaling();
                action->setEnabled(true);
                action->setCheckable(ticked);
                action->setChecked(ticked);
            }
        });
    }
    for (QAction* action : menuBar()->findChildren<QAction*>()) {
        int id = ActionCommand(action);
        if (id == 0) continue;
        connect(action, &QAction::triggered, this, [this, id] {
            // Events is read when the action fires, so a later SetEvents needs no new connections.
            if (!RunWindowCommand(id) && Events) Events->EvCommand(id);
        });
    }
}

bool TQtMainWindow::RunWindowCommand(int id) {
    if (id == CmIdMoveList) {
        // A choice by hand clears the mark, so Refresh does not hide the panel at the end of a
        // setup unless the setup has opened it again.
        PanelShownForSetup = false;
        ShowPanel(Dock->isHidden());
    } else if (id == CmIdSmoothScaling) {
        PictureCanvas->SetSmoothScaling(!PictureCanvas->SmoothScaling());
    } else {
        return false;
    }
    Remember();
    return true;
}

void TQtMainWindow::SetEvents(TWindowEvents* events) {
    Events = events;
    PictureCanvas->SetEvents(events);
    MovePanel->SetEvents(events);
    Refresh();
}

void TQtMainWindow::ShowPanel(bool on) {
    Dock->setVisible(on);
    // Refresh() passes a hidden panel over, so its contents may be out of date when it appears.
    if (on) MovePanel->Refresh();
}

// In board setup the panel holds the palette, so it shows for as long as the setup lasts.
void TQtMainWindow::Refresh() {
    PictureCanvas->update();
    if (!Events) return;
    const TPanelView view = Events->PanelView();
    // Only a panel that the setup itself opened is marked and later hidden; one that was already
    // open stays open afterwards.
    if (view.SetupMode && Dock->isHidden()) {
        PanelShownForSetup = true;
        Dock->show();
    } else if (!view.SetupMode && PanelShownForSetup) {
        PanelShownForSetup = false;
        Dock->hide();
    }
    if (!Dock->isHidden()) MovePanel->Show(view);
}

bool TQtMainWindow::RunAccelerator(unsigned int key, Qt::KeyboardModifiers modifiers) {
    auto table = Resources.Accelerators.find(AcceleratorTableId);
    if (!Events || table == Resources.Accelerators.end()) return false;
    int command =
        table->second.CommandFor(key, modifiers.testFlag(Qt::ControlModifier),
                                 modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::AltModifier));
    // A disabled command also gives false, so KeyPressed goes on to treat its key as a plain one.
    if (command == 0 || !Events->CommandEnabled(command)) return false;
    Events->EvCommand(command);
    return true;
}

// Alt with a key is a system key: it opens menus and never reaches the key handler.
void TQtMainWindow::KeyPressed(unsigned int key, Qt::KeyboardModifiers modifiers) {
    // Accelerators come before the Alt test, so combinations with Alt still work as accelerators.
    if (RunAccelerator(key, modifiers) || !Events || modifiers.testFlag(Qt::AltModifier)) return;
    Events->EvKeyDown(key);
}

void TQtMainWindow::CloseWithoutAsking() {
    // The flag must be set before close(), which runs closeEvent, where it skips the question.
    CloseAgreed = true;
    close();
}

void TQtMainWindow::closeEvent(QCloseEvent* event) {
    if (CloseAgreed || !Events || Events->CanClose()) {
        // The agreement is kept, so a second close event does not ask again.
        CloseAgreed = true;
        Remember();
        event->accept();
    } else {
        event->ignore();
    }
}

void TQtMainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Show events can come again later; the size is chosen at the first alone.
    if (SizeChosen) return;
    SizeChosen = true;
    // The viewport has a window handle only once its native window exists, so the title is set
    // here and not in the constructor.
    if (QWindow* rows = MovePanel->Moves().viewport()->windowHandle()) rows->setTitle("Move list");
    ChooseFirstSize();
}

void TQtMainWindow::ChooseFirstSize() {
    const int override = ScaleOverride();
    // A remembered geometry wins over the computed one, but not over a factor picked by hand.
    if (Settings && override == 0 && Settings->contains(GeometryKey)) {
        ShowPanel(Settings->value(MoveListKey, true).toBool());
        restoreGeometry(Settings->value(GeometryKey).toByteArray());
        return;
    }
    QScreen* shown = screen();
    const double ratio = shown ? shown->devicePixelRatio() : 1.0;
    const QSize available = shown ? shown->availableGeometry().size() : QSize(640, 416) + FrameMargin;
    int factor = override;
    // Qt's sizes are in logical pixels and the factor is chosen in device pixels: at a ratio of 2,
    // 1440 by 900 becomes 2880 by 1800 and the margin 80 by 200.
    if (factor == 0)
        factor = StartScaleFactor(PictureCanvas->PictureSize(), available * ratio, FrameMargin * ratio);
    PictureCanvas->SetScale(factor);
    const QSize picture = PictureCanvas->sizeHint();
    const int panelWidth = Dock->sizeHint().width();
    // The panel starts open only if it fits beside the picture: 960 + 260 + 40 makes 1260, which
    // fits a width of 1366 but not 1200.
    ShowPanel(picture.width() + panelWidth + FrameMargin.width() <= available.width());
    resize(picture.width() + (Dock->isHidden() ? 0 : panelWidth),
           menuBar()->sizeHint().height() + picture.height());
    // The dock's handle and the menu bar take a few pixels the hints leave out; the canvas gets them back.
    layout()->activate();
    // Activating the layout first gives the canvas its real size. The window only grows: a canvas
    // of 636 by 410 for a picture of 640 by 416 adds 4 and 6, and a larger canvas adds nothing.
    resize(size() + (picture - PictureCanvas->size()).expandedTo(QSize(0, 0)));
}

void TQtMainWindow::Remember() {
    if (!Settings) return;
    Settings->setValue(GeometryKey, saveGeometry());
    Settings->setValue(MoveListKey, !Dock->isHidden());
    Settings->setValue(SmoothKey, PictureCanvas->SmoothScaling());
    // Writes the values out now instead of leaving it to Qt's later sync.
    Settings->sync();
}
