// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/board.h"
#include "game/controls.h"
#include "game/effects.h"
#include "runtime/message.h"
#include "scores/best_times.h"
#include "scores/game_clock.h"
#include "scores/time_format.h"
#include "solver/playback.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace quilmo {

// What the session takes from outside, so tests can run it without a clock or a screen.
struct SessionServices {
    // The local time of day in days.
    std::function<double()> timeOfDay;
    // The random engine's seed, read when the session first needs one.
    std::function<uint32_t()> seed;
    LongTimeFormat timeFormat;
};

// One player's game between the rules and the window: the board, the game clock, the playback of
// a solve, the best times, the source and grid, and the order in which a command changes them.
// Every command returns what the window must do; controls() says what the controls show. Files
// are read and written in the current directory, as the game keeps them there.
class GameSession {
public:
    explicit GameSession(SessionServices services);

    // ---- Commands ----
    // Reads the settings and best-time files and asks for the first picture. Throws on a file
    // that cannot be read, with what was read before the failure kept; ensureUsableBoard then
    // makes the board playable.
    Effects startUp();
    void ensureUsableBoard();
    // The picture an Effects asked for was built: the command's remaining steps.
    Effects pictureReady();
    // It failed: the command's changes that depend on it are undone.
    void pictureFailed();

    Effects newGame();
    Effects mixAgain();
    Effects chooseSource(bool file);
    // Image's File answered by `path`.
    Effects useImageFile(const std::string& path);
    // Grid with the player's two answers, each kept only when it is a count of 2..30.
    Effects changeGrid(const std::string& rowsAnswer, const std::string& colsAnswer);
    // Start: a new timed game, or a break in the one under way.
    Effects pressStart();
    // What the desktop did with the main window, as the window sees it. A break by Start ends only
    // when the player brings the game back: never on what the game's own minimising sets off.
    enum class WindowEvent {
        // The desktop itself reports the window minimised (not the game's own request for it),
        Minimised,
        // The window lost the focus: the desktop took it away.
        Deactivated,
        // The desktop stopped showing the window.
        Hidden,
        // It shows the window again after it had stopped.
        ShownAgain,
        Activated,
        // The window came back from being minimised: a game under way counts on from now.
        Restored,
        // Another start of the game brought the window to the front.
        BroughtToFront,
    };
    Effects windowEvent(WindowEvent event);
    Effects restored() { return windowEvent(WindowEvent::Restored); }
    // The clock's tick: `showTime` runs between the clock's two readings, so the time it takes to
    // show the caption is not counted.
    void clockTick(const std::function<void(const Controls&)>& showTime);
    // The player's move of the tile in `cell`: ignored during a solve, on the finished look,
    // without a picture and unless the tile is next to the gap.
    Effects playerMove(Cell cell);
    // Tools > Solve: begins a solve, pauses it or lets it go on.
    Effects pressSolve();
    Effects playbackTick();
    Effects showImage();
    // The picture window closes for a command that is about to ask for a new picture.
    Effects closePictureWindow();
    void pictureWindowClosed() { m_imageShown = false; }
    // Tools > Show Best Time and Options > Best Time.
    Effects showBestTimes();
    Effects editBestTimes();
    // The answers to the new-best questions of a finished game.
    Effects recordBestTime(const std::string& name, const std::string& comment);
    // Whether a click on the row of `slot` (1..3) asks for a new tile count: only in the edit look.
    bool slotEditable(int slot) const;
    // A row of the best-time dialog in the edit look given a new tile count: whether it took it.
    bool changeSlotTiles(int slot, const std::string& answer);
    Effects bestTimesDialogClosed();
    void setSpeed(int32_t position);
    // Frames and pause of a slide, set directly: for measuring tools.
    void setSlideTiming(int32_t steps, int32_t delayMs);

    // ---- Files ----
    // A save after a best-time file failed to read keeps a copy of it first: the reason that copy
    // could not be made, for the error box; the save goes on regardless. The copy is owed until
    // it is made or the damaged file has been replaced by a save.
    std::optional<Message> keepDamagedBestTimesMessage();
    // The same reason in English.
    std::optional<std::string> keepDamagedBestTimes();
    void writeBestTimes();
    void writeSettings() const;

    // ---- State ----
    Controls controls() const { return controlsFor(controlState()); }
    ControlState controlState() const;
    const Board& board() const { return m_board; }
    Board& board() { return m_board; }
    RandomEngine& random() { return m_random; }
    const GameClock& clock() const { return m_clock; }
    const Playback& playback() const { return m_playback; }
    const BestTimes& bestTimes() const { return m_bestTimes; }
    const LongTimeFormat& timeFormat() const { return m_timeFormat; }
    GamePhase phase() const { return m_phase; }
    const std::string& imageName() const { return m_imageName; }
    bool isJpeg() const { return m_isJpeg; }
    bool fileSource() const { return m_fileSource; }
    int32_t mixMoves() const { return m_mixMoves; }
    int32_t slideSteps() const { return m_slideSteps; }
    int32_t slideDelay() const { return m_slideDelay; }
    bool imageShown() const { return m_imageShown; }
    bool editBest() const { return m_editBest; }
    bool hasPicture() const { return m_hasPicture; }
    // Start paused the game and the player has not brought it back yet.
    bool isOnBreak() const { return m_break != Break::None; }
    // The tiles take a player's move now: no solve running or held.
    bool takesMoves() const { return m_playback.state() == Playback::State::Idle; }

private:
    // A break by Start, from the press until the player brings the game back. The game's own
    // minimising sets off activations and focus changes of its own (one window minimised before
    // the other hands the focus to the next): only once the desktop has taken the window away
    // does its activation mean the player brought it back.
    enum class Break {
        None,
        // Start asked for the minimising; the desktop has not confirmed it yet.
        Leaving,
        // Minimised, or without the focus: an activation brings it back.
        Gone,
        // Not shown: an activation or being shown again brings it back.
        Hidden,
    };

    // The command whose picture is being built, and what it changed that a failure undoes.
    enum class Pending { None, StartUp, NewGame, Source, ImageFile, Grid };
    // What a picture command changed, put back when its picture fails.
    struct PictureRollback {
        std::string imageName;
        bool isJpeg = false;
        bool fileSource = false;
        bool pictureFromFile = false;
        int32_t rows = 0;
        int32_t cols = 0;
    };

    Effects askForPicture(Pending pending);
    void readSettings();
    void seedRandom();
    void abandonSolve();
    void returnToReady();
    Effects finishGame();
    Effects endBreak();
    void countOnFromNow();
    void updateBestTimeBadge();

    SessionServices m_services;
    LongTimeFormat m_timeFormat;
    Board m_board;
    GameClock m_clock;
    Playback m_playback;
    RandomEngine m_random;
    BestTimes m_bestTimes{};
    GamePhase m_phase = GamePhase::Ready;
    StartCaption m_startCaption = StartCaption::Start;
    std::string m_imageName;
    bool m_isJpeg = false;
    bool m_fileSource = true;
    // Until the settings say otherwise, the window looks as for a picture file not yet named.
    bool m_pictureFromFile = true;
    bool m_solvedBySolver = false;
    bool m_bestTimeBadge = false;
    int32_t m_speedPosition = 10;
    int32_t m_mixMoves = 0;
    int32_t m_slideSteps = 0;
    int32_t m_slideDelay = 0;
    bool m_imageShown = false;
    bool m_editBest = false;
    bool m_hasPicture = false;
    bool m_seeded = false;
    // A break's end counts only once the start-up is over.
    bool m_restoreBound = false;
    Break m_break = Break::None;
    // The best-time file failed to read at start-up, and has been neither copied nor replaced
    // since.
    bool m_backUpBestTimes = false;
    // The new best time waiting for the player's name and comment: its slot (1..3) and time.
    int m_recordSlot = 0;
    double m_recordTime = 0;
    Pending m_pending = Pending::None;
    PictureRollback m_rollback;
};

} // namespace quilmo
