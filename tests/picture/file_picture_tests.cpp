// SPDX-License-Identifier: GPL-3.0-or-later
// The picture from an image file as the window loads it: the JPEG decoded row by row must give
// exactly the pixels of a whole decode scaled by makeFilePicture, turned upright by its EXIF
// orientation; every refused file leaves the pictures as they were.
#include "picture/image_file.h"

#include "picture/picture_geometry.h"
#include "picture/pictures.h"
#include "picture_fixtures.h"
#include "runtime/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTransform>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

namespace quilmo {
namespace {

using fixtures::JpegColours;
using fixtures::JpegOptions;

// The upright picture for each EXIF orientation, by the tag's own definition.
QImage exifUpright(const QImage& stored, int orientation) {
    switch (orientation) {
    case 2: // mirrored left to right
        return stored.mirrored(true, false);
    case 3:
        return stored.transformed(QTransform().rotate(180));
    case 4: // mirrored top to bottom
        return stored.mirrored(false, true);
    case 5: // mirrored left to right, then a quarter turn anticlockwise
        return stored.mirrored(true, false).transformed(QTransform().rotate(270));
    case 6: // a quarter turn clockwise
        return stored.transformed(QTransform().rotate(90));
    case 7: // mirrored left to right, then a quarter turn clockwise
        return stored.mirrored(true, false).transformed(QTransform().rotate(90));
    case 8: // a quarter turn anticlockwise
        return stored.transformed(QTransform().rotate(270));
    default:
        return stored;
    }
}

struct Grid {
    int32_t rows = 4;
    int32_t cols = 4;
    int32_t clientW = 666;
    int32_t clientH = 580;
};

// A picture unlike any file's, to see that a load replaces it or leaves it alone.
Pictures numberedPictures() {
    Pictures p;
    makeNumbersPicture(p, 3, 3, 400, 300);
    return p;
}

void expectSamePictures(const Pictures& actual, const Pictures& expected, const std::string& what) {
    EXPECT_EQ(actual.tileWidth, expected.tileWidth) << what;
    EXPECT_EQ(actual.tileHeight, expected.tileHeight) << what;
    EXPECT_EQ(actual.scale, expected.scale) << what;
    EXPECT_EQ(actual.source.devicePixelRatio(), expected.source.devicePixelRatio()) << what;
    ASSERT_EQ(actual.source.size(), expected.source.size()) << what;
    EXPECT_TRUE(actual.source == expected.source) << what;
    EXPECT_TRUE(actual.shown == expected.shown) << what;
    EXPECT_EQ(actual.tileBuf.size(), expected.tileBuf.size()) << what;
}

class LoadFilePicture : public ::testing::Test {
protected:
    // By bytes, so that names that are not UTF-8 stay as they are.
    std::string path(const std::string& name) const {
        return dir.path().toStdString() + "/" + name;
    }

    std::string writeJpeg(const std::string& name, const QImage& picture,
                          const JpegOptions& options = {}) {
        EXPECT_TRUE(fixtures::writeJpeg(path(name), picture, options)) << name;
        return path(name);
    }

    // Cuts `bytes` off the end: the picture data runs out there.
    static void cutTail(const std::string& file, qint64 bytes) {
        QFile f(QString::fromLocal8Bit(file.c_str()));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(f.size() - bytes));
    }

    // The present way to the picture: the whole file decoded as stored, turned upright, then
    // stretched and cut by makeFilePicture.
    static Pictures wholeThenScaled(const std::string& storedFile, int orientation,
                                    const Grid& grid, int32_t scale = 1) {
        Pictures p;
        makeFilePicture(p, exifUpright(readImageFile(storedFile, true), orientation), grid.rows,
                        grid.cols, grid.clientW, grid.clientH, scale);
        return p;
    }

    static std::string loadMessage(Pictures& p, const std::string& file, bool asJpeg,
                                   const Grid& grid = {}) {
        try {
            loadFilePicture(p, file, asJpeg, grid.rows, grid.cols, grid.clientW, grid.clientH);
        } catch (const QuilmoError& e) {
            return e.message();
        }
        return "loaded";
    }

    QTemporaryDir dir;
};

TEST_F(LoadFilePicture, StreamedJpegHasThePixelsOfAWholeDecodeScaled) {
    struct Case {
        const char* name;
        int width, height;
        JpegOptions options;
        Grid grid;
        bool truncated = false;
    };
    JpegOptions cmyk;
    cmyk.colours = JpegColours::Cmyk;
    JpegOptions grey;
    grey.colours = JpegColours::Grey;
    JpegOptions progressive;
    progressive.progressive = true;
    JpegOptions restarts;
    restarts.restartInterval = 7;
    JpegOptions h2v1;
    h2v1.lumaV = 1;
    JpegOptions h1v1;
    h1v1.lumaH = 1;
    h1v1.lumaV = 1;
    // Rows of a JPEG come from its decoder in groups as tall as its largest vertical sampling
    // factor; these layouts have groups of 2 to 4 rows that the decoder fills without looking at
    // the neighbouring rows, the case where a skip that starts inside a group goes wrong. Large
    // enough that the stretch leaves out two rows and more at a time.
    const auto sampled = [](JpegColours colours, int h, int v) {
        JpegOptions o;
        o.colours = colours;
        o.lumaH = h;
        o.lumaV = v;
        return o;
    };
    const auto turned = [](int orientation) {
        JpegOptions o;
        o.exifOrientation = orientation;
        return o;
    };
    const Case cases[] = {
        {"landscape", 1000, 750, {}, {}},
        {"portrait", 480, 800, {}, {}},
        {"square", 500, 500, {}, {}},
        {"smaller than the window", 40, 30, {}, {}},
        {"smaller, portrait, odd", 23, 41, {}, {3, 5, 700, 500}},
        {"CMYK", 700, 450, cmyk, {}},
        {"grey", 333, 217, grey, {}},
        {"progressive", 700, 500, progressive, {}},
        {"restart markers", 650, 430, restarts, {}},
        {"4:2:2", 641, 479, h2v1, {}},
        {"4:4:4", 643, 477, h1v1, {}},
        {"grey, 2 x 2 sampling", 1601, 1203, sampled(JpegColours::Grey, 2, 2), {}},
        {"grey, 1 x 3 sampling", 1399, 1801, sampled(JpegColours::Grey, 1, 3), {}},
        {"grey, 1 x 4 sampling", 1203, 1999, sampled(JpegColours::Grey, 1, 4), {4, 5, 400, 700}},
        {"luma 3 x 2", 1611, 1207, sampled(JpegColours::Rgb, 3, 2), {}},
        {"luma 1 x 3", 1607, 1211, sampled(JpegColours::Rgb, 1, 3), {}},
        {"odd sizes", 1001, 333, {}, {3, 7, 667, 581}},
        {"30 x 30 grid", 900, 700, {}, {30, 30, 666, 580}},
        {"30 rows, 2 columns", 200, 1300, {}, {30, 2, 400, 1000}},
        {"truncated", 800, 600, {}, {}, true},
        {"orientation 1", 640, 480, turned(1), {}},
        {"orientation 2", 640, 480, turned(2), {}},
        {"orientation 3", 640, 480, turned(3), {}},
        {"orientation 4", 640, 480, turned(4), {}},
        {"orientation 5", 640, 480, turned(5), {}},
        {"orientation 6", 640, 480, turned(6), {}},
        {"orientation 7", 640, 480, turned(7), {}},
        {"orientation 8", 640, 480, turned(8), {}},
        {"orientation 6, odd, 5 x 3", 613, 389, turned(6), {5, 3, 700, 620}},
        {"orientation 8, truncated", 700, 500, turned(8), {}, true},
    };
    uint32_t seed = 1;
    for (const Case& c : cases) {
        const QImage picture = fixtures::detailedPicture(c.width, c.height, seed++);
        const std::string file = writeJpeg(std::string(c.name) + ".jpg", picture, c.options);
        // The same JPEG without its tag: decoded, it is the picture as stored.
        JpegOptions untagged = c.options;
        untagged.exifOrientation = 0;
        const std::string stored =
            writeJpeg(std::string(c.name) + "-stored.jpg", picture, untagged);
        if (c.truncated) {
            // The same data lost from both: the tag makes the tagged file longer at its head.
            const qint64 lost = QFileInfo(QString::fromStdString(stored)).size() / 3;
            cutTail(file, lost);
            cutTail(stored, lost);
        }
        const Pictures expected = wholeThenScaled(stored, c.options.exifOrientation, c.grid);
        Pictures actual = numberedPictures();
        loadFilePicture(actual, file, true, c.grid.rows, c.grid.cols, c.grid.clientW,
                        c.grid.clientH);
        expectSamePictures(actual, expected, c.name);
    }
}

// For a high-density screen the streamed JPEG keeps s times as many of the file's rows and
// columns, again exactly those of a whole decode stretched; a bitmap takes the same way as ever.
TEST_F(LoadFilePicture, AtAFinerDensityTheStreamedJpegStillMatchesAWholeDecode) {
    struct Case {
        const char* name;
        int width, height;
        int orientation;
        Grid grid;
        int32_t scale;
        bool truncated = false;
    };
    const Case cases[] = {
        {"landscape", 1500, 1000, 0, {}, 2},
        {"portrait, thrice", 700, 1300, 0, {3, 5, 700, 500}, 3},
        {"smaller than the window", 40, 30, 0, {}, 2},
        {"orientation 6, odd, 5 x 3", 1213, 789, 6, {5, 3, 700, 620}, 2},
        {"orientation 5", 640, 480, 5, {}, 2},
        {"30 x 30 grid", 1300, 1000, 0, {30, 30, 666, 580}, 2},
        {"truncated", 1200, 900, 0, {}, 2, true},
    };
    uint32_t seed = 40;
    for (const Case& c : cases) {
        const QImage picture = fixtures::detailedPicture(c.width, c.height, seed++);
        JpegOptions tagged;
        tagged.exifOrientation = c.orientation;
        const std::string file = writeJpeg(std::string(c.name) + ".jpg", picture, tagged);
        const std::string stored = writeJpeg(std::string(c.name) + "-stored.jpg", picture);
        if (c.truncated) {
            const qint64 lost = QFileInfo(QString::fromStdString(stored)).size() / 3;
            cutTail(file, lost);
            cutTail(stored, lost);
        }
        const Pictures expected = wholeThenScaled(stored, c.orientation, c.grid, c.scale);
        ASSERT_EQ(expected.source.size(), QSize(expected.width(), expected.height()) * c.scale)
            << c.name;
        Pictures actual = numberedPictures();
        loadFilePicture(actual, file, true, c.grid.rows, c.grid.cols, c.grid.clientW,
                        c.grid.clientH, c.scale);
        expectSamePictures(actual, expected, c.name);
    }

    const QImage picture = fixtures::detailedPicture(900, 700, 9);
    const std::string bmp = path("detail.bmp");
    ASSERT_TRUE(picture.save(QString::fromStdString(bmp), "BMP"));
    Pictures expected;
    makeFilePicture(expected, picture, 4, 4, 666, 580, 2);
    Pictures actual = numberedPictures();
    loadFilePicture(actual, bmp, false, 4, 4, 666, 580, 2);
    expectSamePictures(actual, expected, "bitmap");
}

TEST_F(LoadFilePicture, ExifOrientationTurnsThePictureUpright) {
    // Stored: left half red, right half blue.
    QImage stored(80, 40, kPictureFormat);
    stored.fill(qRgb(220, 0, 0));
    for (int y = 0; y < 40; ++y)
        for (int x = 40; x < 80; ++x)
            stored.setPixel(x, y, qRgb(0, 0, 220));
    struct Case {
        int orientation;
        QSize size;
        QPoint redAt, blueAt;
    };
    const Case cases[] = {
        {0, {80, 40}, {5, 20}, {75, 20}}, {1, {80, 40}, {5, 20}, {75, 20}},
        {3, {80, 40}, {75, 20}, {5, 20}}, {6, {40, 80}, {20, 5}, {20, 75}},
        {8, {40, 80}, {20, 75}, {20, 5}}, {2, {80, 40}, {75, 20}, {5, 20}},
        {5, {40, 80}, {20, 5}, {20, 75}}, {7, {40, 80}, {20, 75}, {20, 5}},
    };
    for (const Case& c : cases) {
        JpegOptions options;
        options.exifOrientation = c.orientation;
        const std::string file =
            writeJpeg("turned" + std::to_string(c.orientation) + ".jpg", stored, options);
        const QImage upright = readImageFile(file, true);
        ASSERT_EQ(upright.size(), c.size) << c.orientation;
        EXPECT_GT(qRed(upright.pixel(c.redAt)), 180) << c.orientation;
        EXPECT_GT(qBlue(upright.pixel(c.blueAt)), 180) << c.orientation;
        // Loaded for play, the turned picture decides landscape or portrait.
        Pictures p;
        loadFilePicture(p, file, true, 2, 2, 666, 580);
        EXPECT_EQ(p.source.width() > p.source.height(), c.size.width() > c.size.height())
            << c.orientation;
    }
}

TEST_F(LoadFilePicture, RefusedFilesSayWhyAndChangeNothing) {
    const std::string good = writeJpeg("good.jpg", fixtures::detailedPicture(300, 200));
    const QImage small = fixtures::detailedPicture(16, 16);
    const auto bomb = [&](const char* name, uint16_t w, uint16_t h) {
        const std::string file = writeJpeg(name, small, {});
        EXPECT_TRUE(fixtures::patchJpegSize(file, w, h));
        return file;
    };
    const std::string bmpAsJpeg = path("bitmap.jpg");
    ASSERT_TRUE(small.save(QString::fromStdString(bmpAsJpeg), "BMP"));
    const std::string empty = path("empty.jpg");
    ASSERT_TRUE(QFile(QString::fromStdString(empty)).open(QIODevice::WriteOnly));
    // The first quantisation table renamed: the header reads, decoding then fails.
    const std::string noTable = writeJpeg("no-table.jpg", small);
    {
        QFile f(QString::fromStdString(noTable));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        QByteArray bytes = f.readAll();
        const qsizetype dqt = bytes.indexOf(QByteArray("\xFF\xDB", 2));
        ASSERT_GT(dqt, 0);
        bytes[dqt + 4] = 3;
        ASSERT_TRUE(f.seek(0));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    const std::string bmpBomb = path("bomb.bmp");
    ASSERT_TRUE(fixtures::writeBmpHeader(bmpBomb, 17000, 16000, 0));
    const std::string bmpOverLimit = path("over.bmp");
    ASSERT_TRUE(fixtures::writeBmpHeader(bmpOverLimit, 16385, 16384, 0));
    const std::string junk = path("junk.bmp");
    {
        QFile j(QString::fromStdString(junk));
        ASSERT_TRUE(j.open(QIODevice::WriteOnly));
        j.write("BM\xff\xff\xff\x7f garbage that claims to be a bitmap");
    }
    const std::string folderJpg = path("holiday.jpg");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folderJpg)));
    const std::string folderBmp = path("holiday.bmp");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folderBmp)));
    const std::string tooBig = "JPEG error #" + std::to_string(JERR_IMAGE_TOO_BIG);

    struct Case {
        const char* what;
        std::string file;
        bool asJpeg;
        std::string message;
        Grid grid;
    };
    const Case cases[] = {
        {"folder named like a JPEG", folderJpg, true, "Cannot open file " + folderJpg, {}},
        {"folder named like a BMP", folderBmp, false, "Cannot open file " + folderBmp, {}},
        {"missing JPEG", path("none.jpg"), true, "Cannot open file " + path("none.jpg"), {}},
        {"missing BMP", path("none.bmp"), false, "Cannot open file " + path("none.bmp"), {}},
        {"empty path", "", true, "Cannot open file ", {}},
        {"claims 65500 x 65500", bomb("bomb.jpg", 65500, 65500), true, tooBig, {}},
        {"claims 30000 x 30000", bomb("big.jpg", 30000, 30000), true, tooBig, {}},
        {"one row over the limit", bomb("over.jpg", 16384, 16385), true, tooBig, {}},
        {"not a JPEG", bmpAsJpeg, true, "JPEG error #" + std::to_string(JERR_NO_SOI), {}},
        {"empty JPEG", empty, true, "JPEG error #" + std::to_string(JERR_INPUT_EMPTY), {}},
        {"no quantisation table",
         noTable,
         true,
         "JPEG error #" + std::to_string(JERR_NO_QUANT_TABLE),
         {}},
        {"JPEG read as a bitmap", good, false, "Bitmap image is not valid", {}},
        {"bitmap claiming 17000 x 16000", bmpBomb, false, "Bitmap image is not valid", {}},
        {"bitmap one row over the limit", bmpOverLimit, false, "Bitmap image is not valid", {}},
        {"garbage bitmap", junk, false, "Bitmap image is not valid", {}},
        {"too small for the grid",
         bomb("strip.jpg", 3000, 20),
         true,
         "The picture is too small for a grid of this size",
         {30, 30, 666, 580}},
    };
    for (const Case& c : cases) {
        Pictures p;
        loadFilePicture(p, good, true, 4, 4, 666, 580);
        const Pictures before = p;
        const QImage source = p.source.copy();
        const QImage shown = p.shown.copy();
        EXPECT_EQ(loadMessage(p, c.file, c.asJpeg, c.grid), c.message) << c.what;
        expectSamePictures(p, before, c.what);
        EXPECT_TRUE(p.source == source) << c.what;
        EXPECT_TRUE(p.shown == shown) << c.what;
        // Nothing but the pixels was swapped behind the same size either.
        EXPECT_EQ(p.source.constBits(), before.source.constBits()) << c.what;
    }
}

// Removes files by their byte names when it goes: QTemporaryDir cannot remove a name that is not
// valid in the file name encoding.
class ByteNamedFiles {
public:
    explicit ByteNamedFiles(std::vector<std::string> names) : m_names(std::move(names)) {}
    ~ByteNamedFiles() {
        for (const std::string& name : m_names)
            std::remove(name.c_str());
    }
    ByteNamedFiles(const ByteNamedFiles&) = delete;
    ByteNamedFiles& operator=(const ByteNamedFiles&) = delete;

private:
    std::vector<std::string> m_names;
};

TEST_F(LoadFilePicture, OddPathsLoad) {
    const QImage picture = fixtures::detailedPicture(320, 240, 7);
    // A name with the byte 0xE9 ("é" in Latin-1) is not UTF-8.
    const std::string bmpName = path("caf\xE9.bmp");
    const ByteNamedFiles cleanUp({bmpName, path("caf\xE9.jpg")});
    {
        QFile f;
        std::FILE* out = std::fopen(bmpName.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        ASSERT_TRUE(f.open(out, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
        ASSERT_TRUE(picture.save(&f, "BMP"));
    }
    JpegOptions turned;
    turned.exifOrientation = 6;
    ASSERT_TRUE(fixtures::writeJpeg(path("caf\xE9.jpg"), picture, turned));
    const std::string plainJpeg = writeJpeg("plain.jpg", picture);

    struct Case {
        const char* what;
        std::string file;
        bool asJpeg;
        QImage upright; // the picture the file should give, before scaling
    };
    const Case cases[] = {
        {"bitmap whose name is not UTF-8", bmpName, false, picture},
        {"turned JPEG whose name is not UTF-8", path("caf\xE9.jpg"), true,
         exifUpright(readImageFile(plainJpeg, true), 6)},
    };
    for (const Case& c : cases) {
        Pictures expected;
        makeFilePicture(expected, c.upright, 4, 4, 666, 580);
        Pictures p = numberedPictures();
        EXPECT_EQ(loadMessage(p, c.file, c.asJpeg), "loaded") << c.what;
        expectSamePictures(p, expected, c.what);
    }
}

// Qt refuses by default to decode an image above an allocation limit (128 MB in Qt 6.4: a
// 5800 x 5800 bitmap). Rather than write such a file here, the limit is lowered below a small
// bitmap: the loader must read it all the same and put the limit back.
TEST_F(LoadFilePicture, BitmapAboveQtsAllocationLimitLoads) {
    const QImage picture = fixtures::detailedPicture(700, 600, 3); // 1.6 MB as RGB32
    const std::string file = path("wide.bmp");
    ASSERT_TRUE(picture.save(QString::fromStdString(file), "BMP"));
    const int saved = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(1);
    {
        QImageReader plain(QString::fromStdString(file), "bmp");
        EXPECT_TRUE(plain.read().isNull()) << "Qt's limit does refuse this bitmap";
    }
    Pictures p;
    const std::string message = loadMessage(p, file, false);
    const int after = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(saved);
    EXPECT_EQ(message, "loaded");
    EXPECT_EQ(after, 1);
    Pictures expected;
    makeFilePicture(expected, picture, 4, 4, 666, 580);
    expectSamePictures(p, expected, "big bitmap");
}

} // namespace
} // namespace quilmo
