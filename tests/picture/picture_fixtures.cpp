// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_fixtures.h"

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <memory>

#include <jpeglib.h>

namespace quilmo::fixtures {

namespace {

// Produces the picture files and images that tests read back. JPEG encoding happens in the
// row-based writeJpeg, which asks a callback for one RGB row at a time and converts it to grey or
// ink samples when needed; the QImage overload only supplies that callback. An already written
// JPEG can then have its claimed size changed in place. EXIF and BMP structures are assembled byte
// by byte through putLittle, so their layout does not depend on the host.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Low byte first whatever the host's byte order; bits above the given byte count are dropped.
// 0x0112 in two bytes gives 12 01.
void putLittle(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Adobe's CMYK JPEGs store the inks inverted; black takes the darkest part of each pixel.
void rgbToInvertedCmyk(const std::vector<uint8_t>& rgb, std::vector<uint8_t>& cmyk, int width) {
    for (int x = 0; x < width; ++x) {
        const unsigned r = rgb[x * 3];
        const unsigned g = rgb[x * 3 + 1];
        const unsigned b = rgb[x * 3 + 2];
        // Already the inverted black: 255 means no black ink. For (100, 50, 200) k is 200 and the
        // row gets 127, 63, 255, 200; multiplying an ink by k / 255 gives the colour back, less
        // rounding.
        const unsigned k = std::max({r, g, b});
        uint8_t* out = &cmyk[static_cast<size_t>(x) * 4];
        // A black pixel has k = 0, which must not reach the division.
        out[0] = static_cast<uint8_t>(k ? r * 255 / k : 0);
        out[1] = static_cast<uint8_t>(k ? g * 255 / k : 0);
        out[2] = static_cast<uint8_t>(k ? b * 255 / k : 0);
        out[3] = static_cast<uint8_t>(k);
    }
}

// The weights 3, 6 and 1 add up to 10, so white gives 2550 / 10 = 255 and no sum overflows the
// byte.
void rgbToGrey(const std::vector<uint8_t>& rgb, std::vector<uint8_t>& grey, int width) {
    for (int x = 0; x < width; ++x)
        grey[x] = static_cast<uint8_t>((rgb[x * 3] * 3 + rgb[x * 3 + 1] * 6 + rgb[x * 3 + 2]) / 10);
}

// Depends on its arguments alone, so a seed always gives the same picture. Unsigned wrap-around is
// intended, and the shifts carry high bits down into the low ones that detailedPicture uses.
uint32_t hash(uint32_t x, uint32_t y, uint32_t seed) {
    uint32_t h = x * 0x9E3779B1u ^ (y + 0x7F4A7C15u) * 0x85EBCA77u ^ seed * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h;
}

} // namespace

std::vector<uint8_t> exifOrientationSegment(int orientation) {
    // "Exif" and two NULs, a little-endian TIFF header, then IFD0 at offset 8 with one entry.
    std::vector<uint8_t> segment = {'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0};
    // Counted from the "II" of the TIFF header, not from the start of the segment.
    putLittle(segment, 8, 4);
    putLittle(segment, 1, 2);      // one entry
    putLittle(segment, 0x0112, 2); // Orientation
    putLittle(segment, 3, 2);      // SHORT
    putLittle(segment, 1, 4);      // one value, held in the entry itself
    putLittle(segment, static_cast<uint32_t>(orientation), 2);
    // The value field is four bytes wide; a SHORT fills the first two and these pad the rest.
    putLittle(segment, 0, 2);
    putLittle(segment, 0, 4); // no further IFD
    return segment;
}

bool writeJpeg(const std::string& path, int width, int height, const RowSource& rows,
               const JpegOptions& options) {
    // unique_ptr skips its deleter for a null pointer, so a failed open never reaches fclose.
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) return false;
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file.get());
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    switch (options.colours) {
    case JpegColours::Rgb:
        info.input_components = 3;
        info.in_color_space = JCS_RGB;
        break;
    case JpegColours::Grey:
        info.input_components = 1;
        info.in_color_space = JCS_GRAYSCALE;
        break;
    case JpegColours::Cmyk:
        info.input_components = 4;
        info.in_color_space = JCS_CMYK;
        break;
    }
    // Reads in_color_space, so the switch must come first; it also resets the compression
    // parameters, so every override has to follow it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, options.quality, TRUE);
    if (options.lumaH != 0) info.comp_info[0].h_samp_factor = options.lumaH;
    if (options.lumaV != 0) info.comp_info[0].v_samp_factor = options.lumaV;
    if (options.progressive) jpeg_simple_progression(&info);
    info.restart_interval = options.restartInterval;
    jpeg_start_compress(&info, TRUE);
    // libjpeg accepts extra markers only between jpeg_start_compress and the first scanline.
    if (options.exifOrientation != 0) {
        const std::vector<uint8_t> exif = exifOrientationSegment(options.exifOrientation);
        jpeg_write_marker(&info, JPEG_APP0 + 1, exif.data(), static_cast<unsigned>(exif.size()));
    }
    std::vector<uint8_t> rgb(static_cast<size_t>(width) * 3);
    // Sized for the widest case, four CMYK bytes a pixel; grey uses the first quarter.
    std::vector<uint8_t> samples(static_cast<size_t>(width) * 4);
    while (info.next_scanline < info.image_height) {
        rows(static_cast<int>(info.next_scanline), rgb);
        JSAMPROW row = samples.data();
        switch (options.colours) {
        case JpegColours::Rgb:
            row = rgb.data();
            break;
        case JpegColours::Grey:
            rgbToGrey(rgb, samples, width);
            break;
        case JpegColours::Cmyk:
            rgbToInvertedCmyk(rgb, samples, width);
            break;
        }
        // Advances next_scanline, which is what ends the loop.
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return std::ferror(file.get()) == 0;
}

bool writeJpeg(const std::string& path, const QImage& picture, const JpegOptions& options) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    return writeJpeg(
        path, rgb.width(), rgb.height(),
        [&](int y, std::vector<uint8_t>& row) {
            // QImage pads its rows to four bytes; copying row.size() bytes leaves the padding out.
            // At width 5 that is 15 of 16 bytes.
            std::copy_n(rgb.constScanLine(y), row.size(), row.begin());
        },
        options);
}

bool patchJpegSize(const std::string& path, uint16_t width, uint16_t height) {
    QFile file(QString::fromLocal8Bit(path.c_str()));
    if (!file.open(QIODevice::ReadWrite)) return false;
    QByteArray bytes = file.readAll();
    // The frame header: FF C0 (baseline) or FF C2 (progressive), length, precision, height, width.
    for (qsizetype i = 0; i + 9 < bytes.size(); ++i) {
        const auto marker = static_cast<uint8_t>(bytes[i + 1]);
        // The casts matter where char is signed: 0xFF would otherwise compare as -1. The first
        // match is the one patched.
        if (static_cast<uint8_t>(bytes[i]) != 0xFF || (marker != 0xC0 && marker != 0xC2)) continue;
        bytes[i + 5] = static_cast<char>(height >> 8);
        bytes[i + 6] = static_cast<char>(height & 0xFF);
        bytes[i + 7] = static_cast<char>(width >> 8);
        bytes[i + 8] = static_cast<char>(width & 0xFF);
        // The byte count is unchanged, so writing from the start replaces the old content exactly.
        return file.seek(0) && file.write(bytes) == bytes.size();
    }
    return false;
}

QImage detailedPicture(int width, int height, uint32_t seed) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const uint32_t noise = hash(static_cast<uint32_t>(x), static_cast<uint32_t>(y), seed);
            // A left-to-right ramp plus noise of 0 to 63, wrapped: 240 + 40 becomes 24. The max
            // keeps a one-pixel width from dividing by zero.
            const int r = (x * 255 / std::max(width - 1, 1) + static_cast<int>(noise & 63)) % 256;
            // A top-to-bottom ramp, with 90 added in alternate cells 3 pixels wide and 5 high.
            const int g = (y * 255 / std::max(height - 1, 1) + ((x / 3 + y / 5) % 2) * 90) % 256;
            const int b = static_cast<int>((noise >> 8) & 255);
            line[x] = qRgb(r, g, b);
        }
    }
    return picture;
}

bool writeBmpHeader(const std::string& path, int32_t width, int32_t height, int64_t pixelBytes) {
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) return false;
    // BMP rows are padded to a multiple of four bytes: width 5 needs 15 and takes 16.
    const uint32_t rowBytes = (static_cast<uint32_t>(width) * 3 + 3) & ~3u;
    const uint32_t imageBytes = rowBytes * static_cast<uint32_t>(height);
    std::vector<uint8_t> header = {'B', 'M'};
    // Follows from width and height, never from pixelBytes, so the file may hold far less than it
    // claims.
    putLittle(header, 54 + imageBytes, 4); // file size, as the header claims it
    putLittle(header, 0, 4);
    putLittle(header, 54, 4); // pixel data offset
    putLittle(header, 40, 4); // BITMAPINFOHEADER
    putLittle(header, static_cast<uint32_t>(width), 4);
    putLittle(header, static_cast<uint32_t>(height), 4);
    putLittle(header, 1, 2);  // planes
    putLittle(header, 24, 2); // bits a pixel
    putLittle(header, 0, 4);  // no compression
    putLittle(header, imageBytes, 4);
    putLittle(header, 2835, 4);
    putLittle(header, 2835, 4);
    putLittle(header, 0, 4);
    putLittle(header, 0, 4);
    if (std::fwrite(header.data(), 1, header.size(), file.get()) != header.size()) return false;
    const std::vector<uint8_t> grey(64 * 1024, 0x80);
    // Goes out in blocks of at most 64 KiB, so memory stays small: 100000 bytes are written as
    // 65536 and 34464. Zero skips the loop.
    for (int64_t left = pixelBytes; left > 0;) {
        const size_t n = static_cast<size_t>(std::min<int64_t>(left, 64 * 1024));
        if (std::fwrite(grey.data(), 1, n, file.get()) != n) return false;
        left -= static_cast<int64_t>(n);
    }
    return true;
}

} // namespace quilmo::fixtures
