#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plants faults in the game session, one at a time, and checks that the tests catch each.

Each mutant removes or flips one control-state line or one command's effect in src/game, swaps
two places in the order of a command's steps, or plants a fault the window and the frame wait once
let through (the move report's directions, bringing a hand-minimised game to the front, a frame
wait sleeping on the wall clock). For each, the script rebuilds, runs the unit and window tests
(not the soak) and counts the mutant caught when a test fails. The source is put back after every
mutant, also when the script is stopped.

    python3 scripts/mutate-session.py [--only WORD] [BUILD_DIR]
        (BUILD_DIR defaults to build-mutants, made when missing; --only runs the mutants whose
        description holds WORD, such as "order", or one of several: "order|frame")

Exit status 0 when every mutant was caught, 1 when one survived, 2 when a mutant no longer
matches the source (the table needs updating).
"""

import os
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTROLS = "src/game/controls.cpp"
SESSION = ("src/game/game_session.cpp", "src/game/game_play.cpp")
EFFECTS = "src/game/effects.h"
EFFECTS_CODE = "src/game/effects.cpp"


def swapped(first, second):
    """The two adjacent places of the step order, and the same two swapped."""
    return (f"    Step::{first},\n    Step::{second},\n", f"    Step::{second},\n    Step::{first},\n")


# (file or files, exact text, replacement, what the fault is). The text must occur exactly once in
# the files named.
MUTANTS = [
    (CONTROLS, "c.startVisible = s.phase != GamePhase::SolverRun;", "c.startVisible = true;",
     "Start stays visible during a solve"),
    (CONTROLS, "c.startEnabled = s.phase != GamePhase::Finished;", "c.startEnabled = true;",
     "Start stays enabled on a finished game"),
    (CONTROLS, "c.mixAgainEnabled = s.phase == GamePhase::Ready;",
     "c.mixAgainEnabled = !finishedLook;", "Mix again enabled during a solve"),
    (CONTROLS, "c.solveEnabled = !finishedLook;", "c.solveEnabled = true;",
     "Solve enabled on the finished look"),
    (CONTROLS, "? SolveCaption::Pause", "? SolveCaption::Continue",
     "Solve reads Continue while the solve plays"),
    (CONTROLS, "? SolveCaption::Continue\n", "? SolveCaption::Solve\n",
     "Solve reads Solve while the solve is held"),
    (CONTROLS, "c.optionsEnabled = !solving;", "c.optionsEnabled = true;",
     "Options open during a solve"),
    (CONTROLS, "c.fileSourceChecked = s.fileSource;", "c.fileSourceChecked = s.pictureFromFile;",
     "the Source tick follows the picture instead of the choice"),
    (CONTROLS, "c.showImageEnabled = s.pictureFromFile;", "c.showImageEnabled = s.fileSource;",
     "Show Image follows the tick instead of the picture"),
    (CONTROLS, "c.boardEnabled = !finishedLook;", "c.boardEnabled = true;",
     "the finished board takes moves"),
    (CONTROLS, "c.bestTimeBadgeVisible = s.bestTimeBadge;", "c.bestTimeBadgeVisible = false;",
     "the best-time badge never shows"),
    (CONTROLS, "c.fileNameVisible = s.pictureFromFile;", "c.fileNameVisible = true;",
     "the file name shows for numbered tiles"),
    (CONTROLS, "c.solverCount = s.movesPlayed;", "c.solverCount = 0;",
     "the solver's move counter stays empty"),
    (CONTROLS, "c.solverLine = SolverLine::Solved;", "c.solverLine = SolverLine::Empty;",
     "no 'solved in' line after a solve"),
    (CONTROLS, "c.clockRunning = s.clock == GameClock::State::Running;",
     "c.clockRunning = s.clock != GameClock::State::Idle;", "the clock ticks on a break"),
    (CONTROLS, "c.playbackRunning = s.playback == Playback::State::Playing;",
     "c.playbackRunning = solving;", "Pause of a solve that keeps playing"),
    (CONTROLS, "c.speedPosition = s.speedPosition;", "c.speedPosition = 10;",
     "the speed bar ignores the settings"),
    (SESSION, "        m_clock.takeBreak();\n", "",
     "Start during a game does not stop the clock"),
    (SESSION, "        effects.add(Step::TakeBreak);\n", "",
     "Start during a game does not minimise the program"),
    (SESSION, "    effects.add(Step::FocusBoard);\n", "", "a new game leaves the focus where it was"),
    (SESSION, "    m_phase = GamePhase::Finished;\n", "", "a finished game stays playable"),
    (SESSION, "    effects.showBestTimes(false);\n    return effects;\n}\n\n// ---- The solve",
     "    effects.showBestTimes(m_editBest);\n    return effects;\n}\n\n// ---- The solve",
     "a new best opens the dialog in the edit look after Options > Best Time"),
    (SESSION, "        effects.add(Step::AskBestTimeRecord);\n", "",
     "a new best time is never asked for"),
    (SESSION, "    // Every press ends a timed game without a result.\n    m_clock.stop();\n",
     "", "Solve leaves the timed game running"),
    (SESSION, "    if (m_playback.state() != Playback::State::Playing) return effects;\n", "",
     "a held solve goes on playing at each tick"),
    (SESSION, "    m_solvedBySolver = true;\n", "", "the solve's end leaves no line"),
    (SESSION, "        m_imageName = m_rollback.imageName;\n", "",
     "a failed Image's File keeps the broken name"),
    (SESSION, "        m_board.rows = m_rollback.rows;\n", "", "a failed Grid keeps the new rows"),
    (SESSION, "        m_pictureFromFile = m_fileSource;\n", "",
     "a new source leaves the file's controls as they were"),
    (SESSION, "        updateBestTimeBadge();\n        break;", "        break;",
     "Grid leaves the badge as it was"),
    (SESSION, "    m_startCaption = StartCaption::Start;\n}\n\nEffects GameSession::newGame",
     "}\n\nEffects GameSession::newGame", "a fresh game keeps the clock caption"),
    (SESSION, "    if (std::exchange(m_imageShown, false)) effects.add(Step::ClosePictureWindow);\n"
     "    return effects;\n}\n\nEffects GameSession::mixAgain",
     "    return effects;\n}\n\nEffects GameSession::mixAgain",
     "New leaves the picture window open"),
    (SESSION, "    m_fileSource = file;\n", "    m_fileSource = !file;\n",
     "Source ticks the other source"),
    (SESSION, "    m_clock.stop();\n    m_startCaption = StartCaption::Start;\n    Effects effects;\n"
     "    effects.add(Step::RedrawBoard);",
     "    m_startCaption = StartCaption::Start;\n    Effects effects;\n"
     "    effects.add(Step::RedrawBoard);", "Mix again leaves the timed game running"),
    (SESSION, "    effects.add(Step::RedrawBoard);\n    return effects;\n}\n\n// A picture",
     "    return effects;\n}\n\n// A picture", "Mix again does not redraw the board"),
    (SESSION, "!controls().boardEnabled || ", "", "the finished look takes a move"),
    (SESSION, "    effects.add(Step::SaveBestTimes);\n    return effects;\n}\n\nvoid "
     "GameSession::updateBestTimeBadge",
     "    return effects;\n}\n\nvoid GameSession::updateBestTimeBadge",
     "closing the best-time dialog saves nothing"),
    (SESSION, "    m_startCaption = StartCaption::Clock;\n", "",
     "the clock's tick shows no time"),
    (SESSION, "return m_editBest && slot >= 1", "return slot >= 1",
     "a row of the view look changes a slot"),
    (SESSION, "    if (m_restoreBound) m_clock.endBreak();\n", "",
     "the game never comes back from its break"),
    # The order of a command's steps.
    (EFFECTS, *swapped("FinishMessage", "AskBestTimeRecord"),
     "order: the name is asked for before the congratulation"),
    (EFFECTS, *swapped("AskBestTimeRecord", "SaveBestTimes"),
     "order: the best times are saved before the new name is in"),
    (EFFECTS, *swapped("SaveBestTimes", "ShowBestTimes"),
     "order: the table shows before the save"),
    (EFFECTS, *swapped("FinishedLook", "ShowControls"),
     "order: the controls show before the finished look is drawn"),
    (EFFECTS, *swapped("ClosePictureWindow", "BuildPicture"),
     "order: the new picture is built while the old picture window is open"),
    (EFFECTS, "    Step::ShowControls,\n    Step::ReportBoardChanged,\n    Step::FocusBoard,\n"
     "    Step::TakeBreak,\n",
     "    Step::ReportBoardChanged,\n    Step::FocusBoard,\n    Step::TakeBreak,\n"
     "    Step::ShowControls,\n", "order: the controls show only after the focus and the break"),
    (EFFECTS_CODE, "[place](Step s) { return placeOf(s) > place; }",
     "[place](Step s) { return placeOf(s) > place + kStepKinds; }",
     "order: steps kept in the order the command adds them"),
    # Faults the tests once let through.
    ("src/app/board_accessible.cpp",
     "\"%1 moved left. %2 of %3 tiles in place.\");\n    if (to.col > from.col)\n"
     "        return QT_TRANSLATE_NOOP(\"quilmo::Board\", \"%1 moved right.",
     "\"%1 moved right. %2 of %3 tiles in place.\");\n    if (to.col > from.col)\n"
     "        return QT_TRANSLATE_NOOP(\"quilmo::Board\", \"%1 moved left.",
     "the move report says left for right"),
    ("src/runtime/frame_wait.cpp", "return sleep(CLOCK_MONOTONIC,", "return sleep(CLOCK_REALTIME,",
     "the frame wait sleeps on the wall clock and so spins"),
    ("src/app/window_events.cpp",
     "    // Minimised by hand, without a break, it comes back all the same.\n"
     "    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);\n",
     "    // Minimised by hand, without a break, it comes back all the same.\n",
     "bringing the game to the front leaves a window minimised by hand where it is"),
]

TESTS = ["tests/game/game_tests", "tests/app/app_tests", "tests/app/single_game_process_tests",
         "tests/faults/fault_tests", "tests/runtime/runtime_tests"]


def run(cmd, **kwargs):
    return subprocess.run(cmd, cwd=ROOT, **kwargs)


def main():
    args = sys.argv[1:]
    only = None
    if args[:1] == ["--only"] and len(args) >= 2:
        only, args = args[1], args[2:]
    build = os.path.abspath(args[0] if args else os.path.join(ROOT, "build-mutants"))
    if not os.path.exists(os.path.join(build, "CMakeCache.txt")):
        run(["cmake", "-S", ROOT, "-B", build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
             "-DQUILMO_BUILD_BENCHMARKS=OFF"], check=True, stdout=subprocess.DEVNULL)
    targets = [os.path.basename(t) for t in TESTS]
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    env.setdefault("XDG_RUNTIME_DIR", os.path.join(build, "xdg-runtime"))
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)

    def build_and_test():
        if run(["cmake", "--build", build, "--target", *targets], stdout=subprocess.DEVNULL,
               stderr=subprocess.DEVNULL).returncode != 0:
            return "build failed"
        for test in TESTS:
            result = run([os.path.join(build, test), "--gtest_brief=1", "--gtest_fail_fast"],
                         env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
            if result.returncode != 0:
                failed = [l for l in result.stdout.splitlines() if l.startswith("[  FAILED  ]")]
                return "caught by " + (failed[0][len("[  FAILED  ] "):].split(" ")[0]
                                       if failed else os.path.basename(test))
        return None

    print("unmutated source:", "tests pass" if build_and_test() is None else "TESTS FAIL")
    survivors = 0
    tried = 0
    for number, (path, text, replacement, fault) in enumerate(MUTANTS, 1):
        if only and not any(word in fault for word in only.split("|")):
            continue
        tried += 1
        paths = [path] if isinstance(path, str) else list(path)
        found = []
        for candidate in paths:
            with open(os.path.join(ROOT, candidate), encoding="utf-8") as f:
                found += [candidate] * f.read().count(text)
        if len(found) != 1:
            print(f"mutant {number} ({fault}): its text occurs {len(found)} times in "
                  f"{', '.join(paths)}")
            return 2
        full = os.path.join(ROOT, found[0])
        with open(full, encoding="utf-8") as f:
            original = f.read()
        started = time.monotonic()
        try:
            with open(full, "w", encoding="utf-8") as f:
                f.write(original.replace(text, replacement))
            verdict = build_and_test()
        finally:
            with open(full, "w", encoding="utf-8") as f:
                f.write(original)
        if verdict is None:
            survivors += 1
            verdict = "SURVIVED"
        print(f"{number:2}. {fault}: {verdict} ({time.monotonic() - started:.0f} s)", flush=True)
    build_and_test()
    print(f"{tried - survivors} of {tried} mutants caught")
    return 1 if survivors else 0


if __name__ == "__main__":
    sys.exit(main())
