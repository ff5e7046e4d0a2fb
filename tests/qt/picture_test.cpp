/*
 * Checks the way from a picture of palette indexes to pixels on the screen. The image and scale
 * tests call plain functions and compare their results, while the canvas tests show a real widget,
 * grab what it painted and send it mouse clicks. TTestPicture supplies both the indexes and the
 * colours expected from them; TRecordingWindow hands the picture to the canvas and logs the clicks
 * that come back. The recorder gets its view and is attached before the widget is shown, so the
 * first paint already has a picture.
 */
#include "qt/main_window.h"
#include "qt/picture_image.h"
#include "recording_window.h"

#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

// A picture whose every pixel has its own colour index, with a palette that tells them apart.
struct TTestPicture {
    // Neighbours differ by 7 across and 13 down, so an image shifted by one pixel shows wrong
    // colours. In a wide picture the indexes repeat: (0, 0) and (256, 0) both hold 0.
    TTestPicture(int width, int height) : Width(width), Height(height), Pixels(size_t(width) * height) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) Pixels[size_t(y) * width + x] = uint8_t((x * 7 + y * 13) % 256);
        }
        // Four bytes an entry, the last left at 0. Blue equals the index, so no two entries share
        // a colour; index 1 is red 3, green 254, blue 1.
        for (int i = 0; i < 256; ++i) {
            Colours[4 * i] = uint8_t(i);           // blue
            Colours[4 * i + 1] = uint8_t(255 - i); // green
            Colours[4 * i + 2] = uint8_t(i * 3);   // red
        }
    }
    // Built from pointers into Pixels and Colours, so the picture has to outlive whatever paints
    // from the view.
    TPictureView View() const { return {Pixels.data(), Width, Height, Width, Colours.data()}; }
    QRgb ColourAt(int x, int y) const {
        const uint8_t* c = &Colours[4 * Pixels[size_t(y) * Width + x]];
        return qRgb(c[2], c[1], c[0]);
    }
    int Width;
    int Height;
    std::vector<uint8_t> Pixels;
    std::array<uint8_t, 1024> Colours{};
};

// Dividing an image coordinate by the factor must give the picture pixel: at factor 3 the last
// image pixel (14, 8) belongs to (4, 2), index 4 * 7 + 2 * 13 = 54.
TEST(PictureImage, EveryPicturePixelBecomesAWholeBlockOfItsColour) {
    TTestPicture picture(5, 3);
    for (int factor : {1, 2, 3}) {
        QImage image = PictureImage(picture.View(), 5, 3, factor);
        ASSERT_EQ(image.size(), QSize(5 * factor, 3 * factor));
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                ASSERT_EQ(image.pixel(x, y), picture.ColourAt(x / factor, y / factor))
                    << factor << " " << x << "," << y;
        }
    }
}

TEST(PictureImage, AreaBeyondThePictureTakesColourZero) {
    TTestPicture picture(2, 2);
    QImage image = PictureImage(picture.View(), 4, 3, 1);
    // Entry 0 of the test palette is pure green, which tells filled area apart from memory that is
    // merely black.
    QRgb zero = qRgb(0, 255, 0);
    EXPECT_EQ(image.pixel(1, 1), picture.ColourAt(1, 1));
    EXPECT_EQ(image.pixel(3, 0), zero);
    EXPECT_EQ(image.pixel(0, 2), zero);
    // With neither pixels nor palette the image still has the full size asked for, 4 * 2 by 3 * 2,
    // and is black.
    QImage empty = PictureImage(TPictureView{}, 4, 3, 2);
    EXPECT_EQ(empty.size(), QSize(8, 6));
    EXPECT_EQ(empty.pixel(7, 5), qRgb(0, 0, 0));
}

TEST(PictureImage, SpriteRowsAreStoredBottomUp) {
    TSprite sprite(2, 2);
    // Shown takes coordinates as seen on the screen, so (0, 0) is the top left pixel although its
    // row is stored last. The other three pixels keep index 0.
    sprite.Shown(0, 0) = 1;
    sprite.Colours[4 * 1 + 2] = 200;
    QImage image = SpriteImage(sprite);
    EXPECT_EQ(image.pixel(0, 0), qRgb(200, 0, 0));
    EXPECT_EQ(image.pixel(0, 1), qRgb(0, 0, 0));
    EXPECT_TRUE(SpriteImage(TSprite{}).isNull());

    // Keyed: the colour of the first stored pixel (bottom-left) is see-through, the others are not.
    QImage keyed = SpriteImage(sprite, true);
    EXPECT_EQ(qAlpha(keyed.pixel(0, 1)), 0);
    // This pixel is not the key pixel itself but has the same index 0, so it is see-through too.
    EXPECT_EQ(qAlpha(keyed.pixel(1, 0)), 0);
    EXPECT_EQ(keyed.pixel(0, 0), qRgb(200, 0, 0));
}

// The first factor is the largest the screen has room for, frame and menu bar included: a 1600 x 1000
// screen gets 2.
TEST(StartScaleFactor, LargestWholeFactorThatFitsTheScreenComfortably) {
    struct TCase {
        QSize Available;
        int Factor;
    };
    // Factor 2 needs 2 * 640 + 40 = 1320 by 2 * 416 + 100 = 932, hence the cases exactly at that
    // size and one pixel short of it either way. At 3840 x 2160 the height decides: factor 5 would
    // need 2180.
    const QSize picture(640, 416), margin(40, 100);
    const std::vector<TCase> cases{
        {{1600, 1000}, 2}, {{1920, 1080}, 2}, {{1280, 800}, 1}, {{1366, 768}, 1}, {{2560, 1440}, 3},
        {{3840, 2160}, 4}, {{1320, 932}, 2},  {{1319, 932}, 1}, {{1320, 931}, 1}, {{100, 100}, 1},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(StartScaleFactor(picture, c.Available, margin), c.Factor)
            << c.Available.width() << "x" << c.Available.height();
    // A picture without a size has no factor to compute, and like a screen that is too small it
    // gets 1.
    EXPECT_EQ(StartScaleFactor(QSize(), QSize(4000, 4000), margin), 1);
}

TEST(PictureCanvas, PaintsThePictureAtItsScaleAndReportsClicksInPicturePixels) {
    TTestPicture picture(640, 416);
    TRecordingWindow events;
    events.View = picture.View();
    TPictureCanvas canvas(640, 416, nullptr);
    canvas.SetEvents(&events);
    canvas.SetScale(2);
    canvas.resize(canvas.sizeHint());
    canvas.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
    QImage shown = canvas.grab().toImage();
    ASSERT_EQ(shown.size(), QSize(1280, 832) / canvas.devicePixelRatioF());
    if (canvas.devicePixelRatioF() == 1.0) {
        // The two opposite corners of each 2 x 2 block are compared, so a blended or shifted block
        // would show.
        for (QPoint p : {QPoint(0, 0), QPoint(639, 415), QPoint(123, 45)}) {
            EXPECT_EQ(shown.pixel(2 * p.x(), 2 * p.y()), picture.ColourAt(p.x(), p.y()));
            EXPECT_EQ(shown.pixel(2 * p.x() + 1, 2 * p.y() + 1), picture.ColourAt(p.x(), p.y()));
        }
        // Halved and rounded down, (21, 41) is picture pixel (10, 20), and the last widget pixel
        // (1279, 831) is the last picture pixel (639, 415).
        QTest::mouseClick(&canvas, Qt::LeftButton, {}, QPoint(21, 41));
        QTest::mouseClick(&canvas, Qt::RightButton, {}, QPoint(1279, 831));
        EXPECT_EQ(events.Log, (std::vector<std::string>{"L 10 20", "R 639 415"}));
    }
}

// At its own size the picture is shown pixel for pixel: centred in more room than that at the whole
// factor, and with smooth scaling when the room is just the picture's.
TEST(PictureCanvas, AtOneTimesEveryPixelIsThePicturesOwn) {
    TTestPicture picture(640, 416);
    TRecordingWindow events;
    events.View = picture.View();
    TPictureCanvas canvas(640, 416, nullptr);
    canvas.SetEvents(&events);
    canvas.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
    if (canvas.devicePixelRatioF() != 1.0) GTEST_SKIP() << "1x is one device pixel per picture pixel";
    // QImage compares the format as well as the pixels, so both sides are converted to the same
    // one.
    const QImage own = PictureImage(picture.View(), 640, 416, 1).convertToFormat(QImage::Format_RGB32);
    struct TCase {
        bool Smooth;
        QSize Room;
        QPoint Corner;
    };
    // The corner is half the spare room: (700 - 640) / 2 = 30 and (500 - 416) / 2 = 42.
    for (const TCase& c : {TCase{false, {700, 500}, {30, 42}}, TCase{true, {640, 416}, {0, 0}}}) {
        canvas.SetSmoothScaling(c.Smooth);
        canvas.resize(c.Room);
        EXPECT_EQ(canvas.PictureRect(), QRectF(QPointF(c.Corner), QSizeF(640, 416))) << c.Smooth;
        const QImage shown = canvas.grab().toImage().copy(QRect(c.Corner, QSize(640, 416)));
        EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), own) << c.Smooth;
    }
}

// A widget between whole factors shows the picture at the largest whole factor, centred, or with smooth
// scaling filling the room its shape allows; either way a click finds the picture pixel under it, and
// one beside the picture finds none.
TEST(PictureCanvas, BetweenWholeFactorsCentresOrScalesSmoothlyAndMapsClicks) {
    TTestPicture picture(640, 416);
    TRecordingWindow events;
    events.View = picture.View();
    TPictureCanvas canvas(640, 416, nullptr);
    canvas.SetEvents(&events);
    canvas.show();
    canvas.resize(1500, 900);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
    if (canvas.devicePixelRatioF() != 1.0) GTEST_SKIP() << "the cases count in device pixels of ratio 1";
    struct TCase {
        bool Smooth;
        QRectF Shown;
    };
    // In 1500 x 900 the largest whole factor is 2, leaving 110 at each side and 34 above and
    // below. Smoothly, the height is the limit: 900 / 416 is about 2.163, which makes the width
    // about 1385. The comparisons below allow one pixel for rounding.
    for (const TCase& c :
         {TCase{false, QRectF(110, 34, 1280, 832)}, TCase{true, QRectF(57.5, 0, 1385, 900)}}) {
        canvas.SetSmoothScaling(c.Smooth);
        const QRectF rect = canvas.PictureRect();
        EXPECT_NEAR(rect.x(), c.Shown.x(), 1) << c.Smooth;
        EXPECT_NEAR(rect.y(), c.Shown.y(), 1) << c.Smooth;
        EXPECT_NEAR(rect.width(), c.Shown.width(), 1) << c.Smooth;
        EXPECT_NEAR(rect.height(), c.Shown.height(), 1) << c.Smooth;
        events.Log.clear();
        for (QPoint pixel : {QPoint(0, 0), QPoint(639, 415), QPoint(331, 207)})
            QTest::mouseClick(&canvas, Qt::LeftButton, {}, canvas.WidgetPoint(pixel).toPoint());
        // Three pixels left of the picture: the log must hold just the three clicks before it.
        QTest::mouseClick(&canvas, Qt::LeftButton, {}, QPoint(static_cast<int>(rect.x()) - 3, 450));
        EXPECT_EQ(events.Log, (std::vector<std::string>{"L 0 0", "L 639 415", "L 331 207"})) << c.Smooth;
        const QImage shown = canvas.grab().toImage();
        const QPoint middle = canvas.WidgetPoint(QPoint(331, 207)).toPoint();
        // Smooth scaling may mix neighbouring colours, so an exact colour is expected only at the
        // whole factor.
        if (!c.Smooth) EXPECT_EQ(shown.pixel(middle), picture.ColourAt(331, 207));
        EXPECT_EQ(shown.pixel(2, 450), qRgb(0, 0, 0)) << "beside the picture";
    }
}

} // namespace
