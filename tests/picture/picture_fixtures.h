// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Picture files made on the spot, so that the tests and the benchmark read only files they wrote:
// JPEGs written with libjpeg (colour, grey or Adobe-style CMYK, baseline or progressive, with or
// without an EXIF orientation tag), damaged ones, and BMP headers.

#include <QImage>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quilmo::fixtures {

enum class JpegColours { Rgb, Grey, Cmyk };

struct JpegOptions {
    JpegColours colours = JpegColours::Rgb;
    int quality = 90;
    bool progressive = false;
    // Sampling factors of the first component (the luma, or the grey) against the others; 0 keeps
    // the library's default: 2 x 2 in colour (4:2:0), 1 x 1 in grey.
    int lumaH = 0;
    int lumaV = 0;
    // Restart markers every this many MCUs, as many cameras write them; 0 for none.
    unsigned restartInterval = 0;
    // 1 to 8 writes an EXIF APP1 segment whose orientation tag holds it; 0 writes none.
    int exifOrientation = 0;
};

// Fills `rgb` (3 bytes a pixel) with row y of the picture.
using RowSource = std::function<void(int y, std::vector<uint8_t>& rgb)>;

// Returns false if the file cannot be written.
bool writeJpeg(const std::string& path, int width, int height, const RowSource& rows,
               const JpegOptions& options = {});
bool writeJpeg(const std::string& path, const QImage& picture, const JpegOptions& options = {});

// The EXIF APP1 segment's body (after the marker and length) for one orientation tag.
std::vector<uint8_t> exifOrientationSegment(int orientation);

// Rewrites the size a JPEG's frame header claims, leaving its data as it is: a file of a few
// hundred bytes that claims a huge picture.
bool patchJpegSize(const std::string& path, uint16_t width, uint16_t height);

// A picture with detail at every scale (gradients, stripes and per-pixel noise), so that a pixel
// taken from the wrong place shows.
QImage detailedPicture(int width, int height, uint32_t seed = 1);

// Writes a BMP header for a 24-bit width x height picture, followed by `pixelBytes` bytes of
// pixel data (0 for a header alone). Returns false if the file cannot be written.
bool writeBmpHeader(const std::string& path, int32_t width, int32_t height, int64_t pixelBytes);

} // namespace quilmo::fixtures
