// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures as a screen at one device pixel per logical pixel gets them, fingerprinted: every
// step from building a picture to the finished look, for several grids and window sizes. The
// fingerprints were taken from the pictures as drawn before the game learned to draw at a
// screen's device pixel ratio; at a ratio of 1 each picture must stay byte for byte the same.

#include "picture/pictures.h"

#include "board/board.h"
#include "board/slide_geometry.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace quilmo {
namespace {

// SHA-1 of the picture's size and of its pixels, row by row (without any padding).
std::string fingerprint(const QImage& picture) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const QByteArray size =
        QByteArray::number(picture.width()) + 'x' + QByteArray::number(picture.height()) + ':';
    hash.addData(size);
    for (int y = 0; y < picture.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(picture.constScanLine(y)),
                                    qsizetype{picture.width()} * 4));
    return hash.result().toHex().left(16).toStdString();
}

// The game's steps on a built picture: the grid lines, a mix redrawn, one whole slide of 7
// frames, the finished look. One fingerprint for each picture along the way.
std::string stepsFingerprint(Pictures& p, int32_t rows, int32_t cols) {
    std::ostringstream prints;
    prints << fingerprint(p.source);
    Board board;
    board.rows = rows;
    board.cols = cols;
    resetBoard(board);
    drawGridLines(p, rows, cols);
    prints << " " << fingerprint(p.shown);
    RandomEngine random(11);
    mixTiles(board, 300, random);
    redrawCells(p, board);
    prints << " " << fingerprint(p.shown);
    const int32_t col = board.blankCol > 1 ? board.blankCol - 1 : board.blankCol + 1;
    const int32_t row = board.blankRow;
    const SlideDirection dir = slideDirection(col, row, board.blankCol, board.blankRow);
    grabTile(p, col, row);
    for (int32_t k = 1; k <= 7; ++k)
        drawSlideFrame(p, slideFrame(dir, col, row, board.blankCol, board.blankRow, p.tileWidth,
                                     p.tileHeight, slideOffset(k, p.tileWidth, 7)));
    prints << " " << fingerprint(p.shown);
    QImage finished;
    drawFinishedLook(p.shown, finished);
    prints << " " << fingerprint(finished);
    return prints.str();
}

TEST(PicturesAtRatioOne, NumberedPicturesAreAsTheyWere) {
    struct Case {
        int32_t rows, cols, clientW, clientH;
        const char* want;
    };
    const Case cases[] = {
        {4, 4, 666, 580,
         "2101a950d4e43c61 943aed8435b74de4 407990a1e9728d5c 615ef8126afc140b 940d1e814bb01027"},
        {2, 2, 666, 580,
         "0e33bbbef00e966d 0d5d476e9e450cd1 17bf40e14979b7c5 9032bc19783a84bc 06aff8886e9c59c7"},
        {30, 30, 666, 580,
         "ade22a9fe2d6226b 418476f0e29a59fd 269e8baeda5cfd64 4cea00bb4b9efaed 2aa8f3eba6643a01"},
        {3, 5, 400, 300,
         "214f1169ad7e67a0 bb6a2f0687f4b9f2 aa87ed08735528b9 1be7b11ac0907735 76a78a9f4e25083c"},
        {30, 2, 666, 1200,
         "f6e3d5450a71b6ef 10f9bc0b2d0c1341 f36718b64c77f45a 8bce7973dffc3dba d0ece02ab1721a81"},
        {7, 13, 900, 700,
         "c41894e9cfee1387 74ca9854623158f1 5ce25417bbd8cbc4 69cc04414e5dee9c fb0091d5607454d6"},
    };
    for (const Case& c : cases) {
        Pictures p;
        makeNumbersPicture(p, c.rows, c.cols, c.clientW, c.clientH);
        EXPECT_EQ(stepsFingerprint(p, c.rows, c.cols), c.want)
            << c.rows << " x " << c.cols << " in " << c.clientW << " x " << c.clientH;
    }
}

// A photo-like picture: every pixel different, so a row or column taken from the wrong place
// shows.
QImage patternPhoto(int w, int h) {
    QImage photo(w, h, kPictureFormat);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            photo.setPixel(x, y, qRgb((x * 7 + y) % 256, (y * 5 + x / 3) % 256, (x ^ y) % 256));
    return photo;
}

TEST(PicturesAtRatioOne, FilePicturesAreAsTheyWere) {
    struct Case {
        int w, h;
        int32_t rows, cols, clientW, clientH;
        const char* want;
    };
    const Case cases[] = {
        {1024, 768, 4, 4, 666, 580,
         "7d02aed9f82e2d74 746d53e8e4239528 2af80418baedd122 4e929abd5f809650 a4e59c703a04f669"},
        {300, 700, 3, 5, 666, 580,
         "b7d44adb3440b887 62f84433ea6f4e51 f2a3bccef136665f d920b42d47dba67c a2ae3e2602058345"},
        {97, 61, 6, 4, 900, 700,
         "481c80d76766c2c9 661d16d22a97f008 7894a47b29572f90 90b9d7b6ab0bf342 db4356beb7a5ca63"},
    };
    for (const Case& c : cases) {
        Pictures p;
        makeFilePicture(p, patternPhoto(c.w, c.h), c.rows, c.cols, c.clientW, c.clientH);
        EXPECT_EQ(stepsFingerprint(p, c.rows, c.cols), c.want)
            << c.w << " x " << c.h << ", " << c.rows << " x " << c.cols;
    }
}

} // namespace
} // namespace quilmo
