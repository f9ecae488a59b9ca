// SPDX-License-Identifier: GPL-3.0-or-later
// The window's control-state table: the controls for each kind of state a game can be in.

#include "game/controls.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace quilmo {

// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the namespace
// of Controls and outside the unnamed one below. A field that is compared but not written here
// would leave a failed comparison showing two texts that look alike. The enumerations are printed
// as their numbers.
void PrintTo(const Controls& c, std::ostream* os) {
    *os << "start visible " << c.startVisible << " enabled " << c.startEnabled << " caption "
        << static_cast<int>(c.startCaption) << " time " << c.clockTime << "; mix "
        << c.mixAgainEnabled << "; solve " << c.solveEnabled << " caption "
        << static_cast<int>(c.solveCaption) << "; options " << c.optionsEnabled << "; file tick "
        << c.fileSourceChecked << "; show image " << c.showImageEnabled << "; board "
        << c.boardEnabled << "; badge " << c.bestTimeBadgeVisible << "; file name "
        << c.fileNameVisible << " '" << c.fileName << "'; solver line "
        << static_cast<int>(c.solverLine) << " " << c.solverCount << "/" << c.solutionLength
        << "; speed " << c.speedPosition << "; clock timer " << c.clockRunning
        << "; playback timer " << c.playbackRunning;
}

namespace {

using Clock = GameClock::State;
using Play = Playback::State;

// A row holds only differences: one function edits the state of freshState(), the other edits the
// controls of freshControls(). The two baselines must therefore describe the same board.
struct Row {
    const char* name;
    std::function<void(ControlState&)> state;
    std::function<void(Controls&)> expected; // changes to the controls of a fresh board
};

// A fresh board of numbered tiles at speed 10: everything a player may press is on.
ControlState freshState() {
    // Fields not assigned here keep the defaults of ControlState, so the rows rest on those
    // defaults too, for instance for the phase, the clock and the playback.
    ControlState s;
    s.fileSource = false;
    s.pictureFromFile = false;
    s.speedPosition = 10;
    return s;
}

Controls freshControls() {
    Controls c;
    c.startVisible = true;
    c.startEnabled = true;
    c.startCaption = StartCaption::Start;
    c.mixAgainEnabled = true;
    c.solveEnabled = true;
    c.solveCaption = SolveCaption::Solve;
    c.optionsEnabled = true;
    c.fileSourceChecked = false;
    c.showImageEnabled = false;
    c.boardEnabled = true;
    c.bestTimeBadgeVisible = false;
    c.fileNameVisible = false;
    c.solverLine = SolverLine::Empty;
    // Must equal the speed position in freshState(), or each row that does not set both would
    // fail.
    c.speedPosition = 10;
    c.clockRunning = false;
    c.playbackRunning = false;
    return c;
}

// Seven moves into a solve of forty, playing or held.
void solveUnderWay(ControlState& s, Play playback) {
    // The numbers 7 and 40 are repeated in the overload for Controls below. Change them together.
    s.phase = GamePhase::SolverRun;
    s.playback = playback;
    s.movesPlayed = 7;
    s.solutionLength = 40;
}

// What a solve under way shows either way: no Start, no Mix again, no Options, the progress.
void solveUnderWay(Controls& c) {
    // Solve and the board stay enabled, as on a fresh board. The Solve caption and the playback
    // timer differ between playing and held, so the rows set those themselves.
    c.startVisible = false;
    c.mixAgainEnabled = false;
    c.optionsEnabled = false;
    c.solverLine = SolverLine::Progress;
    c.solverCount = 7;
    c.solutionLength = 40;
}

const Row kRows[] = {
    {"a fresh board", [](ControlState&) {}, [](Controls&) {}},
    {"a timed game running",
     [](ControlState& s) {
         s.clock = Clock::Running;
         s.startCaption = StartCaption::Clock;
         s.elapsed = 0.25;
     },
     [](Controls& c) {
         c.clockRunning = true;
         c.startCaption = StartCaption::Clock;
         c.clockTime = 0.25;
     }},
    {"a timed game on a break: the clock's ticker stands",
     [](ControlState& s) {
         // Nothing is expected of clockRunning, so it keeps the baseline's false: this is what
         // shows that a break stops the timer.
         s.clock = Clock::OnBreak;
         s.startCaption = StartCaption::Clock;
     },
     [](Controls& c) { c.startCaption = StartCaption::Clock; }},
    {"a game being set up shows the zero clock",
     [](ControlState& s) { s.startCaption = StartCaption::ClockZero; },
     [](Controls& c) { c.startCaption = StartCaption::ClockZero; }},
    {"a timed game finished: only commands are left",
     [](ControlState& s) {
         s.phase = GamePhase::Finished;
         s.startCaption = StartCaption::Clock;
     },
     [](Controls& c) {
         // Start is disabled but stays visible here, while a board solved by the solver hides it.
         c.startEnabled = false;
         c.startCaption = StartCaption::Clock;
         c.mixAgainEnabled = false;
         c.solveEnabled = false;
         c.boardEnabled = false;
     }},
    {"a solve playing back", [](ControlState& s) { solveUnderWay(s, Play::Playing); },
     [](Controls& c) {
         solveUnderWay(c);
         c.solveCaption = SolveCaption::Pause;
         c.playbackRunning = true;
     }},
    {"a solve held by Pause", [](ControlState& s) { solveUnderWay(s, Play::Held); },
     [](Controls& c) {
         solveUnderWay(c);
         c.solveCaption = SolveCaption::Continue;
     }},
    {"a solve played to its end",
     [](ControlState& s) {
         s.phase = GamePhase::SolverRun;
         s.solvedBySolver = true;
         // One more than the solution's length: the tick that finds no move left is counted as
         // well. The Solved line is expected with the length only, so this 41 must not reach
         // solverCount.
         s.movesPlayed = 41;
         s.solutionLength = 40;
     },
     [](Controls& c) {
         c.startVisible = false;
         c.mixAgainEnabled = false;
         c.solveEnabled = false;
         c.boardEnabled = false;
         c.solverLine = SolverLine::Solved;
         c.solutionLength = 40;
     }},
    {"a solved board whose next picture failed: the solve is forgotten, the look stays",
     [](ControlState& s) {
         s.phase = GamePhase::SolverRun;
         // The length is left over from the forgotten solve. The expected controls keep the empty
         // solver line and the default length, so the 40 must not show.
         s.solutionLength = 40;
     },
     [](Controls& c) {
         c.startVisible = false;
         c.mixAgainEnabled = false;
         c.solveEnabled = false;
         c.boardEnabled = false;
     }},
    {"a picture file in use",
     [](ControlState& s) {
         s.fileSource = true;
         s.pictureFromFile = true;
         s.imageName = "/home/ann/Pictures/boats.jpg";
     },
     [](Controls& c) {
         c.fileSourceChecked = true;
         c.showImageEnabled = true;
         c.fileNameVisible = true;
         c.fileName = "boats.jpg";
     }},
    {"the file ticked but its picture failed: the numbers stay in use",
     [](ControlState& s) {
         s.fileSource = true;
         // The tick follows fileSource alone. Show Image and the file name need pictureFromFile,
         // which is still false, so this name must stay out of the controls.
         s.imageName = "/tmp/broken.bmp";
     },
     [](Controls& c) { c.fileSourceChecked = true; }},
    {"a grid with a stored best time, at the slowest speed",
     [](ControlState& s) {
         s.bestTimeBadge = true;
         s.speedPosition = 33;
     },
     [](Controls& c) {
         c.bestTimeBadgeVisible = true;
         c.speedPosition = 33;
     }},
};

TEST(ControlTable, EachStateSetsItsControls) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        ControlState state = freshState();
        row.state(state);
        Controls expected = freshControls();
        row.expected(expected);
        // Compares the whole structure, so a control that changes without being listed in the row
        // fails the test too.
        EXPECT_EQ(controlsFor(state), expected);
    }
}

TEST(ControlTable, FileNameIsThePathsLastPart) {
    // A path without a slash comes back whole, and one that ends in a slash has an empty last
    // part, just as the empty path has.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"/a/b/photo.jpg", "photo.jpg"}, {"photo.bmp", "photo.bmp"}, {"/x/", ""}, {"", ""}};
    for (const auto& [path, name] : cases)
        EXPECT_EQ(fileNameOf(path), name) << path;
}

} // namespace
} // namespace quilmo
