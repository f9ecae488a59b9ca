// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "picture/pictures.h"

#include <QImage>

#include <cstdint>
#include <string>

namespace quilmo {

// The picture from an image file, as the window loads it: the file read as JPEG when `asJpeg`,
// else as a BMP bitmap, whatever it really holds; turned upright by a JPEG's EXIF orientation;
// scaled to a client area of clientW x clientH and cut into rows x cols tiles, at `scale` device
// pixels a logical pixel (makeFilePicture). A JPEG is decoded row by row and only the rows and
// columns the scaled picture uses are kept, so a photo of many megapixels never stands in memory
// at full size.
// Throws QuilmoError with "Cannot open file <path>", "JPEG error #<code>", "Bitmap image is not
// valid" or the too-small-grid text, and then leaves `pictures` exactly as it was.
void loadFilePicture(Pictures& pictures, const std::string& path, bool asJpeg, int32_t rows,
                     int32_t cols, int32_t clientW, int32_t clientH, int32_t scale = 1);

// Reads an image file whole into an RGB32 picture, the same way loadFilePicture reads it (upright
// by its EXIF orientation, same errors), at its full size.
QImage readImageFile(const std::string& path, bool asJpeg);

} // namespace quilmo
