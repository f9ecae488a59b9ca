// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the soak expects of the game, in the game's own terms: the controls and flags that the
// table of control states governs, the best-time records and their file, the pictures the player
// can choose and the error texts each may bring, and the small texts the checks compare.

#include <QImage>
#include <QString>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quilmo::test::soak {

inline constexpr int64_t kDayMs = 86400000;
inline constexpr int kGridMax = 30;
inline const QRgb kWhitePixel = qRgb(255, 255, 255);
inline const QRgb kSilverPixel = qRgb(192, 192, 192);
inline const QString kStartText = QStringLiteral("Start");
inline const QString kZeroText = QStringLiteral("00:00");
inline const QString kSolveText = QStringLiteral("Solve");
inline const QString kPauseText = QStringLiteral("Pause");
inline const QString kContinueText = QStringLiteral("Continue");
inline constexpr const char* kTooSmall = "The picture is too small for a grid of this size.";

// Thrown at the first broken check; ends the run.
struct Broken {
    std::string what;
};
[[noreturn]] void broken(const std::string& what);

std::string text(const QString& s);
// A text as the log shows it: control characters as \r, \n, \t or \xNN, long texts cut.
std::string printable(const std::string& s);
// "hh:mm:ss" of a time in milliseconds: whole seconds, the time of day only.
std::string clockText(int64_t ms);
int64_t daysToMs(double days);
// What the Start button shows for a playing time: minutes and seconds.
QString startCaptionFor(int64_t elapsedMs);
// The text after the last "/" of a path: what the title label shows.
std::string fileNameOf(const std::string& path);
// The picture is read as JPEG when its extension is jpg or jpeg in any case.
bool readAsJpeg(const std::string& path);
std::string readWholeFile(const std::string& path);
void writeWholeFile(const std::string& path, const std::string& bytes);

// ---- Pictures the player can choose ----

enum class PictureKind { Good, Missing, Folder, NotAPicture, NoName };

struct PictureFile {
    std::string path;
    PictureKind kind;
};

// Writes good pictures of both forms (every tile of each different from the others), files that
// are no pictures or the wrong form, folders; and names missing files and the empty name.
std::vector<PictureFile> makePictureFiles(const std::string& folder);

// Whether the error box text is one that building the picture from this file can show.
bool legitBuildError(const PictureFile& picture, const std::string& box);

// ---- Best times ----

struct Record {
    int32_t tiles = 0;
    double bestTime = 0; // days
    std::string name;
    std::string comment;
};
using Records = std::array<Record, 3>;

inline constexpr double kNoBestTime = (23 * 3600 + 59 * 60 + 59) / 86400.0;

bool hasBestTimeFor(const Records& records, int32_t tiles);
// A name or comment as it is stored: at most 255 characters, no control characters, which would
// break the best-time file's lines.
std::string storedLine(const std::string& answer);
// The best-time file as the game writes it: twelve CR LF lines, the times as "hh:mm:ss".
bool parseBestTimeFile(const std::string& bytes, Records& records, std::string& why);

// ---- What the player can see ----

// The controls, flags and values that the table of control states and the commands govern.
struct Controls {
    bool gameOn = false;
    int32_t solveState = 0;
    bool imageShown = false;
    bool editBest = false;
    QString startText;
    bool startShown = true;
    bool startEnabled = true;
    QString solveText;
    bool solveEnabled = true;
    bool mixEnabled = true;
    bool optionsEnabled = true;
    bool showImageEnabled = true;
    bool imEnabled = true;
    bool tmOn = false;
    bool mvtmOn = false;
    bool fileTicked = false;
    bool numbersTicked = false;
    bool titleShown = false;
    QString titleText; // compared only while the title is shown
    bool climShown = false;
    QString solcText;
    QString soltText;
    bool imageWindowShown = false;
    bool hsShown = false;
    bool hsEditLook = false; // compared only while the dialog is shown
    bool aboutShown = false;
    bool minimised = false;
    int32_t rows = 0;
    int32_t cols = 0;
    int32_t mixMoves = 0;
    int32_t speed = 0;
    int32_t slideSteps = 0;
    int32_t slideDelay = 0;
    std::string imageName;
};

// Each field that differs, with its value and the expected one; empty when all agree.
std::string differences(const Controls& got, const Controls& want);
// After New, a source change, Image's File or Grid: no timed game, no playback, a fresh board.
void toIdle(Controls& c);
// The speed rule of the track bar.
void applySpeed(Controls& c, int32_t position);

} // namespace quilmo::test::soak
