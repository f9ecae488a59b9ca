// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_fixture.h"
#include "numbers_settings.h"
#include "test_access.h"

#include <QTimer>

#include <fstream>
#include <sstream>

namespace quilmo::test {

// Gives each test a temporary current directory with a best-time file, and a window built on
// scripted dialogs, a hand-moved clock and a fixed seed. Settings files must be written before
// start(). The helpers then advance the clock, stop playback, or set up and click the last move.
QImage expectedShown(const Pictures& pictures, const Board& board) {
    Pictures copy = pictures;
    // A separate pixel copy keeps the redraw off the window's own image.
    copy.shown = pictures.shown.copy();
    Board b = board;
    redrawCells(copy, b);
    return copy.shown;
}

QPoint cellCentre(const MainWindow& f, int col, int row) {
    const int tw = f.pictures().tileWidth;
    const int th = f.pictures().tileHeight;
    // Columns and rows count from 1: with 40 by 40 tiles, column 2 of row 1 gives (60, 20).
    return {(col - 1) * tw + tw / 2, (row - 1) * th + th / 2};
}

void holdPlayback(MainWindow& f) {
    playbackTimer(f)->stop();
}

void AppTest::SetUp() {
    ASSERT_TRUE(dir.isValid());
    oldDir = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    writeBestTimes();
}

void AppTest::TearDown() {
    // The window is destroyed while the test's folder is still current.
    form.reset();
    QDir::setCurrent(oldDir);
}

std::string AppTest::path(const std::string& name) const {
    return dir.filePath(QString::fromStdString(name)).toStdString();
}

void AppTest::writeFile(const std::string& name, const std::string& bytes) {
    // Binary mode keeps the "\r\n" line ends exactly as given.
    std::ofstream out(path(name), std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string AppTest::readFile(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool AppTest::fileExists(const std::string& name) const {
    return QFileInfo::exists(QString::fromStdString(path(name)));
}

void AppTest::writeNumbersSettings(int rows, int cols, int speed) {
    writeFile("quilmo.dat", numbersSettings(rows, cols, speed));
}

void AppTest::writeBestTimes(int tiles1, int tiles2, int tiles3) {
    std::string text;
    // Four lines a slot: the tile count, then three dashes for empty fields.
    for (int tiles : {tiles1, tiles2, tiles3})
        text += std::to_string(tiles) + "\r\n-\r\n-\r\n-\r\n";
    writeFile("hs.dat", text);
}

MainWindow& AppTest::start(uint32_t seed) {
    AppServices services;
    services.dialogs = &dialogs;
    services.seed = seed;
    services.timeOfDay = [this] {
        // The hook runs before clockNow is read, so it can change the time returned.
        if (onClockRead) onClockRead();
        return clockNow;
    };
    services.timeFormat = LongTimeFormat{}; // 24-hour, ":" and leading zeros
    form = std::make_unique<MainWindow>(services);
    return *form;
}

void AppTest::tick(MainWindow& f, double seconds) {
    // clockNow is in days, so seconds are scaled before the tick reads it.
    clockNow += seconds * kSecond;
    f.onClockTick();
}

void AppTest::oneMoveFromSolved(MainWindow& f) {
    Board& b = TestAccess::board(f);
    resetBoard(b);
    // On a 3 by 3 board, tile 8 slides from column 2 to 3 of row 3.
    moveTile(b, b.cols - 1, b.rows, b.cols, b.rows);
    f.redrawBoard();
}

void AppTest::finishingClick(MainWindow& f) {
    const Board& b = TestAccess::board(f);
    // Takes the tile right of the blank, so the blank must not be in the last column.
    const QPoint centre = cellCentre(f, b.blankCol + 1, b.blankRow);
    f.onBoardPressed(Qt::LeftButton, {}, centre.x(), centre.y());
}

} // namespace quilmo::test
