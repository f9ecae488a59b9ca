// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/playback.h"

namespace quilmo {

// Runs a solve as a small state machine: solve() plans and compacts from idle, then switches
// between playing and held, while nextMove() walks the compacted list.
Playback::Playback() : m_solver(std::make_unique<Solver>()) {}

Playback::~Playback() = default;

Playback::SolveStep Playback::solve(const Board& board) {
    switch (m_state) {
    case State::Idle:
        m_solver->planMoves(board);
        m_movesPlayed = 0;
        // Reads the raw list that planMoves() has just filled, so it must come second.
        m_solver->compactMoves();
        m_state = State::Playing;
        return SolveStep::Began;
    case State::Playing:
        m_state = State::Held;
        return SolveStep::Held;
    case State::Held:
        break;
    }
    m_state = State::Playing;
    return SolveStep::Continued;
}

std::optional<Playback::Move> Playback::nextMove() {
    // Counting first gives a 1-based index; with two moves, the third call reaches 3 and goes
    // idle.
    ++m_movesPlayed;
    if (m_movesPlayed <= m_solver->solutionLength())
        return Move{m_solver->moveFrom(m_movesPlayed), m_solver->moveTo(m_movesPlayed),
                    m_movesPlayed};
    m_state = State::Idle;
    return std::nullopt;
}

} // namespace quilmo
