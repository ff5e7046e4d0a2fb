/*
 * Shows the program's picture in a fixed-size Qt window and turns Qt's input into calls on
 * TWindowEvents. The canvas enlarges the picture by a whole factor and maps clicks back to picture
 * pixels; its keys go through KeyHandler to the main window, which tries the accelerators before
 * EvKeyDown. Both classes hold the same events pointer, null until SetEvents, and check it before
 * use. The factor is worked out in the constructor and again when the window is shown.
 */
#include "ui/qt/main_window.h"

#include "app/program_version.h"
#include "ui/gfx/bitmap_resources.h"
#include "ui/qt/key_codes.h"
#include "ui/qt/menu_builder.h"
#include "ui/qt/picture_image.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <cmath>
#include <cstdlib>

namespace {
constexpr int MainMenuId = 1;
constexpr int AcceleratorTableId = 1;
constexpr int IconBitmap = 101;

// YARVO_SCALE=n picks the factor by hand, for screens that misreport their density.
int ScaleOverride() {
    const char* text = std::getenv("YARVO_SCALE");
    // atoi gives 0 for text without a leading number, and 0 means no override. "3" sets the factor
    // to 3, while "9" or "abc" leave the choice to the screen.
    int value = text ? std::atoi(text) : 0;
    return value >= 1 && value <= 8 ? value : 0;
}
} // namespace

TPictureCanvas::TPictureCanvas(int width, int height, QWidget* parent)
    : QWidget(parent), PictureWidth(width), PictureHeight(height) {
    setFocusPolicy(Qt::StrongFocus);
    // Qt does not clear the background for such a widget, so paintEvent has to cover every pixel
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    SetScale(1);
}

void TPictureCanvas::SetScale(int factor) {
    Factor = std::max(1, factor);
    double ratio = devicePixelRatioF();
    // Qt sizes are in logical pixels, hence the division; rounding up keeps the last picture
    // column visible. A width of 640 at factor 2 and ratio 1.5 gives 853.33, so 854.
    setFixedSize(static_cast<int>(std::ceil(PictureWidth * Factor / ratio)),
                 static_cast<int>(std::ceil(PictureHeight * Factor / ratio)));
    update();
}

QPoint TPictureCanvas::PicturePoint(QPointF position) const {
    double ratio = devicePixelRatioF();
    // The reverse of the sizing: at ratio 1.5 and factor 2, x = 100 is device pixel 150 and
    // picture pixel 75. floor sends slightly negative positions to -1, where a plain cast would
    // give 0.
    return {static_cast<int>(std::floor(position.x() * ratio / Factor)),
            static_cast<int>(std::floor(position.y() * ratio / Factor))};
}

void TPictureCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TPictureView picture = Events ? Events->Picture() : TPictureView{};
    QImage image = PictureImage(picture, PictureWidth, PictureHeight, Factor);
    // One image pixel per device pixel: the whole factor is all the scaling there is. A fractional
    // ratio can leave a device pixel of the widget beyond the image; it stays black.
    image.setDevicePixelRatio(devicePixelRatioF());
    painter.fillRect(rect(), Qt::black);
    painter.drawImage(QPointF(0, 0), image);
}

void TPictureCanvas::mousePressEvent(QMouseEvent* event) {
    QPoint point = PicturePoint(event->position());
    // The rounded-up widget can reach past the picture, and clicks on that strip are dropped.
    if (!Events || point.x() >= PictureWidth || point.y() >= PictureHeight) return;
    if (event->button() == Qt::LeftButton) Events->EvLButtonDown(point.x(), point.y());
    if (event->button() == Qt::RightButton) Events->EvRButtonDown(point.x(), point.y());
}

void TPictureCanvas::keyPressEvent(QKeyEvent* event) {
    unsigned int key = VirtualKeyFromQt(event->key());
    // Keys without a virtual code, or refused by the handler, go to QWidget so that Qt can offer
    // them to the parent.
    if (key == 0 || !KeyHandler || !KeyHandler(key, event->modifiers())) QWidget::keyPressEvent(event);
}

// The resources are kept by reference and read again for each accelerator, so they must outlive
// the window.
TQtMainWindow::TQtMainWindow(const TResourceSet& resources)
    : Resources(resources),
      PictureCanvas(new TPictureCanvas(resources.ClientWidth, resources.ClientHeight, this)) {
    setWindowTitle(QString::fromStdString(VersionedCaption(resources.WindowCaption)));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    QImage icon = SpriteImage(LoadBitmapOrEmpty(IconBitmap), true);
    if (!icon.isNull()) setWindowIcon(QPixmap::fromImage(icon));
    setCentralWidget(PictureCanvas);
    // Ties the window's size to the canvas, so it follows when SetScale changes the canvas's fixed
    // size.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    if (auto menu = resources.Menus.find(MainMenuId); menu != resources.Menus.end())
        FillMenuBar(*menuBar(), menu->second);
    // Needs the menu bar already filled. Command states are refreshed just before a menu opens, so
    // a change of state needs no push to the menus.
    for (QMenu* menu : menuBar()->findChildren<QMenu*>()) {
        connect(menu, &QMenu::aboutToShow, this, [this, menu] {
            if (Events) UpdateCommandStates(*menu, *Events);
        });
    }
    for (QAction* action : menuBar()->findChildren<QAction*>()) {
        int id = ActionCommand(action);
        if (id == 0) continue;
        connect(action, &QAction::triggered, this, [this, id] {
            // Events is read when the action fires, so connecting before SetEvents is fine.
            if (Events) Events->EvCommand(id);
        });
    }
    PictureCanvas->KeyHandler = [this](unsigned int key, Qt::KeyboardModifiers modifiers) {
        KeyPressed(key, modifiers);
        return true;
    };
    PictureCanvas->setFocus();
    UpdateScale();
}

void TQtMainWindow::SetEvents(TWindowEvents* events) {
    Events = events;
    PictureCanvas->SetEvents(events);
}

bool TQtMainWindow::RunAccelerator(unsigned int key, Qt::KeyboardModifiers modifiers) {
    auto table = Resources.Accelerators.find(AcceleratorTableId);
    if (!Events || table == Resources.Accelerators.end()) return false;
    int command =
        table->second.CommandFor(key, modifiers.testFlag(Qt::ControlModifier),
                                 modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::AltModifier));
    if (command == 0 || !Events->CommandEnabled(command)) return false;
    Events->EvCommand(command);
    return true;
}

// Alt with a key is a system key: it opens menus and never reaches the key handler.
void TQtMainWindow::KeyPressed(unsigned int key, Qt::KeyboardModifiers modifiers) {
    // Accelerators come first, so an Alt combination listed in the table still runs; any other Alt
    // key stops here.
    if (RunAccelerator(key, modifiers) || !Events || modifiers.testFlag(Qt::AltModifier)) return;
    Events->EvKeyDown(key);
}

void TQtMainWindow::CloseWithoutAsking() {
    // Must be set before close(), which runs closeEvent before it returns.
    CloseAgreed = true;
    close();
}

void TQtMainWindow::closeEvent(QCloseEvent* event) {
    // CanClose is asked only while nothing has been agreed; once a close is accepted, later close
    // events skip the question.
    if (CloseAgreed || !Events || Events->CanClose()) {
        CloseAgreed = true;
        event->accept();
    } else {
        event->ignore();
    }
}

void TQtMainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    UpdateScale();
}

void TQtMainWindow::UpdateScale() {
    QScreen* shown = screen();
    int factor = ScaleOverride();
    if (factor == 0 && shown) {
        double ratio = shown->devicePixelRatio();
        // The available size is logical, so it is turned into device pixels: 1280 x 720 at ratio
        // 1.5 becomes 1920 x 1080.
        QSize available = shown->availableGeometry().size() * ratio;
        factor =
            WholeScaleFactor(ratio, shown->physicalDotsPerInch(), PictureCanvas->PictureSize(), available);
    }
    // With neither an override nor a screen the factor is still 0, and 1 is used.
    PictureCanvas->SetScale(std::max(1, factor));
}
