// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/solver.h"

#include "solver/move_compaction.h"

namespace quilmo {

// Sets up the move lists and turns the raw plan into the compacted one, whose returned length
// bounds playback.
Solver::Solver(int32_t capacity) : m_lists(capacity) {}

void Solver::compactMoves() {
    m_solutionLength = quilmo::compactMoves(m_lists.rawFrom(), m_lists.rawTo(), m_plannedCount,
                                            m_lists.moveFrom(), m_lists.moveTo());
}

} // namespace quilmo
