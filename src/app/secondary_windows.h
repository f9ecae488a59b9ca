// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The windows the program creates after the main window.
#include "app/about_box.h"
#include "app/best_times_dialog.h"
