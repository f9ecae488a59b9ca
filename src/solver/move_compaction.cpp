// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/move_compaction.h"

namespace quilmo {

// Cancels in one pass, using the output lists as the stack and length as its top; entries past the
// result may hold cancelled moves.
int32_t compactMoves(const MoveList& rawFrom, const MoveList& rawTo, int32_t plannedCount,
                     MoveList& moveFrom, MoveList& moveTo) {
    if (plannedCount <= 0) return 0;
    moveFrom.set(1, rawFrom.at(1));
    moveTo.set(1, rawTo.at(1));
    int32_t length = 1;
    for (int32_t i = 2; i <= plannedCount; ++i) {
        const Cell from = rawFrom.at(i);
        // The blank lies where the top move began, so a tile leaving that move's to-cell can only
        // go back; length > 0 keeps at(0) from reading before the slots.
        if (length > 0 && from == moveTo.at(length)) {
            --length;
        } else {
            ++length;
            moveFrom.set(length, from);
            moveTo.set(length, rawTo.at(i));
        }
    }
    return length;
}

} // namespace quilmo
