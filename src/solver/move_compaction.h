// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "solver/move_list.h"

namespace quilmo {

// Drops every move that undoes the surviving move before it. The compacted list is a stack: a raw
// move whose from-cell is the top entry's to-cell takes the top entry back and both vanish, so
// nested pairs cancel too; with the stack empty the next raw move is always kept.
//
// Reads raw entries 1..plannedCount and writes entries 1..result of moveFrom and moveTo. The
// result never exceeds plannedCount; plannedCount must not exceed any list's capacity.
int32_t compactMoves(const MoveList& rawFrom, const MoveList& rawTo, int32_t plannedCount,
                     MoveList& moveFrom, MoveList& moveTo);

} // namespace quilmo
