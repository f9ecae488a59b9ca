#pragma once

#include <QImage>

#include <string>

namespace quilmo {

// Reads an image file at full size into an RGB32 picture: as JPEG when `asJpeg`, else as a BMP
// bitmap, whatever the file really holds. Throws QuilmoError with "Cannot open file <path>",
// "JPEG error #<code>" or "Bitmap image is not valid".
QImage readImageFile(const std::string& path, bool asJpeg);

} // namespace quilmo
