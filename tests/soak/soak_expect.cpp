// SPDX-License-Identifier: GPL-3.0-or-later
#include "soak_expect.h"

#include <QDir>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace quilmo::test::soak {

// Builds what the soak expects of the game and tests what it got against that. Picture files are
// written along with a kind, and that kind later decides which error text is allowed for each.
// Best-time bytes are split into lines and then turned into records, while a Controls value is
// moved to its expected state and compared field by field. Failures come back as a reason or a
// list of differences, except when a picture cannot be written, which throws Broken through the
// function below.
[[noreturn]] void broken(const std::string& what) {
    throw Broken{what};
}

std::string text(const QString& s) {
    return s.toStdString();
}

std::string printable(const std::string& s) {
    std::string out;
    // The cut counts source bytes before escaping, so forty line feeds still print as eighty
    // characters.
    for (const char c : s.substr(0, 40)) {
        // Where char is signed, bytes of 128 and above would be negative and pass the test for
        // control characters; the cast lets UTF-8 text through unescaped.
        const auto u = static_cast<unsigned char>(c);
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (u < 32) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", u);
            out += hex;
        } else
            out += c;
    }
    if (s.size() > 40) out += "...(" + std::to_string(s.size()) + ")";
    return "'" + out + "'";
}

std::string clockText(int64_t ms) {
    // Whole days are dropped: 90061000 ms is 90061 s, which leaves 3661 s and prints as
    // "01:01:01".
    const int64_t s = (ms / 1000) % 86400;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", static_cast<int>(s / 3600),
                  static_cast<int>(s / 60 % 60), static_cast<int>(s % 60));
    return buf;
}

int64_t daysToMs(double days) {
    // Rounds instead of truncating, because most times are not exact as a fraction of a day; a
    // value a hair low would lose a millisecond, and clockText would then show a second less.
    return std::llround(days * static_cast<double>(kDayMs));
}

QString startCaptionFor(int64_t elapsedMs) {
    // Cuts off "hh:", so hours vanish and the minutes wrap: 3661000 ms gives "01:01", the same as
    // 61000 ms.
    return QString::fromStdString(clockText(elapsedMs).substr(3));
}

std::string fileNameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool readAsJpeg(const std::string& path) {
    const size_t dot = path.rfind('.');
    // The last dot of the whole path counts, even one in a folder name: "my.pics/sea" yields
    // "pics/sea", which is not JPEG. Without a dot the whole path is compared.
    std::string ext = dot == std::string::npos ? path : path.substr(dot + 1);
    // std::tolower is undefined for negative values other than EOF, hence the unsigned char
    // parameter.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == "jpg" || ext == "jpeg";
}

std::string readWholeFile(const std::string& path) {
    // Binary mode keeps CR LF pairs as they are, which crlfLines depends on. A file that cannot be
    // opened reads as an empty string, just like an empty file.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeWholeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// ---- Pictures the player can choose ----

namespace {

// A picture whose every tile differs from the others.
QImage testPicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, (x * 7 + y * 3) & 255));
    return image;
}

} // namespace

std::vector<PictureFile> makePictureFiles(const std::string& folder) {
    const auto at = [&](const std::string& name) { return folder + "/" + name; };
    // The format is passed explicitly, so the bytes written need not match the extension; the
    // wrong-form pictures below rely on this.
    const auto save = [&](const std::string& name, int w, int h, const char* format) {
        if (!testPicture(w, h).save(QString::fromStdString(at(name)), format))
            broken("cannot write the picture " + at(name));
    };
    // This folder must exist before "my.pics/sea" is saved into it. Its dot also tests that a dot
    // outside the file name does not select a form.
    QDir(QString::fromStdString(folder)).mkpath(QStringLiteral("my.pics"));
    // Folders named like pictures, one for each form: the name looks right, but opening it as a
    // file must fail.
    QDir(QString::fromStdString(folder)).mkpath(QStringLiteral("album.bmp"));
    QDir(QString::fromStdString(folder)).mkpath(QStringLiteral("album.jpg"));
    save("photo.bmp", 160, 120, "BMP");
    save("tall.jpg", 90, 150, "JPG");
    save("SQUARE.JPEG", 120, 120, "JPG");
    save("wide.Jpg", 200, 100, "JPG");
    save("noext", 140, 100, "BMP");
    save("my.pics/sea", 100, 130, "BMP");
    // A real bitmap under a JPEG name, and the reverse on the next line. The name alone selects
    // the decoder, so both are listed as NotAPicture.
    save("photo-bmp.jpg", 60, 40, "BMP");
    save("photo-jpg.bmp", 60, 40, "JPG");
    writeWholeFile(at("notes.bmp"), "not a picture\r\n");
    writeWholeFile(at("notes.jpg"), "not a picture either\r\n");
    return {
        {at("photo.bmp"), PictureKind::Good},
        {at("tall.jpg"), PictureKind::Good},
        {at("SQUARE.JPEG"), PictureKind::Good},
        {at("wide.Jpg"), PictureKind::Good},
        {at("noext"), PictureKind::Good},
        {at("my.pics/sea"), PictureKind::Good},
        {at("missing.bmp"), PictureKind::Missing},
        {at("missing.jpeg"), PictureKind::Missing},
        {at("album.bmp"), PictureKind::Folder},
        {at("album.jpg"), PictureKind::Folder},
        {at("notes.bmp"), PictureKind::NotAPicture},
        {at("notes.jpg"), PictureKind::NotAPicture},
        {at("photo-bmp.jpg"), PictureKind::NotAPicture},
        {at("photo-jpg.bmp"), PictureKind::NotAPicture},
        {"", PictureKind::NoName},
    };
}

namespace {

bool isJpegErrorText(const std::string& s) {
    const std::string prefix = "JPEG error #";
    // The length test demands at least one digit and the full stop, so "JPEG error #5." is the
    // shortest match. It also keeps the subtraction below from wrapping around.
    if (s.rfind(prefix, 0) != 0 || s.size() < prefix.size() + 2 || s.back() != '.') return false;
    const std::string digits = s.substr(prefix.size(), s.size() - prefix.size() - 1);
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

bool legitBuildError(const PictureFile& picture, const std::string& box) {
    const bool jpeg = readAsJpeg(picture.path);
    // The extension, not the content, picks the expected text: photo-bmp.jpg must bring a numbered
    // JPEG error although it holds a bitmap.
    const bool undecodable = jpeg ? isJpegErrorText(box) : box == "Bitmap image is not valid.";
    switch (picture.kind) {
    case PictureKind::Good:
        // A readable picture can fail only by being too small for the grid.
        return box == kTooSmall;
    case PictureKind::Missing:
    case PictureKind::Folder:
        return box == "Cannot open file " + picture.path + ".";
    case PictureKind::NotAPicture:
        return undecodable;
    case PictureKind::NoName:
        return box == "Cannot open file "; // ends in a blank: no full stop is added
    }
    return false;
}

std::string storedLine(const std::string& answer) {
    // The limit counts UTF-16 units before the conversion, so the result may exceed 255 bytes.
    // Control characters are removed afterwards and still use up places: 255 characters with one
    // tab among them store 254.
    std::string bytes = QString::fromStdString(answer).left(255).toLocal8Bit().toStdString();
    std::erase_if(bytes, [](char c) { return static_cast<unsigned char>(c) < 32; });
    return bytes;
}

// ---- Best times ----

bool hasBestTimeFor(const Records& records, int32_t tiles) {
    // Only the tile count is compared, so a slot holding kNoBestTime matches too.
    return std::any_of(records.begin(), records.end(),
                       [tiles](const Record& r) { return r.tiles == tiles; });
}

namespace {

// Empty input gives no lines and leaves `why` alone; a lone CR or LF stays inside its line.
std::vector<std::string> crlfLines(const std::string& bytes, std::string& why) {
    std::vector<std::string> lines;
    size_t from = 0;
    while (from < bytes.size()) {
        const size_t cr = bytes.find("\r\n", from);
        if (cr == std::string::npos) {
            why = "the last line has no CR LF";
            return {};
        }
        lines.push_back(bytes.substr(from, cr - from));
        from = cr + 2;
    }
    return lines;
}

} // namespace

bool parseBestTimeFile(const std::string& bytes, Records& records, std::string& why) {
    // `why` should come in empty: text already in it is taken for a reason from crlfLines and
    // suppresses the line count message.
    const std::vector<std::string> lines = crlfLines(bytes, why);
    if (lines.size() != 12) {
        if (why.empty()) why = std::to_string(lines.size()) + " lines instead of 12";
        return false;
    }
    for (size_t slot = 0; slot < 3; ++slot) {
        // Each slot takes four lines: tiles, time, name, comment. Slot 2 therefore starts at line
        // index 8.
        const std::string& tiles = lines[slot * 4];
        const std::string& time = lines[slot * 4 + 1];
        // Filled in place, so after a failure the earlier slots already hold new values.
        Record& r = records[slot];
        if (tiles.empty() || tiles.find_first_not_of("-0123456789") != std::string::npos) {
            why = "tile count " + printable(tiles);
            return false;
        }
        r.tiles = std::stoi(tiles);
        int h = 0, m = 0, s = 0;
        // Catches anything after the seconds: "1:02:03x" has eight characters too, but converts
        // four items instead of three and is refused.
        char tail = 0;
        if (time == "-") {
            r.bestTime = kNoBestTime;
        } else if (time.size() == 8 &&
                   std::sscanf(time.c_str(), "%2d:%2d:%2d%c", &h, &m, &s, &tail) == 3) {
            // Back to a fraction of a day: "01:02:03" is 3723 s, stored as 3723 / 86400.
            r.bestTime = (h * 3600 + m * 60 + s) / 86400.0;
        } else {
            why = "time line " + printable(time);
            return false;
        }
        r.name = lines[slot * 4 + 2];
        r.comment = lines[slot * 4 + 3];
    }
    return true;
}

// ---- What the player can see ----

namespace {

std::string shown(bool v) {
    return v ? "true" : "false";
}
std::string shown(int32_t v) {
    return std::to_string(v);
}
std::string shown(const QString& v) {
    return printable(text(v));
}
std::string shown(const std::string& v) {
    return printable(v);
}

// The `shown` overloads must stay above this template: argument-dependent lookup would not find
// later ones for bool, integers or library strings.
template <typename T>
void compareField(std::string& out, const char* name, const T& got, const T& expected) {
    if (got == expected) return;
    out += std::string("\n    ") + name + " is " + shown(got) + ", expected " + shown(expected);
}

} // namespace

std::string differences(const Controls& got, const Controls& want) {
    std::string out;
// The macro takes name and values from one token, so a reported name cannot drift from the field
// compared.
#define SOAK_COMPARE(field) compareField(out, #field, got.field, want.field)
    SOAK_COMPARE(gameOn);
    SOAK_COMPARE(solveState);
    SOAK_COMPARE(imageShown);
    SOAK_COMPARE(editBest);
    SOAK_COMPARE(startText);
    SOAK_COMPARE(startShown);
    SOAK_COMPARE(startEnabled);
    SOAK_COMPARE(solveText);
    SOAK_COMPARE(solveEnabled);
    SOAK_COMPARE(mixEnabled);
    SOAK_COMPARE(optionsEnabled);
    SOAK_COMPARE(showImageEnabled);
    SOAK_COMPARE(imEnabled);
    SOAK_COMPARE(tmOn);
    SOAK_COMPARE(mvtmOn);
    SOAK_COMPARE(fileTicked);
    SOAK_COMPARE(numbersTicked);
    SOAK_COMPARE(titleShown);
    // Decided by the expected state; if only the other side shows the title, the line above has
    // already reported it.
    if (want.titleShown) SOAK_COMPARE(titleText);
    SOAK_COMPARE(climShown);
    SOAK_COMPARE(solcText);
    SOAK_COMPARE(soltText);
    SOAK_COMPARE(imageWindowShown);
    SOAK_COMPARE(hsShown);
    if (want.hsShown) SOAK_COMPARE(hsEditLook);
    SOAK_COMPARE(aboutShown);
    SOAK_COMPARE(minimised);
    SOAK_COMPARE(rows);
    SOAK_COMPARE(cols);
    SOAK_COMPARE(mixMoves);
    SOAK_COMPARE(speed);
    SOAK_COMPARE(slideSteps);
    SOAK_COMPARE(slideDelay);
    SOAK_COMPARE(imageName);
#undef SOAK_COMPARE
    return out;
}

// Fields not set here, such as the grid size, picture name, menu ticks and speed, keep their
// values, so a caller must change those itself.
void toIdle(Controls& c) {
    c.gameOn = false;
    c.solveState = 0;
    c.startText = kStartText;
    c.startShown = true;
    c.startEnabled = true;
    c.solveText = kSolveText;
    c.solveEnabled = true;
    c.mixEnabled = true;
    c.imEnabled = true;
    c.tmOn = false;
    c.mvtmOn = false;
    c.solcText.clear();
    c.soltText.clear();
}

void applySpeed(Controls& c, int32_t position) {
    c.speed = position;
    // Position 0 would give no steps at all, so it shares the 3 steps of position 1 and differs
    // only by its zero delay. Position 4 gives 12 steps with delay 1.
    c.slideSteps = position == 0 ? 3 : 3 * position;
    c.slideDelay = position == 0 ? 0 : 1;
}

} // namespace quilmo::test::soak
