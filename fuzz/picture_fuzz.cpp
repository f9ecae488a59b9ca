// SPDX-License-Identifier: GPL-3.0-or-later
// The picture loader as the game uses it: a file of any bytes, read as JPEG or as BMP, for any
// grid and window. Either it yields a picture cut into whole tiles with its bottom-right tile
// white, or it fails with one of the loader's messages and leaves the picture in use exactly as it
// was.
//
// Input: byte 0 picks the reader (even: JPEG, odd: BMP), bytes 1 and 2 the rows and the columns
// (2..30), byte 3 the window's client size; the rest is the file.

#include "fuzz_check.h"

#include "picture/image_file.h"
#include "picture/pictures.h"
#include "runtime/error.h"

#include <QImageReader>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

using quilmo::Pictures;

// Pictures of at most this many pixels are also decoded whole, to compare.
constexpr int64_t kWholeDecodeLimit = 4'000'000;

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// One file for every input, in a folder of the run's own, removed when the run ends.
const std::string& inputPath() {
    static const std::string path = [] {
        std::string folder =
            (std::filesystem::temp_directory_path() / "quilmo-fuzz-XXXXXX").string();
        if (!::mkdtemp(folder.data())) std::abort();
        static std::string removeAtExit;
        removeAtExit = folder;
        std::atexit([] { std::filesystem::remove_all(removeAtExit); });
        return folder + "/picture";
    }();
    return path;
}

bool samePictures(const Pictures& a, const Pictures& b) {
    return a.tileWidth == b.tileWidth && a.tileHeight == b.tileHeight && a.source == b.source &&
           a.shown == b.shown;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    const bool asJpeg = data[0] % 2 == 0;
    const int32_t rows = 2 + data[1] % 29;
    const int32_t cols = 2 + data[2] % 29;
    const int32_t clientW = 60 + 40 * (data[3] % 16);
    const int32_t clientH = 60 + 40 * (data[3] / 16);
    {
        std::FILE* file = std::fopen(inputPath().c_str(), "wb");
        if (!file) std::abort();
        std::fwrite(data + 4, 1, size - 4, file);
        std::fclose(file);
    }

    // A picture in use before the load: a failed load must leave it as it is.
    Pictures pictures;
    pictures.tileWidth = 10;
    pictures.tileHeight = 10;
    pictures.source = QImage(30, 30, quilmo::kPictureFormat);
    pictures.source.fill(quilmo::kTeal);
    pictures.shown = pictures.source.copy();
    const Pictures before = pictures;
    try {
        quilmo::loadFilePicture(pictures, inputPath(), asJpeg, rows, cols, clientW, clientH);
    } catch (const quilmo::QuilmoError& error) {
        const std::string& message = error.message();
        QUILMO_FUZZ_CHECK(
            startsWith(message, asJpeg ? "JPEG error #" : "Bitmap image is not valid") ||
            startsWith(message, "The picture is too small"));
        QUILMO_FUZZ_CHECK(samePictures(pictures, before));
        return 0;
    }
    QUILMO_FUZZ_CHECK(pictures.tileWidth >= 1 && pictures.tileHeight >= 1);
    QUILMO_FUZZ_CHECK(pictures.source.width() == pictures.tileWidth * cols);
    QUILMO_FUZZ_CHECK(pictures.source.height() == pictures.tileHeight * rows);
    QUILMO_FUZZ_CHECK(pictures.shown == pictures.source);
    QUILMO_FUZZ_CHECK(pictures.source.format() == quilmo::kPictureFormat);
    const int lastX = pictures.source.width() - 1;
    const int lastY = pictures.source.height() - 1;
    QUILMO_FUZZ_CHECK(pictures.source.pixel(lastX, lastY) == quilmo::kWhite);
    QUILMO_FUZZ_CHECK(pictures.source.pixel(lastX - pictures.tileWidth + 1,
                                            lastY - pictures.tileHeight + 1) == quilmo::kWhite);

    // The same file decoded whole and then scaled gives the very same pixels (for files small
    // enough to decode whole quickly).
    const QSize claimed = QImageReader(QString::fromStdString(inputPath())).size();
    if (claimed.isValid() && int64_t{claimed.width()} * claimed.height() <= kWholeDecodeLimit) {
        Pictures whole;
        quilmo::makeFilePicture(whole, quilmo::readImageFile(inputPath(), asJpeg), rows, cols,
                                clientW, clientH);
        QUILMO_FUZZ_CHECK(samePictures(whole, pictures));
    }
    return 0;
}
