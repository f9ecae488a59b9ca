// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/board.h"
#include "solver/solver.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace quilmo {

// A solve as the player sees it: the plan for the board, compacted, handed out one move per tick,
// with Pause and Continue: Pause holds the playback, Continue goes on with it.
//
//   idle --solve--> playing --solve--> held --solve--> playing
//   playing --tick with no move left--> idle       any --abandon--> idle
class Playback {
public:
    // The values are the game's solveState: 0 idle, 1 playing back, -1 held (the player pressed
    // Pause).
    enum class State : int32_t { Idle = 0, Playing = 1, Held = -1 };
    // What a press of Solve did.
    enum class SolveStep { Began, Held, Continued };

    struct Move {
        Cell from;
        Cell to;
        int32_t number = 0; // 1 for the first move played
    };

    // Allocates the solver's lists once, for the whole run.
    Playback();
    ~Playback();

    State state() const { return m_state; }
    int32_t solveState() const { return static_cast<int32_t>(m_state); }

    // Idle: plans the board's solution on a copy of it and compacts the plan; the first tick plays
    // its first move. Playing: holds the playback. Held: goes on with the next move.
    SolveStep solve(const Board& board);

    // A tick while playing: the next move, to be played on the board, or nothing when every move
    // has been played; the solve is then over and the playback idle.
    std::optional<Move> nextMove();

    // A command sets up a new game: the solve stops where it is.
    void abandon() { m_state = State::Idle; }

    int32_t movesPlayed() const { return m_movesPlayed; }
    int32_t solutionLength() const { return m_solver->solutionLength(); }
    const Solver& solver() const { return *m_solver; }

private:
    std::unique_ptr<Solver> m_solver;
    State m_state = State::Idle;
    int32_t m_movesPlayed = 0;
};

} // namespace quilmo
