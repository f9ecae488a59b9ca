// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/board.h"

#include <cstdint>

namespace quilmo::test {

// One step of the mixing walk for a given draw 0..3 (up, down, left, right), reflected at the
// edges as mixTiles reflects it: the walk one step at a time, to check mixTiles against and to
// reach every position of a small grid.
void stepBlank(Board& board, int32_t draw);

} // namespace quilmo::test
