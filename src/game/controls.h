// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scores/game_clock.h"
#include "solver/playback.h"

#include <cstdint>
#include <string_view>

namespace quilmo {

// The speed bar's ends: frames are fewest at the fast end (0), most at the slow end.
inline constexpr int32_t kFastestSpeed = 0;
inline constexpr int32_t kSlowestSpeed = 33;

// Where a game stands, as far as the window's controls are concerned.
//   Ready      a fresh or mixed board, with or without a timed game under way
//   Finished   the player completed a timed game: the finished look, nothing to press but commands
//   SolverRun  from the first press of Solve until a command sets up a fresh game: the playback
//              and, once it is over, the solver's finished look
enum class GamePhase { Ready, Finished, SolverRun };

// What the Start button reads: its caption, "00:00" while a game is being set up, or the clock.
enum class StartCaption { Start, ClockZero, Clock };
// What Tools > Solve reads.
enum class SolveCaption { Solve, Pause, Continue };
// The solver's line beside the speed bar: nothing, "<n> out of <m> moves" or "solved in <m> moves".
enum class SolverLine { Empty, Progress, Solved };

// Everything the window's controls show, as one value.
struct Controls {
    bool startVisible = true;
    bool startEnabled = true;
    StartCaption startCaption = StartCaption::Start;
    // The playing time the clock caption shows, in days.
    double clockTime = 0;
    bool mixAgainEnabled = true;
    bool solveEnabled = true;
    SolveCaption solveCaption = SolveCaption::Solve;
    // The Options menu, with Source, Image's File, Grid and Best Time.
    bool optionsEnabled = true;
    bool fileSourceChecked = true;
    bool showImageEnabled = false;
    // The board takes clicks and keys; off on a finished look.
    bool boardEnabled = true;
    bool bestTimeBadgeVisible = false;
    bool fileNameVisible = false;
    // The picture file's name without its folder; points into the session's own copy of the path.
    std::string_view fileName;
    SolverLine solverLine = SolverLine::Empty;
    // The number of the move last played; 0 leaves the counter empty.
    int32_t solverCount = 0;
    int32_t solutionLength = 0;
    int32_t speedPosition = 0;
    // The game clock's ticker and the playback's timer run.
    bool clockRunning = false;
    bool playbackRunning = false;

    bool operator==(const Controls&) const = default;
};

// The game's state, as far as it decides the controls.
struct ControlState {
    GamePhase phase = GamePhase::Ready;
    GameClock::State clock = GameClock::State::Idle;
    double elapsed = 0;
    Playback::State playback = Playback::State::Idle;
    int32_t movesPlayed = 0;
    int32_t solutionLength = 0;
    // The playback ran to its end and nothing has been set up since.
    bool solvedBySolver = false;
    StartCaption startCaption = StartCaption::Start;
    // The Source tick, and whether the picture in use came from the file: they differ only after
    // a change of source whose picture failed.
    bool fileSource = true;
    bool pictureFromFile = false;
    std::string_view imageName;
    bool bestTimeBadge = false;
    int32_t speedPosition = 0;
};

// The whole control-state table: the controls for a state.
Controls controlsFor(const ControlState& state);

// The name of a picture file without its folder.
std::string_view fileNameOf(std::string_view path);

} // namespace quilmo
