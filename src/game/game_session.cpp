// SPDX-License-Identifier: GPL-3.0-or-later
// The game's start-up, the commands that set up a fresh game with the picture each asks for, and
// the game's files. Each command changes the session's state and says what the window is to do.

#include "game/game_session.h"

#include "game/settings_file.h"
#include "runtime/error.h"
#include "runtime/file_backup.h"
#include "runtime/int_conv.h"
#include "runtime/text_file.h"
#include "runtime/text_util.h"

#include <utility>

namespace quilmo {

namespace {

// Grid of a start-up that stopped before a valid size was read: the default board.
constexpr int32_t kFallbackSide = 4;

} // namespace

GameSession::GameSession(SessionServices services)
    : m_services(std::move(services)), m_timeFormat(m_services.timeFormat),
      m_clock(m_services.timeOfDay) {}

ControlState GameSession::controlState() const {
    ControlState s;
    s.phase = m_phase;
    s.clock = m_clock.state();
    s.elapsed = m_clock.elapsed();
    s.playback = m_playback.state();
    s.movesPlayed = m_playback.movesPlayed();
    s.solutionLength = m_playback.solutionLength();
    s.solvedBySolver = m_solvedBySolver;
    s.startCaption = m_startCaption;
    s.fileSource = m_fileSource;
    s.pictureFromFile = m_pictureFromFile;
    s.imageName = m_imageName;
    s.bestTimeBadge = m_bestTimeBadge;
    s.speedPosition = m_speedPosition;
    return s;
}

// ---- Start-up ----

Effects GameSession::startUp() {
    readSettings();
    try {
        loadBestTimesFile(std::string(kBestTimesFileName), m_timeFormat, m_bestTimes);
    } catch (const QuilmoError&) {
        // What could not be read may still hold good records; the first save keeps a copy.
        m_backUpBestTimes = true;
        throw;
    }
    // At start-up the indicator is only ever shown: it starts hidden, and a grid without a slot
    // leaves it so.
    if (hasBestTimeFor(m_bestTimes, m_board.rows * m_board.cols)) m_bestTimeBadge = true;
    m_mixMoves = m_board.rows * m_board.cols * m_board.rows * m_board.cols;
    seedRandom();
    return askForPicture(Pending::StartUp);
}

void GameSession::readSettings() {
    SettingsValues read;
    // The lines before a failing one stay in effect: apply what was read, then let the error go on.
    const auto apply = [&] {
        if (read.linesRead < 2) return;
        m_imageName = read.imageName;
        m_fileSource = read.fileMode;
        m_pictureFromFile = read.fileMode;
        m_isJpeg = isJpegName(m_imageName);
        if (read.linesRead >= 3) m_board.rows = read.rows;
        if (read.linesRead >= 4) m_board.cols = read.cols;
        if (read.linesRead < 5) return;
        setSpeed(read.speedPosition);
    };
    try {
        readSettingsFile(std::string(kSettingsFileName), read);
    } catch (const QuilmoError&) {
        apply();
        throw;
    }
    apply();
}

// A start-up that stopped early leaves whatever it had read. Whatever that was, the board gets a
// valid grid in solved order, so every command that stays enabled works on a real position.
void GameSession::ensureUsableBoard() {
    m_pending = Pending::None;
    if (m_board.rows < kMinSide || m_board.rows > kMaxSide) m_board.rows = kFallbackSide;
    if (m_board.cols < kMinSide || m_board.cols > kMaxSide) m_board.cols = kFallbackSide;
    resetBoard(m_board);
    if (!m_seeded) seedRandom();
    // A game set up later and paused with Start must count on when the program comes back, or
    // its finish would record only the time before the break.
    m_restoreBound = true;
}

void GameSession::seedRandom() {
    m_random.seed(m_services.seed ? m_services.seed() : 0u);
    m_seeded = true;
}

// ---- The picture of a command ----

Effects GameSession::askForPicture(Pending pending) {
    m_pending = pending;
    Effects effects;
    effects.buildPicture(m_fileSource ? Effects::Picture::File : Effects::Picture::Numbers);
    return effects;
}

void GameSession::pictureFailed() {
    const Pending pending = std::exchange(m_pending, Pending::None);
    if (pending == Pending::ImageFile) {
        m_imageName = m_rollback.imageName;
        m_isJpeg = m_rollback.isJpeg;
        m_fileSource = m_rollback.fileSource;
        m_pictureFromFile = m_rollback.pictureFromFile;
    } else if (pending == Pending::Grid) {
        // The picture in use still fits the old grid: keep the two together.
        m_board.rows = m_rollback.rows;
        m_board.cols = m_rollback.cols;
    }
}

Effects GameSession::pictureReady() {
    const Pending pending = std::exchange(m_pending, Pending::None);
    m_hasPicture = true;
    resetBoard(m_board);
    Effects effects;
    effects.add(Step::DrawGridLines);
    switch (pending) {
    case Pending::StartUp:
        m_playback.abandon();
        m_imageShown = false;
        m_clock.stop();
        m_restoreBound = true;
        return effects;
    case Pending::Source:
        m_pictureFromFile = m_fileSource;
        break;
    case Pending::Grid:
        m_startCaption = StartCaption::ClockZero;
        m_mixMoves = m_board.rows * m_board.cols * 100;
        updateBestTimeBadge();
        break;
    case Pending::None:
    case Pending::NewGame:
    case Pending::ImageFile:
        break;
    }
    returnToReady();
    return effects;
}

// ---- Commands that set up a fresh game ----

// The solve in progress or finished is forgotten.
void GameSession::abandonSolve() {
    m_playback.abandon();
    m_solvedBySolver = false;
}

// The state after a fresh board: no timed game, no playback.
void GameSession::returnToReady() {
    m_phase = GamePhase::Ready;
    abandonSolve();
    m_clock.stop();
    m_startCaption = StartCaption::Start;
}

Effects GameSession::newGame() {
    m_startCaption = StartCaption::ClockZero;
    Effects effects = askForPicture(Pending::NewGame);
    if (std::exchange(m_imageShown, false)) effects.add(Step::ClosePictureWindow);
    return effects;
}

Effects GameSession::mixAgain() {
    mixTiles(m_board, m_mixMoves, m_random);
    m_phase = GamePhase::Ready;
    m_clock.stop();
    m_startCaption = StartCaption::Start;
    Effects effects;
    effects.add(Step::RedrawBoard);
    return effects;
}

// A picture that fails to build stops the command there, with the tick already moved and the
// solve forgotten.
Effects GameSession::chooseSource(bool file) {
    m_startCaption = StartCaption::ClockZero;
    const bool closeWindow = std::exchange(m_imageShown, false);
    m_fileSource = file;
    abandonSolve();
    Effects effects = askForPicture(Pending::Source);
    if (closeWindow) effects.add(Step::ClosePictureWindow);
    return effects;
}

// A picture that fails leaves the source as it was, so the settings written at exit never name a
// picture that cannot be opened; the clock caption and the forgotten solve stay as the command
// left them. A name that is no picture's, or one the settings file could not give back as it is,
// however it came (the dialog, a drop, another start), is refused before anything changes. An
// empty one is Image's File cancelled before any picture was named, which fails at the picture as
// it always has.
Effects GameSession::useImageFile(const std::string& path) {
    if (const PictureNameFault fault = pictureNameFault(path);
        fault != PictureNameFault::None && fault != PictureNameFault::Empty)
        throw QuilmoError(pictureNameRefusalMessage(fault));
    m_rollback = PictureRollback{m_imageName, m_isJpeg, m_fileSource, m_pictureFromFile, 0, 0};
    m_imageName = path;
    m_isJpeg = isJpegName(m_imageName);
    m_pictureFromFile = true;
    m_fileSource = true;
    m_startCaption = StartCaption::ClockZero;
    abandonSolve();
    Effects effects = askForPicture(Pending::ImageFile);
    if (std::exchange(m_imageShown, false)) effects.add(Step::ClosePictureWindow);
    return effects;
}

Effects GameSession::changeGrid(const std::string& rowsAnswer, const std::string& colsAnswer) {
    const auto count = [](const std::string& answer, int32_t current) {
        int32_t value = 0;
        const bool valid = tryStrToInt(answer, value) && value >= kMinSide && value <= kMaxSide;
        return valid ? value : current;
    };
    m_rollback.rows = m_board.rows;
    m_rollback.cols = m_board.cols;
    m_board.rows = count(rowsAnswer, m_board.rows);
    m_board.cols = count(colsAnswer, m_board.cols);
    return askForPicture(Pending::Grid);
}

// ---- Files ----

std::optional<Message> GameSession::keepDamagedBestTimesMessage() {
    if (!m_backUpBestTimes) return std::nullopt;
    try {
        keepCopyOf(std::string(kBestTimesFileName), std::string(kBestTimesBackupName));
    } catch (const QuilmoError& error) {
        // Still owed: a save that fails as well (a full disk) leaves the damaged file in place,
        // and the next save must try the copy again before it replaces it.
        //: %1 is the copy's file name, %2 why it could not be made.
        return Message{message_context::kError,
                       QUILMO_TRANSLATE_NOOP("Error", "The damaged best-time file could not be "
                                                      "kept as %1: %2"),
                       {kBestTimesBackupName, error.text()}};
    }
    m_backUpBestTimes = false;
    return std::nullopt;
}

std::optional<std::string> GameSession::keepDamagedBestTimes() {
    const std::optional<Message> reason = keepDamagedBestTimesMessage();
    if (!reason) return std::nullopt;
    return english(*reason);
}

void GameSession::writeBestTimes() {
    saveBestTimesFile(std::string(kBestTimesFileName), m_timeFormat, m_bestTimes);
    // The damaged file is gone now: a later copy would keep nothing of it.
    m_backUpBestTimes = false;
}

void GameSession::writeSettings() const {
    writeFileReplacing(
        std::string(kSettingsFileName),
        settingsText(m_fileSource, m_imageName, m_board.rows, m_board.cols, m_speedPosition));
}

} // namespace quilmo
