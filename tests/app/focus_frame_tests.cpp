// SPDX-License-Identifier: GPL-3.0-or-later
// The focus frame round the board, at the screen's scale factor (this file runs in the plain tests
// at 1 and in the dense-screen tests at 2 and 1.5): outside the picture, every pixel of the picture
// the same with and without the keyboard, and crisp.

#include "app_fixture.h"

#include "app/board_widget.h"
#include "test_access.h"

#include <QApplication>
#include <QPixmap>
#include <QSlider>

namespace quilmo::test {
namespace {

class FocusFrame : public AppTest {};

TEST_F(FocusFrame, ShowsOutsideThePictureAndLeavesItsPixelsAlone) {
    writeNumbersSettings(3, 4, 0);
    MainWindow& f = start();
    TestAccess::mixTiles(f);
    f.show();
    QApplication::setActiveWindow(&f);
    QWidget* client = boardView(f)->parentWidget();
    // A moment after it is first shown the window fits its size to its frame, once. On a slow run
    // (the sanitizers) that can fall between the two pictures, so they are taken again then.
    QImage without;
    QImage with;
    for (int take = 0; take < 2 && (take == 0 || with.size() != without.size()); ++take) {
        speedSlider(f)->setFocus();
        QCoreApplication::processEvents();
        ASSERT_FALSE(boardView(f)->hasFocus());
        EXPECT_FALSE(boardView(f)->focusFrame()->isVisible());
        without = client->grab().toImage().convertToFormat(QImage::Format_RGB32);

        boardView(f)->setFocus();
        QCoreApplication::processEvents();
        ASSERT_TRUE(boardView(f)->hasFocus());
        EXPECT_TRUE(boardView(f)->focusFrame()->isVisible());
        with = client->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    ASSERT_EQ(with.size(), without.size());

    const qreal ratio = with.devicePixelRatio();
    auto device = [ratio](const QRect& r) {
        return QRect(qRound(r.x() * ratio), qRound(r.y() * ratio), qRound(r.width() * ratio),
                     qRound(r.height() * ratio));
    };
    const QRect picture = device(boardView(f)->geometry());
    EXPECT_EQ(with.copy(picture), without.copy(picture)) << "the picture is untouched";

    // The frame: kFrameWidth logical pixels wide, kFrameGap away from the picture, all of one
    // colour, with nothing blended at its edges; the gap between it and the picture stays white.
    const int gap = BoardWidget::kFrameGap;
    const int width = BoardWidget::kFrameWidth;
    const QRect inner = device(boardView(f)->geometry().adjusted(-gap, -gap, gap, gap));
    const QRect outer = device(
        boardView(f)->geometry().adjusted(-gap - width, -gap - width, gap + width, gap + width));
    const QRgb colour =
        boardView(f)->focusFrame()->palette().color(QPalette::Active, QPalette::Highlight).rgb();
    int64_t ring = 0;
    int64_t wrong = 0;
    int64_t changedOutside = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
            const QPoint p(x, y);
            const QRgb got = with.pixel(p) & 0xFFFFFFu;
            if (outer.contains(p) && !inner.contains(p)) {
                ++ring;
                wrong += got != (colour & 0xFFFFFFu);
            } else if (inner.contains(p) && !picture.contains(p)) {
                wrong += got != 0xFFFFFFu;
            } else if (!outer.contains(p)) {
                changedOutside += got != (without.pixel(p) & 0xFFFFFFu);
            }
        }
    EXPECT_GT(ring, 0);
    EXPECT_EQ(wrong, 0) << "a crisp frame of one colour round a white gap, at ratio " << ratio;
    EXPECT_EQ(changedOutside, 0);

    speedSlider(f)->setFocus();
    QCoreApplication::processEvents();
    EXPECT_FALSE(boardView(f)->focusFrame()->isVisible()) << "the frame goes with the keyboard";
    f.hide();
}

} // namespace
} // namespace quilmo::test
