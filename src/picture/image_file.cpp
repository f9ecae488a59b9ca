#include "picture/image_file.h"

#include "picture/pictures.h"
#include "runtime/error.h"

#include <QImageReader>

#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

namespace quilmo {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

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

// Decodes into `picture`; returns 0 or the library's error code. Kept free of objects with
// destructors between setjmp and the decoder's error jump: whatever needs freeing lives in the
// caller's frame, which the jump does not leave.
int decodeJpeg(std::FILE* file, QImage* picture, std::vector<JSAMPLE>* cmykRow) {
    jpeg_decompress_struct info;
    JpegErrorManager errors;
    info.err = jpeg_std_error(&errors.pub);
    errors.pub.error_exit = jpegErrorExit;
    errors.pub.emit_message = jpegQuiet;
    if (setjmp(errors.jump)) {
        const int code = errors.pub.msg_code;
        jpeg_destroy_decompress(&info);
        return code == 0 ? -1 : code;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRX;
    jpeg_start_decompress(&info);
    *picture = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                      kPictureFormat);
    if (picture->isNull()) {
        jpeg_destroy_decompress(&info);
        return JERR_OUT_OF_MEMORY;
    }
    if (cmyk) cmykRow->resize(static_cast<size_t>(info.output_width) * 4u);
    while (info.output_scanline < info.output_height) {
        auto* line =
            reinterpret_cast<QRgb*>(picture->scanLine(static_cast<int>(info.output_scanline)));
        JSAMPROW row = cmyk ? cmykRow->data() : reinterpret_cast<JSAMPROW>(line);
        jpeg_read_scanlines(&info, &row, 1);
        if (cmyk) cmykToRgb32(cmykRow->data(), line, info.output_width);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return 0;
}

[[noreturn]] void throwCannotOpen(const std::string& path) {
    throw QuilmoError("Cannot open file " + path);
}

} // namespace

QImage readImageFile(const std::string& path, bool asJpeg) {
    FilePtr file(path.empty() ? nullptr : std::fopen(path.c_str(), "rb"));
    // A folder opens for reading here, but it is no file to read a picture from.
    std::error_code notChecked;
    if (!file || std::filesystem::is_directory(path, notChecked)) throwCannotOpen(path);
    QImage picture;
    if (asJpeg) {
        std::vector<JSAMPLE> cmykRow;
        const int code = decodeJpeg(file.get(), &picture, &cmykRow);
        if (code != 0) {
            picture = QImage();
            throw QuilmoError("JPEG error #" + std::to_string(code));
        }
        // The padding byte of each pixel is not promised to be opaque; make it so.
        return picture.convertToFormat(kPictureFormat);
    }
    file.reset();
    QImageReader reader(QString::fromLocal8Bit(path.c_str()), "bmp");
    reader.setDecideFormatFromContent(false);
    if (!reader.read(&picture) || picture.isNull()) {
        if (reader.error() == QImageReader::FileNotFoundError) throwCannotOpen(path);
        throw QuilmoError("Bitmap image is not valid");
    }
    return picture.convertToFormat(kPictureFormat);
}

} // namespace quilmo
