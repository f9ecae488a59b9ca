// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/image_file.h"

#include "picture/picture_geometry.h"
#include "picture/pictures.h"
#include "runtime/error.h"

#include <QFile>
#include <QImageIOHandler>
#include <QImageReader>
#include <QTransform>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <vector>

#include <fcntl.h>
#include <jerror.h>
#include <jpeglib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quilmo {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

[[noreturn]] void throwCannotOpen(const std::string& path) {
    //: %1 is the picture's path.
    throw QuilmoError(Message{message_context::kError,
                              QUILMO_TRANSLATE_NOOP("Error", "Cannot open file %1"),
                              {shownValue(path)}});
}

[[noreturn]] void throwJpegError(int code) {
    //: %1 is the JPEG library's message number.
    throw QuilmoError(Message{message_context::kError,
                              QUILMO_TRANSLATE_NOOP("Error", "JPEG error #%1"),
                              {std::to_string(code)}});
}

[[noreturn]] void throwBitmapNotValid() {
    throw QuilmoError(Message{message_context::kError,
                              QUILMO_TRANSLATE_NOOP("Error", "Bitmap image is not valid")});
}

// Paths are bytes in the local 8-bit encoding, as the settings file holds them, so the file is
// opened by those bytes whatever they spell; a path with a NUL in it names no file at all. Only a
// regular file is a picture: the open never waits (a FIFO with no writer would hold the game for
// good, a device could answer anything) and what it found is asked before a byte is read. The
// waiting is then turned back on for the reads, all through this one descriptor, so the file
// read is the file checked.
FilePtr openImageFile(const std::string& path) {
    if (path.empty() || path.find('\0') != std::string::npos) throwCannotOpen(path);
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) throwCannotOpen(path);
    struct stat info {};
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || flags < 0 ||
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        throwCannotOpen(path);
    }
    FilePtr file(::fdopen(fd, "rb"));
    if (!file) {
        ::close(fd);
        throwCannotOpen(path);
    }
    return file;
}

// The orientation a JPEG's EXIF tag asks for. Qt's JPEG reader finds it in the header without
// decoding a pixel. It reads the file from its start through the decoder's own descriptor, which
// is put back where it was, so that the decoder goes on from there (its buffered bytes were read
// before and stay valid).
QImageIOHandler::Transformations jpegOrientation(std::FILE* file) {
    const int fd = fileno(file);
    const off_t where = ::lseek(fd, 0, SEEK_CUR);
    if (where < 0 || ::lseek(fd, 0, SEEK_SET) != 0) return QImageIOHandler::TransformationNone;
    QImageIOHandler::Transformations orientation = QImageIOHandler::TransformationNone;
    {
        QFile device;
        if (device.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
            QImageReader reader(&device, "jpeg");
            orientation = reader.transformation();
        }
    }
    ::lseek(fd, where, SEEK_SET);
    return orientation;
}

// Turns a picture decoded as stored upright: mirrored first, then a quarter turn clockwise, as
// Qt's flags describe it.
QImage orientedPicture(const QImage& picture, QImageIOHandler::Transformations orientation) {
    QImage result = picture.mirrored(orientation.testFlag(QImageIOHandler::TransformationMirror),
                                     orientation.testFlag(QImageIOHandler::TransformationFlip));
    if (orientation.testFlag(QImageIOHandler::TransformationRotate90))
        result = result.transformed(QTransform().rotate(90));
    return result.convertToFormat(kPictureFormat);
}

// Qt refuses to decode an image above its allocation limit (128 MB by default in Qt 6.4), which
// turns away a valid 5800 x 5800 bitmap. Pictures here have a limit of their own, checked from the
// header before reading, so Qt's is raised to it for the read and put back afterwards.
class AllocationLimitForPictures {
public:
    AllocationLimitForPictures() : m_old(QImageReader::allocationLimit()) {
        constexpr int64_t kMegabytes = kMaxPicturePixels * 4 / (1024 * 1024);
        if (m_old != 0 && m_old < kMegabytes)
            QImageReader::setAllocationLimit(static_cast<int>(kMegabytes));
    }
    ~AllocationLimitForPictures() { QImageReader::setAllocationLimit(m_old); }
    AllocationLimitForPictures(const AllocationLimitForPictures&) = delete;
    AllocationLimitForPictures& operator=(const AllocationLimitForPictures&) = delete;

private:
    int m_old;
};

// An image of zero bytes from calloc, whose large blocks the system hands out as untouched zero
// pages: a short file that claims a large picture costs only the rows it holds.
// A null image where the memory or the format is not to be had.
QImage clearedImage(QSize size, QImage::Format format) {
    if (format == QImage::Format_Invalid) return {};
    const qsizetype depth = QImage::toPixelFormat(format).bitsPerPixel();
    const qsizetype bytesPerLine = (size.width() * depth + 31) / 32 * 4;
    void* const bytes = std::calloc(static_cast<size_t>(bytesPerLine * size.height()), 1);
    if (!bytes) return {};
    QImage image(
        static_cast<uchar*>(bytes), size.width(), size.height(), bytesPerLine, format,
        [](void* block) { std::free(block); }, bytes);
    if (image.isNull()) std::free(bytes);
    return image;
}

QImage readBitmap(std::FILE* file, const std::string& path) {
    QFile device;
    if (!device.open(fileno(file), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        throwCannotOpen(path);
    QImageReader reader(&device, "bmp");
    reader.setDecideFormatFromContent(false);
    const QSize claimed = reader.size();
    if (claimed.isValid() && !pictureSizeAllowed(claimed.width(), claimed.height()))
        throwBitmapNotValid();
    const AllocationLimitForPictures limit;
    // Qt's reader stops where a file ends before its pixels do and leaves the rest of the image
    // as the allocator gave it: heap leftovers, different at each load. Given an image of the
    // size and format it makes, it fills that one instead, so one cleared first is black there.
    QImage picture;
    if (claimed.isValid()) picture = clearedImage(claimed, reader.imageFormat());
    if (!reader.read(&picture) || picture.isNull()) throwBitmapNotValid();
    return picture.convertToFormat(kPictureFormat);
}

// ---- JPEG ----

struct JpegErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

void jpegErrorExit(j_common_ptr info) {
    auto* manager = reinterpret_cast<JpegErrorManager*>(info->err);
    std::longjmp(manager->jump, 1);
}

// Warnings (a truncated file, for one) are not errors: what was decoded is kept.
void jpegQuiet(j_common_ptr, int) {}

// Adobe's CMYK JPEGs store the inks inverted; this is the usual conversion to RGB.
void cmykToRgb32(const JSAMPLE* in, QRgb* out, JDIMENSION width) {
    for (JDIMENSION x = 0; x < width; ++x, in += 4) {
        const unsigned k = in[3];
        out[x] = qRgb(in[0] * k / 255, in[1] * k / 255, in[2] * k / 255);
    }
}

// Which stored pixels make the picture: the output is cut into lines (its rows, or its columns
// when a quarter turn makes each stored row a column), each line taken from one stored row.
struct SamplePlan {
    std::vector<JDIMENSION> lineRows;  // the stored row of each output line
    std::vector<int32_t> lineOrder;    // output lines in the order of their stored rows
    std::vector<JDIMENSION> pixelCols; // the stored column of each pixel along a line
    bool linesAreColumns = false;
};

// One JPEG decompression. Each step that calls the library sets the jump target of its error
// exit and holds no object with a destructor, so an error jumps back into that step, never past
// a destructor; everything that needs freeing lives in the caller.
class JpegDecoder {
public:
    explicit JpegDecoder(std::FILE* file) : m_file(file) {
        m_info.err = jpeg_std_error(&m_errors.pub);
        m_errors.pub.error_exit = jpegErrorExit;
        m_errors.pub.emit_message = jpegQuiet;
    }
    ~JpegDecoder() {
        if (m_created) jpeg_destroy_decompress(&m_info);
    }
    JpegDecoder(const JpegDecoder&) = delete;
    JpegDecoder& operator=(const JpegDecoder&) = delete;

    // Reads the header and refuses a picture too big to hold. Returns 0 or the error code.
    int readHeader();
    int32_t width() const { return static_cast<int32_t>(m_info.image_width); }
    int32_t height() const { return static_cast<int32_t>(m_info.image_height); }

    // Decodes every row into `picture`, already of the stored size.
    int readWhole(QImage& picture, std::vector<JSAMPLE>& cmykRow);

    // Decodes the rows the plan uses, one at a time into `row`, and skips the others; each is
    // copied into its lines of `picture` at once.
    int readSampled(const SamplePlan& plan, QImage& picture, std::vector<QRgb>& row,
                    std::vector<JSAMPLE>& cmykRow);

private:
    int failure() const { return m_errors.pub.msg_code == 0 ? -1 : m_errors.pub.msg_code; }
    // Reads the next row as RGB32 into `out`.
    void readRow(QRgb* out, std::vector<JSAMPLE>& cmykRow);
    // Moves on to `row` without decoding the rows before it where that is safe.
    void skipTo(JDIMENSION row, QRgb* scratch, std::vector<JSAMPLE>& cmykRow);

    std::FILE* m_file;
    jpeg_decompress_struct m_info{};
    JpegErrorManager m_errors{};
    bool m_created = false;
    bool m_cmyk = false;
};

int JpegDecoder::readHeader() {
    if (setjmp(m_errors.jump)) return failure();
    jpeg_create_decompress(&m_info);
    m_created = true;
    jpeg_stdio_src(&m_info, m_file);
    jpeg_read_header(&m_info, TRUE);
    if (!pictureSizeAllowed(m_info.image_width, m_info.image_height)) return JERR_IMAGE_TOO_BIG;
    m_cmyk = m_info.jpeg_color_space == JCS_CMYK || m_info.jpeg_color_space == JCS_YCCK;
    m_info.out_color_space = m_cmyk ? JCS_CMYK : JCS_EXT_BGRX;
    return 0;
}

void JpegDecoder::readRow(QRgb* out, std::vector<JSAMPLE>& cmykRow) {
    JSAMPROW samples = m_cmyk ? cmykRow.data() : reinterpret_cast<JSAMPROW>(out);
    jpeg_read_scanlines(&m_info, &samples, 1);
    if (m_cmyk) cmykToRgb32(cmykRow.data(), out, m_info.output_width);
}

// The decoder makes rows in groups as tall as the largest vertical sampling factor. A skip that
// starts inside a group can hand back a wrong row next where the group is filled without its
// neighbours (a grey JPEG sampled 2 x 2, a luma sampled 3 x 2, for two; libjpeg-turbo issue 915,
// in Debian 12's 2.1.5), so the rows up to the group's end are read instead.
void JpegDecoder::skipTo(JDIMENSION row, QRgb* scratch, std::vector<JSAMPLE>& cmykRow) {
    const auto group = static_cast<JDIMENSION>(m_info.max_v_samp_factor);
    while (m_info.output_scanline < row && m_info.output_scanline % group != 0)
        readRow(scratch, cmykRow);
    if (m_info.output_scanline < row) jpeg_skip_scanlines(&m_info, row - m_info.output_scanline);
}

int JpegDecoder::readWhole(QImage& picture, std::vector<JSAMPLE>& cmykRow) {
    if (setjmp(m_errors.jump)) return failure();
    jpeg_start_decompress(&m_info);
    if (m_cmyk) cmykRow.resize(static_cast<size_t>(m_info.output_width) * 4u);
    while (m_info.output_scanline < m_info.output_height) {
        const int y = static_cast<int>(m_info.output_scanline);
        readRow(reinterpret_cast<QRgb*>(picture.scanLine(y)), cmykRow);
    }
    jpeg_finish_decompress(&m_info);
    return 0;
}

int JpegDecoder::readSampled(const SamplePlan& plan, QImage& picture, std::vector<QRgb>& row,
                             std::vector<JSAMPLE>& cmykRow) {
    if (setjmp(m_errors.jump)) return failure();
    jpeg_start_decompress(&m_info);
    if (m_cmyk) cmykRow.resize(static_cast<size_t>(m_info.output_width) * 4u);
    auto* const pixels = reinterpret_cast<QRgb*>(picture.bits());
    const size_t rowStride = static_cast<size_t>(picture.bytesPerLine()) / sizeof(QRgb);
    const size_t lineStep = plan.linesAreColumns ? 1 : rowStride;
    const size_t pixelStep = plan.linesAreColumns ? rowStride : 1;
    bool haveRow = false;
    JDIMENSION rowHeld = 0;
    for (const int32_t line : plan.lineOrder) {
        const JDIMENSION want = plan.lineRows[static_cast<size_t>(line)];
        if (!haveRow || rowHeld != want) {
            skipTo(want, row.data(), cmykRow);
            readRow(row.data(), cmykRow);
            haveRow = true;
            rowHeld = want;
        }
        QRgb* out = pixels + static_cast<size_t>(line) * lineStep;
        for (const JDIMENSION col : plan.pixelCols) {
            *out = row[col];
            out += pixelStep;
        }
    }
    // The rows after the last one used are skipped too, up to the very last, which is read: a
    // skip to the end would stop reading the data, and damage there must fail as in a whole
    // decode.
    if (m_info.output_scanline < m_info.output_height) {
        skipTo(m_info.output_height - 1, row.data(), cmykRow);
        readRow(row.data(), cmykRow);
    }
    jpeg_finish_decompress(&m_info);
    return 0;
}

// The stored pixels that make the picture of `layout` at `scale` device pixels a logical one from
// a storedW x storedH JPEG shown with `orientation`: each scaled pixel's place in the upright
// image, by the same stretch as makeFilePicture, taken back through the mirror and the quarter
// turn to the stored image.
SamplePlan samplePlan(int32_t storedW, int32_t storedH,
                      QImageIOHandler::Transformations orientation, const FilePictureLayout& layout,
                      int32_t rows, int32_t cols, int32_t scale) {
    const bool mirror = orientation.testFlag(QImageIOHandler::TransformationMirror);
    const bool flip = orientation.testFlag(QImageIOHandler::TransformationFlip);
    const bool quarterTurn = orientation.testFlag(QImageIOHandler::TransformationRotate90);
    const int32_t uprightW = quarterTurn ? storedH : storedW;
    const int32_t uprightH = quarterTurn ? storedW : storedH;
    std::vector<int32_t> xs = stretchSources(uprightW, layout.scaled.width * scale);
    std::vector<int32_t> ys = stretchSources(uprightH, layout.scaled.height * scale);
    xs.resize(static_cast<size_t>(layout.tileWidth) * static_cast<size_t>(cols * scale));
    ys.resize(static_cast<size_t>(layout.tileHeight) * static_cast<size_t>(rows * scale));
    // A quarter turn clockwise puts stored (column c, row r) at upright (storedH-1-r, c).
    const auto storedCol = [&](int32_t c) {
        return static_cast<JDIMENSION>(mirror ? storedW - 1 - c : c);
    };
    const auto storedRow = [&](int32_t r) {
        return static_cast<JDIMENSION>(flip ? storedH - 1 - r : r);
    };
    SamplePlan plan;
    plan.linesAreColumns = quarterTurn;
    const std::vector<int32_t>& lines = quarterTurn ? xs : ys;
    const std::vector<int32_t>& along = quarterTurn ? ys : xs;
    for (const int32_t v : lines)
        plan.lineRows.push_back(storedRow(quarterTurn ? storedH - 1 - v : v));
    for (const int32_t u : along)
        plan.pixelCols.push_back(storedCol(u));
    plan.lineOrder.resize(lines.size());
    std::iota(plan.lineOrder.begin(), plan.lineOrder.end(), 0);
    std::stable_sort(plan.lineOrder.begin(), plan.lineOrder.end(), [&](int32_t a, int32_t b) {
        return plan.lineRows[static_cast<size_t>(a)] < plan.lineRows[static_cast<size_t>(b)];
    });
    return plan;
}

void loadJpegPicture(Pictures& pictures, std::FILE* file, int32_t rows, int32_t cols,
                     int32_t clientW, int32_t clientH, int32_t scale) {
    JpegDecoder decoder(file);
    if (const int code = decoder.readHeader()) throwJpegError(code);
    // Asked only of a file that is a JPEG of a size we take.
    const QImageIOHandler::Transformations orientation = jpegOrientation(file);
    const bool quarterTurn = orientation.testFlag(QImageIOHandler::TransformationRotate90);
    const FilePictureLayout layout = checkedFilePictureLayout(
        quarterTurn ? decoder.height() : decoder.width(),
        quarterTurn ? decoder.width() : decoder.height(), rows, cols, clientW, clientH);
    const SamplePlan plan =
        samplePlan(decoder.width(), decoder.height(), orientation, layout, rows, cols, scale);
    // Built aside and set only once the whole file has decoded: a failure changes nothing.
    QImage picture(layout.tileWidth * cols * scale, layout.tileHeight * rows * scale,
                   kPictureFormat);
    if (picture.isNull()) throwJpegError(JERR_OUT_OF_MEMORY);
    std::vector<QRgb> row(static_cast<size_t>(decoder.width()));
    std::vector<JSAMPLE> cmykRow;
    if (const int code = decoder.readSampled(plan, picture, row, cmykRow)) throwJpegError(code);
    setFilePicture(pictures, picture, layout, rows, cols, scale);
}

QImage readJpegWhole(std::FILE* file) {
    JpegDecoder decoder(file);
    if (const int code = decoder.readHeader()) throwJpegError(code);
    const QImageIOHandler::Transformations orientation = jpegOrientation(file);
    QImage picture(decoder.width(), decoder.height(), kPictureFormat);
    if (picture.isNull()) throwJpegError(JERR_OUT_OF_MEMORY);
    std::vector<JSAMPLE> cmykRow;
    if (const int code = decoder.readWhole(picture, cmykRow)) throwJpegError(code);
    if (orientation == QImageIOHandler::TransformationNone) return picture;
    return orientedPicture(picture, orientation);
}

} // namespace

void loadFilePicture(Pictures& pictures, const std::string& path, bool asJpeg, int32_t rows,
                     int32_t cols, int32_t clientW, int32_t clientH, int32_t scale) {
    const FilePtr file = openImageFile(path);
    if (asJpeg) {
        loadJpegPicture(pictures, file.get(), rows, cols, clientW, clientH, scale);
        return;
    }
    const QImage picture = readBitmap(file.get(), path);
    makeFilePicture(pictures, picture, rows, cols, clientW, clientH, scale);
}

QImage readImageFile(const std::string& path, bool asJpeg) {
    const FilePtr file = openImageFile(path);
    return asJpeg ? readJpegWhole(file.get()) : readBitmap(file.get(), path);
}

} // namespace quilmo
