/*
 * Draws the window's picture centred in the widget and translates mouse and key input for the
 * window. DeviceRect works out the picture's place in device pixels from the widget's present
 * size, and painting, scale and both point conversions all start from it, so clicks land on the
 * pixel that is seen. Sizes and positions Qt deals in are logical, hence the multiplying and
 * dividing by the device pixel ratio.
 */
#include "qt/picture_canvas.h"

#include "qt/key_codes.h"
#include "qt/picture_image.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

TPictureCanvas::TPictureCanvas(int width, int height, QWidget* parent)
    : QWidget(parent), PictureWidth(width), PictureHeight(height) {
    setFocusPolicy(Qt::StrongFocus);
    // Qt then does not clear the background first, so paintEvent has to cover the whole widget
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize TPictureCanvas::LogicalSize(int factor) const {
    const double ratio = devicePixelRatioF();
    // Rounded up so that the factor still fits: 100 device pixels at a ratio of 1.5 need 67
    // logical ones, as 66 would give only 99.
    return {static_cast<int>(std::ceil(PictureWidth * factor / ratio)),
            static_cast<int>(std::ceil(PictureHeight * factor / ratio))};
}

void TPictureCanvas::SetScale(int factor) {
    // This changes only the size the widget asks for; the scale on screen follows from the size it
    // gets.
    Preferred = std::max(1, factor);
    updateGeometry();
    update();
}

void TPictureCanvas::SetSmoothScaling(bool on) {
    Smooth = on;
    update();
}

QSize TPictureCanvas::sizeHint() const {
    return LogicalSize(Preferred);
}

// Never smaller than the picture itself, which is shown whole.
QSize TPictureCanvas::minimumSizeHint() const {
    return LogicalSize(1);
}

QRect TPictureCanvas::DeviceRect() const {
    const double ratio = devicePixelRatioF();
    const double width = std::floor(this->width() * ratio), height = std::floor(this->height() * ratio);
    // A 300 x 200 picture in 750 x 600 device pixels fits 2.5 times. Smooth, it is shown 750 x 500
    // at (0, 50); otherwise the factor drops to 2 and it is 600 x 400 at (75, 100). The scale
    // stays at 1 or more, so in a smaller widget the picture starts at the top left and is cut
    // off.
    const double fit = std::max(1.0, std::min(width / PictureWidth, height / PictureHeight));
    const double scale = Smooth ? fit : std::floor(fit);
    const int shownWidth = static_cast<int>(std::lround(PictureWidth * scale));
    const int shownHeight = static_cast<int>(std::lround(PictureHeight * scale));
    const int left = std::max(0, static_cast<int>(width - shownWidth) / 2);
    const int top = std::max(0, static_cast<int>(height - shownHeight) / 2);
    return {left, top, shownWidth, shownHeight};
}

double TPictureCanvas::Scale() const {
    // Taken from the rounded width rather than the raw fit, so that it matches what is drawn.
    return static_cast<double>(DeviceRect().width()) / PictureWidth;
}

QRectF TPictureCanvas::PictureRect() const {
    const QRect device = DeviceRect();
    const double ratio = devicePixelRatioF();
    return {device.x() / ratio, device.y() / ratio, device.width() / ratio, device.height() / ratio};
}

QPoint TPictureCanvas::PicturePoint(QPointF position) const {
    const QRect device = DeviceRect();
    const double ratio = devicePixelRatioF();
    const double scale = Scale();
    // floor, not a plain cast: half a picture pixel left of the edge must give -1, where
    // truncation would give 0 and count as inside.
    return {static_cast<int>(std::floor((position.x() * ratio - device.x()) / scale)),
            static_cast<int>(std::floor((position.y() * ratio - device.y()) / scale))};
}

QPointF TPictureCanvas::WidgetPoint(QPoint picturePixel) const {
    const QRect device = DeviceRect();
    const double ratio = devicePixelRatioF();
    const double scale = Scale();
    // The added half leads to the middle of the pixel's block, so PicturePoint maps the result
    // back to the same pixel.
    return {(device.x() + (picturePixel.x() + 0.5) * scale) / ratio,
            (device.y() + (picturePixel.y() + 0.5) * scale) / ratio};
}

// Between whole factors the smooth scale starts from the picture at the next whole factor up, so that
// it blurs the edges of the pixels no more than the fraction needs.
void TPictureCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const TPictureView picture = Events ? Events->Picture() : TPictureView{};
    const QRect device = DeviceRect();
    const double exact = static_cast<double>(device.width()) / PictureWidth;
    // The small allowance keeps a scale a hair above a whole number from being taken to the next
    // factor.
    const int whole = static_cast<int>(std::ceil(exact - 1e-9));
    QImage image = PictureImage(picture, PictureWidth, PictureHeight, whole);
    // Reached when the scale is not whole. Blending makes colours that the 256-entry table lacks,
    // hence RGB32 first.
    if (image.width() != device.width() || image.height() != device.height())
        image = image.convertToFormat(QImage::Format_RGB32)
                    .scaled(device.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double ratio = devicePixelRatioF();
    // One image pixel per device pixel; what the picture does not cover stays black.
    image.setDevicePixelRatio(ratio);
    painter.fillRect(rect(), Qt::black);
    painter.drawImage(QPointF(device.x() / ratio, device.y() / ratio), image);
}

void TPictureCanvas::mousePressEvent(QMouseEvent* event) {
    const QPoint point = PicturePoint(event->position());
    // Clicks on the black border are dropped, so the events get only coordinates inside the
    // picture.
    if (!Events || point.x() < 0 || point.y() < 0 || point.x() >= PictureWidth || point.y() >= PictureHeight)
        return;
    if (event->button() == Qt::LeftButton) Events->EvLButtonDown(point.x(), point.y());
    if (event->button() == Qt::RightButton) Events->EvRButtonDown(point.x(), point.y());
}

void TPictureCanvas::keyPressEvent(QKeyEvent* event) {
    const unsigned int key = VirtualKeyFromQt(event->key());
    // Keys without a code, or refused by the handler, go to QWidget, which ignores them so that
    // they pass to the parent widget.
    if (key == 0 || !KeyHandler || !KeyHandler(key, event->modifiers())) QWidget::keyPressEvent(event);
}
