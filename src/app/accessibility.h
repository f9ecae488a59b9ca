// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quilmo {

// Gives the game's own controls the roles a screen reader expects: the main window's board as a
// table of cells (board_accessible.h), the Show Image picture as an image, the best-time dialog as
// a dialog, the Show Image window as a window, the tile-count cells of the
// best-time dialog as buttons while they take clicks; and leaves the solver's move counter out of
// the tree, since the solver's line speaks as one text. Installed once; later calls do nothing.
void installAccessibility();

} // namespace quilmo
