// SPDX-License-Identifier: GPL-3.0-or-later
// The board on a high-density screen. ctest runs these with QT_SCALE_FACTOR at 2 and at 1.5 on a
// screen of 800 x 800 logical pixels, the plain offscreen screen's size, so every logical size
// must come out exactly as the one-to-one tests find it, while the pictures hold the screen's
// finer pixels.

#include "app_fixture.h"

#include "app/board_widget.h"
#include "app/object_names.h"
#include "app/picture_window.h"
#include "picture/picture_geometry.h"
#include "picture/pictures.h"
#include "test_access.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSlider>

#include <algorithm>
#include <cmath>

namespace quilmo::test {
namespace {

int64_t differingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return int64_t{a.width()} * a.height() + 1;
    int64_t n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += (a.pixel(x, y) & 0xFFFFFFu) != (b.pixel(x, y) & 0xFFFFFFu);
    return n;
}

// Largest difference of one colour channel between two pictures of the same size.
int largestChannelDifference(const QImage& a, const QImage& b) {
    int most = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                             std::abs(qBlue(p) - qBlue(q))});
        }
    return most;
}

// A photo whose neighbouring pixels differ, larger than the board it becomes.
QImage detailedPhoto(int w, int h) {
    QImage photo(w, h, kPictureFormat);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            photo.setPixel(x, y, qRgb((x * 13 + y * 3) % 256, (y * 11 + x) % 256, (x ^ y) % 256));
    return photo;
}

class DenseScreen : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ratio = qApp->devicePixelRatio();
        ASSERT_GT(ratio, 1.0) << "meant for a high-density screen: run under QT_SCALE_FACTOR, "
                                 "as ctest does";
        scale = pictureScaleFor(ratio);
        ASSERT_GE(scale, 2);
    }
    void TearDown() override {
        form.reset();
        pictureWindow.reset();
        AppTest::TearDown();
    }

    MainWindow& startNumbers(int rows, int cols, int speed = 0) {
        writeNumbersSettings(rows, cols, speed);
        MainWindow& f = start();
        EXPECT_TRUE(dialogs.errors.empty());
        return f;
    }
    MainWindow& startPhoto(const QImage& photo, int rows, int cols) {
        const std::string file = path("photo.bmp");
        EXPECT_TRUE(photo.save(QString::fromStdString(file), "BMP"));
        writeFile("quilmo.dat", "file\r\n" + file + "\r\n" + std::to_string(rows) + "\r\n" +
                                    std::to_string(cols) + "\r\n0\r\n");
        MainWindow& f = start();
        EXPECT_TRUE(dialogs.errors.empty());
        pictureWindow = std::make_unique<PictureWindow>();
        f.setPictureWindow(pictureWindow.get());
        return f;
    }
    void expectDense(const QImage& picture, const QSize& logical, const char* what) const {
        EXPECT_EQ(picture.devicePixelRatio(), scale) << what;
        EXPECT_EQ(picture.size(), logical * scale) << what;
    }

    qreal ratio = 1;
    int32_t scale = 1;
    std::unique_ptr<PictureWindow> pictureWindow;
};

TEST_F(DenseScreen, TheNumberedBoardKeepsItsLogicalSizes) {
    MainWindow& f = startNumbers(4, 4);
    const Pictures& p = f.pictures();
    EXPECT_EQ(p.scale, scale);
    EXPECT_EQ(p.tileWidth, 50);
    EXPECT_EQ(p.tileHeight, 50);
    EXPECT_EQ(QSize(p.width(), p.height()), QSize(200, 200));
    expectDense(p.source, {200, 200}, "source");
    expectDense(p.shown, {200, 200}, "shown");
    expectDense(p.tileBuf, {50, 50}, "tileBuf");
    expectDense(boardView(f)->picture(), {200, 200}, "the board image's copy");
    // The window fitted as at one to one: 260 x 260 of client area, widened to 400, centred.
    EXPECT_EQ(boardView(f)->geometry(), QRect(30, 30, 200, 200));
    EXPECT_EQ(f.frameGeometry().width(), 400);
    EXPECT_EQ(f.clientSize(), QSize(400 - (f.frameGeometry().width() - f.width()), 260));
    const QRect screen = f.screen()->availableGeometry();
    EXPECT_EQ(screen.size(), QSize(800, 800)) << "the logical screen of the one-to-one tests";
    EXPECT_EQ(f.frameGeometry().left() - screen.left(), (screen.width() - 400) / 2);
}

TEST_F(DenseScreen, APhotoKeepsItsLogicalSizesAndShowsMoreOfItsPixels) {
    const QImage photo = detailedPhoto(1600, 1200);
    MainWindow& f = startPhoto(photo, 4, 4);
    const Pictures& p = f.pictures();
    // As a 4 x 4 grid in the designed 666 x 580 client area, at any density.
    EXPECT_EQ(p.tileWidth, 151);
    EXPECT_EQ(p.tileHeight, 113);
    EXPECT_EQ(QSize(p.width(), p.height()), QSize(604, 452));
    EXPECT_EQ(boardView(f)->size(), QSize(604, 452));
    EXPECT_EQ(f.clientSize(), QSize(664, 512));
    EXPECT_EQ(label(f, object_name::kFileNameLabel)->y(), 489);
    expectDense(p.source, {604, 452}, "source");
    // The photo stretched to the device size, not the one-to-one picture blown up.
    Pictures want;
    makeFilePicture(want, photo, 4, 4, 666, 580, scale);
    EXPECT_EQ(differingPixels(p.source, want.source), 0);
}

TEST_F(DenseScreen, ClicksAndSlidesWorkInLogicalPixels) {
    MainWindow& f = startNumbers(4, 4);
    // x = 149 is the last logical pixel column of column 3 (a line pixel); x = 150 is column 4.
    f.onBoardPressed(Qt::LeftButton, {}, 150, 160);
    EXPECT_EQ(TestAccess::board(f).blankCol, 4) << "the blank itself";
    f.onBoardHovered({}, 149, 199);
    EXPECT_EQ(boardView(f)->cursor().shape(), Qt::PointingHandCursor);
    f.onBoardPressed(Qt::LeftButton, {}, 149, 199);
    EXPECT_EQ(TestAccess::board(f).blankCol, 3);
    EXPECT_EQ(TestAccess::board(f).at(4, 4), 15);

    for (int speed : {0, 4}) {
        SCOPED_TRACE(speed);
        speedSlider(f)->setValue(speed);
        Board& b = TestAccess::board(f);
        RandomEngine random(5);
        for (int i = 0; i < 30; ++i) {
            const int draw = static_cast<int>(random() % 4);
            const int col = b.blankCol + (draw == 2 ? -1 : draw == 3 ? 1 : 0);
            const int row = b.blankRow + (draw == 0 ? -1 : draw == 1 ? 1 : 0);
            if (col < 1 || col > b.cols || row < 1 || row > b.rows) continue;
            const int32_t tile = b.at(row, col);
            const QPoint p = cellCentre(f, col, row);
            const int32_t blankCol = b.blankCol;
            const int32_t blankRow = b.blankRow;
            f.onBoardPressed(Qt::LeftButton, {}, p.x(), p.y());
            ASSERT_EQ(b.at(blankRow, blankCol), tile) << "click " << i;
            ASSERT_EQ(b.blankCol, col);
            ASSERT_EQ(b.blankRow, row);
            ASSERT_EQ(differingPixels(f.pictures().shown, expectedShown(f.pictures(), b)), 0)
                << "after click " << i;
            ASSERT_EQ(differingPixels(boardView(f)->picture(), f.pictures().shown), 0)
                << "the board image shows it, after click " << i;
        }
        speedSlider(f)->setValue(0);
    }
}

// The board image hands the screen the picture's own pixels: at a whole-number ratio one to one,
// at a fractional one the dense picture smoothly reduced, never blocks of blown-up pixels.
TEST_F(DenseScreen, TheScreenGetsThePicturesOwnPixels) {
    MainWindow& f = startNumbers(4, 4);
    f.show();
    QCoreApplication::processEvents();
    const QPoint p = cellCentre(f, 3, 4);
    f.onBoardPressed(Qt::LeftButton, {}, p.x(), p.y()); // drawn by a slide's partial repaints
    const QPixmap grabbed = boardView(f)->grab();
    EXPECT_EQ(grabbed.devicePixelRatio(), ratio);
    const QImage screen = grabbed.toImage().convertToFormat(kPictureFormat);
    const QImage& shown = f.pictures().shown;
    const QSize device(qRound(200 * ratio), qRound(200 * ratio));
    ASSERT_EQ(screen.size(), device);
    if (ratio == scale) {
        EXPECT_EQ(differingPixels(screen, shown), 0);
    } else {
        const QImage reduced =
            shown.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_LE(largestChannelDifference(screen, reduced), 32)
            << "the dense picture reduced to the screen";
        // A grid line is two logical pixels: three device pixels here, white in the middle.
        const int x = qRound(150 * ratio) - 1;
        EXPECT_EQ(screen.pixel(x, qRound(25 * ratio)), kWhite);
    }
    f.hide();
}

TEST_F(DenseScreen, TheFinishedLookIsAtTheScreensDensity) {
    MainWindow& f = startNumbers(4, 4);
    // A timed game played to its end.
    startButton(f)->click();
    oneMoveFromSolved(f);
    finishingClick(f);
    const QImage& look = boardView(f)->picture();
    expectDense(look, {200, 200}, "finished look");
    // The outer line is one logical pixel: `scale` device pixels, all silver.
    for (int i = 0; i < scale; ++i)
        EXPECT_EQ(look.pixel(i, 10 * scale), kSilver) << i;
    EXPECT_EQ(look.pixel(scale, 10 * scale), kTeal);
    EXPECT_EQ(look.pixel(175 * scale, 175 * scale), kSilver) << "the blank tile";
    EXPECT_FALSE(boardView(f)->isEnabled());
}

TEST_F(DenseScreen, TheShowImageWindowHasItsLogicalSizeAndTheDensity) {
    MainWindow& f = startPhoto(detailedPhoto(200, 300), 3, 3);
    f.show();
    QCoreApplication::processEvents();
    f.onShowImageTriggered();
    ASSERT_TRUE(f.imageShown());
    const Pictures& p = f.pictures();
    const QRect screen = f.screen()->availableGeometry();
    const int frameW = std::max(pictureWindow->frameGeometry().width() - pictureWindow->width(),
                                f.frameGeometry().width() - f.width());
    const ImageWindowSize want =
        imageWindowSize(screen.width(), f.frameGeometry().width(), frameW, p.width(), p.height());
    ASSERT_EQ(want.width, p.width()) << "this case has room for the picture's own width";
    EXPECT_EQ(pictureWindow->size(), QSize(want.width, want.height));
    EXPECT_EQ(control<ImageView>(*pictureWindow, object_name::kBoard)->size(),
              QSize(want.width, want.height));
    const QImage& there = control<ImageView>(*pictureWindow, object_name::kBoard)->picture();
    expectDense(there, {want.width, want.height}, "Show Image");
    // At the picture's own size: the source itself, pixel for pixel.
    EXPECT_EQ(differingPixels(there, p.source), 0);
    pictureWindow->close();
}

} // namespace
} // namespace quilmo::test
