// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/image_file.h"

#include "fifo_watch.h"
#include "picture/pictures.h"
#include "runtime/error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

namespace quilmo {
namespace {

class ImageFile : public ::testing::Test {
protected:
    std::string path(const char* name) const { return dir.filePath(name).toStdString(); }

    std::string save(const char* name, const char* format) {
        QImage img(40, 30, QImage::Format_RGB32);
        img.fill(qRgb(200, 40, 40));
        for (int x = 20; x < 40; ++x)
            for (int y = 0; y < 30; ++y)
                img.setPixel(x, y, qRgb(40, 40, 200));
        EXPECT_TRUE(img.save(QString::fromStdString(path(name)), format, 95));
        return path(name);
    }

    std::string message(const std::string& file, bool asJpeg) {
        try {
            readImageFile(file, asJpeg);
        } catch (const QuilmoError& e) {
            return e.message();
        }
        return "no error";
    }

    QTemporaryDir dir;
};

TEST_F(ImageFile, ReadsJpegAndBitmapAtFullSize) {
    for (const auto& [name, format, asJpeg] :
         {std::tuple{"a.jpg", "JPG", true}, std::tuple{"a.bmp", "BMP", false}}) {
        const QImage img = readImageFile(save(name, format), asJpeg);
        ASSERT_EQ(img.size(), QSize(40, 30)) << name;
        EXPECT_EQ(img.format(), kPictureFormat);
        EXPECT_NEAR(qRed(img.pixel(5, 5)), 200, 8) << name;
        EXPECT_NEAR(qBlue(img.pixel(35, 5)), 200, 8) << name;
        EXPECT_EQ(qAlpha(img.pixel(5, 5)), 255);
    }
}

TEST_F(ImageFile, ErrorsNameTheFileOrTheForm) {
    const std::string jpg = save("photo.jpg", "JPG");
    const std::string bmp = save("photo.bmp", "BMP");
    EXPECT_EQ(message(path("missing.jpg"), true), "Cannot open file " + path("missing.jpg"));
    EXPECT_EQ(message(path("missing.bmp"), false), "Cannot open file " + path("missing.bmp"));
    EXPECT_EQ(message("", false), "Cannot open file ");
    EXPECT_EQ(message(jpg, false), "Bitmap image is not valid");
    EXPECT_EQ(message(bmp, true), "JPEG error #" + std::to_string(JERR_NO_SOI));
    EXPECT_EQ(message(dir.path().toStdString(), false),
              "Cannot open file " + dir.path().toStdString());
}

// A folder is not a file that can be opened, whichever form its name asks for; reading one as
// JPEG must not report a decoder error, as if a picture had been found and was broken.
TEST_F(ImageFile, AFolderCannotBeOpenedWhateverItsName) {
    for (const char* name : {"album.jpg", "album.JPEG", "album.bmp", "album"}) {
        ASSERT_TRUE(QDir(dir.path()).mkdir(QString::fromLatin1(name))) << name;
        for (const bool asJpeg : {true, false})
            EXPECT_EQ(message(path(name), asJpeg), "Cannot open file " + path(name))
                << name << (asJpeg ? " read as JPEG" : " read as a bitmap");
    }
}

// Only a regular file is read. A FIFO with no writer, read as either form and by either call, is
// answered at once with the open error, and never waited on; a device is refused the same way.
TEST_F(ImageFile, AFifoOrADeviceIsNoFileAndIsNeverWaitedOn) {
    test::FifoWatch fifo(path("pipe.jpg"));
    Pictures pictures;
    for (const bool asJpeg : {true, false}) {
        EXPECT_EQ(message(fifo.path(), asJpeg), "Cannot open file " + fifo.path()) << asJpeg;
        try {
            loadFilePicture(pictures, fifo.path(), asJpeg, 3, 3, 300, 300);
            ADD_FAILURE() << "a FIFO was read";
        } catch (const QuilmoError& e) {
            EXPECT_EQ(e.message(), "Cannot open file " + fifo.path());
        }
        EXPECT_EQ(message("/dev/zero", asJpeg), "Cannot open file /dev/zero");
    }
    EXPECT_FALSE(fifo.hadToRelease()) << "the FIFO held the reader until it was let go";
    EXPECT_TRUE(pictures.isEmpty());
}

// A NUL ends no file name: the name is no file at all, never the one before the NUL.
TEST_F(ImageFile, ANameWithANulOpensNothing) {
    const std::string bmp = save("a.bmp", "BMP");
    const std::string withNul = bmp + std::string("\0.jpg", 5);
    EXPECT_EQ(message(withNul, false), "Cannot open file " + withNul);
}

TEST_F(ImageFile, TruncatedJpegStillDecodes) {
    // Large enough that the cut falls in the picture data, not in the header.
    QImage big(400, 300, QImage::Format_RGB32);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            big.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x ^ y) % 256));
    const std::string jpg = path("cut.jpg");
    ASSERT_TRUE(big.save(QString::fromStdString(jpg), "JPG", 90));
    QFile f(QString::fromStdString(jpg));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.resize(f.size() * 2 / 3);
    f.close();
    EXPECT_EQ(readImageFile(jpg, true).size(), QSize(400, 300));
}

// Leaves freed blocks of `bytes` full of a bright colour where the next allocation of that size
// is likely to land (the allocator reuses them), as a long-running game's heap would be.
void dirtyTheHeap(std::size_t bytes) {
    // Through a volatile pointer so that the compiler cannot drop the unused blocks.
    void* (*volatile allocate)(std::size_t) = std::malloc;
    std::vector<void*> blocks;
    for (int i = 0; i < 8; ++i) {
        blocks.push_back(allocate(bytes));
        if (blocks.back()) std::memset(blocks.back(), 0x77, bytes);
    }
    for (void* block : blocks)
        std::free(block);
}

// A bitmap that ends before its pixels do still loads, as it always has, but the rows it lacks
// come out black every time, never as whatever the memory held before (which changed from one
// load of the same file to the next).
TEST_F(ImageFile, TruncatedBitmapIsBlackWhereTheDataEnds) {
    constexpr int kSide = 64;
    constexpr int kRowsKept = 10; // stored bottom-up: these are the picture's bottom rows
    for (const bool indexed : {false, true}) {
        SCOPED_TRACE(indexed ? "palette" : "24-bit");
        QImage img(kSide, kSide, QImage::Format_RGB32);
        img.fill(qRgb(250, 250, 250));
        if (indexed)
            img =
                img.convertToFormat(QImage::Format_Indexed8, {qRgb(0, 0, 0), qRgb(250, 250, 250)});
        const std::string bmp = path(indexed ? "cut8.bmp" : "cut24.bmp");
        ASSERT_TRUE(img.save(QString::fromStdString(bmp), "BMP"));
        QFile f(QString::fromStdString(bmp));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // The pixels start where the file header's offset (bytes 10 to 13) says.
        const QByteArray header = f.read(14);
        qint64 pixelsAt = 0;
        for (int i = 13; i >= 10; --i)
            pixelsAt = pixelsAt * 256 + static_cast<unsigned char>(header[i]);
        const qint64 rowBytes = (f.size() - pixelsAt) / kSide;
        ASSERT_TRUE(f.resize(pixelsAt + kRowsKept * rowBytes));
        f.close();

        for (int load = 0; load < 3; ++load) {
            dirtyTheHeap(std::size_t{kSide} * kSide * 4);
            const QImage read = readImageFile(bmp, false);
            ASSERT_EQ(read.size(), QSize(kSide, kSide));
            EXPECT_EQ(read.pixel(5, kSide - 1), qRgb(250, 250, 250));
            for (int y = 0; y < kSide - kRowsKept; ++y)
                for (int x = 0; x < kSide; ++x)
                    ASSERT_EQ(read.pixel(x, y), qRgb(0, 0, 0))
                        << "load " << load << " at " << x << "," << y;
        }
    }
}

TEST_F(ImageFile, EmptyAndGarbageFilesAreErrorsNotCrashes) {
    const std::string empty = path("empty.jpg");
    QFile(QString::fromStdString(empty)).open(QIODevice::WriteOnly);
    EXPECT_NE(message(empty, true).find("JPEG error #"), std::string::npos);
    EXPECT_EQ(message(empty, false), "Bitmap image is not valid");
    const std::string junk = path("junk.bmp");
    QFile j(QString::fromStdString(junk));
    ASSERT_TRUE(j.open(QIODevice::WriteOnly));
    j.write("BM\xff\xff\xff\x7f garbage that claims to be a bitmap");
    j.close();
    EXPECT_EQ(message(junk, false), "Bitmap image is not valid");
}

// CMYK JPEGs (from print work) come with inverted inks; they must read as the right colours.
TEST_F(ImageFile, CmykJpegReadsAsRgb) {
    const std::string file = path("cmyk.jpg");
    std::FILE* out = std::fopen(file.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    jpeg_compress_struct info;
    jpeg_error_mgr err;
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, out);
    info.image_width = 16;
    info.image_height = 8;
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    // Inverted CMYK of pure red: C=255 (no cyan), M=0, Y=0, K=255 (no black).
    std::vector<JSAMPLE> row(16 * 4);
    for (int x = 0; x < 16; ++x) {
        row[x * 4 + 0] = 255;
        row[x * 4 + 1] = 0;
        row[x * 4 + 2] = 0;
        row[x * 4 + 3] = 255;
    }
    while (info.next_scanline < info.image_height) {
        JSAMPROW p = row.data();
        jpeg_write_scanlines(&info, &p, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(out);

    const QImage img = readImageFile(file, true);
    ASSERT_EQ(img.size(), QSize(16, 8));
    EXPECT_NEAR(qRed(img.pixel(4, 4)), 255, 6);
    EXPECT_NEAR(qGreen(img.pixel(4, 4)), 0, 6);
    EXPECT_NEAR(qBlue(img.pixel(4, 4)), 0, 6);
}

} // namespace
} // namespace quilmo
