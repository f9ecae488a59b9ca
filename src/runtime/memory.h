// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quilmo {

// Gives every large block (a picture's pixels, the solver's move lists) a mapping of its own that
// goes back to the system as soon as the block is freed. By default glibc raises its threshold for
// that to the size of the first such block freed, so later pictures and move lists come from the
// heap, where their pages stay resident for good once freed between smaller live blocks: the
// game's memory would climb with every new picture size and every long solve. Call once at start.
void keepLargeBlocksMapped();

// Hands the free pages inside the heap back to the system. Building a picture frees many blocks
// of the old one's making (decoder rows, scaled copies, text layouts) between blocks that live on;
// the allocator would keep those pages resident for good. Cheap enough for a picture change;
// never called per move.
void releaseFreedMemory();

} // namespace quilmo
