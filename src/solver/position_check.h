// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/board.h"

namespace quilmo {

// True when the board is one the planner can work on: a grid of 2..30 by 2..30 whose in-use cells
// hold each of 0..rows*cols-1 exactly once, with the blank where blankCol and blankRow say.
// Reachability is not required: a position with two tiles exchanged is still plannable.
bool isPlannable(const Board& board);

} // namespace quilmo
