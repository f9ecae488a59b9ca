// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/controls.h"

namespace quilmo {

std::string_view fileNameOf(std::string_view path) {
#ifdef _WIN32
    // Windows paths may use either separator.
    const std::size_t slash = path.find_last_of("\\/");
#else
    const std::size_t slash = path.rfind('/');
#endif
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

Controls controlsFor(const ControlState& s) {
    const bool solving = s.playback != Playback::State::Idle;
    // The finished look: the player's completed game, or the solver's once its playback is over
    // (or forgotten by a command whose picture then failed).
    const bool finishedLook =
        s.phase == GamePhase::Finished || (s.phase == GamePhase::SolverRun && !solving);

    Controls c;
    c.startVisible = s.phase != GamePhase::SolverRun;
    c.startEnabled = s.phase != GamePhase::Finished;
    c.startCaption = s.startCaption;
    c.clockTime = s.elapsed;
    c.mixAgainEnabled = s.phase == GamePhase::Ready;
    c.solveEnabled = !finishedLook;
    c.solveCaption = s.playback == Playback::State::Playing ? SolveCaption::Pause
                     : s.playback == Playback::State::Held  ? SolveCaption::Continue
                                                            : SolveCaption::Solve;
    // Nothing that changes the picture or the grid while a solve plays it back.
    c.optionsEnabled = !solving;
    c.fileSourceChecked = s.fileSource;
    c.showImageEnabled = s.pictureFromFile;
    c.boardEnabled = !finishedLook;
    c.bestTimeBadgeVisible = s.bestTimeBadge;
    c.fileNameVisible = s.pictureFromFile;
    c.fileName = s.pictureFromFile ? fileNameOf(s.imageName) : std::string_view();
    if (solving) {
        c.solverLine = SolverLine::Progress;
        c.solverCount = s.movesPlayed;
        c.solutionLength = s.solutionLength;
    } else if (s.solvedBySolver) {
        c.solverLine = SolverLine::Solved;
        c.solutionLength = s.solutionLength;
    }
    c.speedPosition = s.speedPosition;
    c.clockRunning = s.clock == GameClock::State::Running;
    c.playbackRunning = s.playback == Playback::State::Playing;
    return c;
}

} // namespace quilmo
