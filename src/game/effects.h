// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/board.h"
#include "runtime/message.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace quilmo {

// One thing the window does for a command.
enum class Step : uint8_t {
    // The picture window closes.
    ClosePictureWindow,
    // The picture is built anew for the session's source and grid; the window then reports to
    // pictureReady, whose steps join the command's, or to pictureFailed.
    BuildPicture,
    // A fresh picture or grid: the lines between the tiles drawn on it.
    DrawGridLines,
    // The tiles were mixed: every cell drawn again from the board.
    RedrawBoard,
    // A tile slides from `slideFrom` into the gap at `slideTo`; the board already holds the move.
    Slide,
    // The player made that move: a screen reader hears of it.
    ReportMove,
    FinishedLook,
    // The controls show the session's state.
    ShowControls,
    // The board changed as a whole, for a screen reader.
    ReportBoardChanged,
    // The board takes the keyboard's focus.
    FocusBoard,
    // The game is paused by Start: the program goes to the task bar.
    TakeBreak,
    // The break by Start is over: the main window, if still minimised, and the windows the break
    // minimised come back.
    EndBreak,
    ShowPictureWindow,
    // A game finished: `finishMessage` is shown.
    FinishMessage,
    // A new best time: the name and comment are asked for, the answers go to recordBestTime.
    AskBestTimeRecord,
    SaveBestTimes,
    // The best-time dialog is shown, in the edit look when `bestTimesEditLook`.
    ShowBestTimes,
};

inline constexpr std::size_t kStepKinds = 17;

// The order in which a command's steps happen, whichever command it is. The board is drawn before
// anything shows it; the controls show the new state before the focus moves or a window or
// question comes up; a finished game says its congratulation, then asks for the name and comment,
// then saves, then shows the table.
// clang-format off
inline constexpr std::array<Step, kStepKinds> kStepOrder = {
    Step::ClosePictureWindow,
    Step::BuildPicture,
    Step::DrawGridLines,
    Step::RedrawBoard,
    Step::Slide,
    Step::ReportMove,
    Step::FinishedLook,
    Step::ShowControls,
    Step::ReportBoardChanged,
    Step::FocusBoard,
    Step::TakeBreak,
    Step::EndBreak,
    Step::ShowPictureWindow,
    Step::FinishMessage,
    Step::AskBestTimeRecord,
    Step::SaveBestTimes,
    Step::ShowBestTimes,
};
// clang-format on

// What the window is to do after a command: its steps, each at most once, in the order the game
// gives them (kStepOrder), and what the steps need. Every command shows the controls. Holds its
// steps in place, so a move's effects allocate nothing.
class Effects {
public:
    enum class Picture { None, Numbers, File };

    Effects() { add(Step::ShowControls); }

    // Adds the step in its place; a step already there stays where it is.
    void add(Step step);
    bool has(Step step) const;

    // The steps in the order they are carried out.
    std::size_t size() const { return m_count; }
    Step operator[](std::size_t i) const { return m_steps[i]; }
    const Step* begin() const { return m_steps.data(); }
    const Step* end() const { return m_steps.data() + m_count; }

    // The steps with what they need.
    void buildPicture(Picture picture);
    void slide(Cell from, Cell to);
    void showBestTimes(bool editLook);
    void finishWith(Message message);

    // The later command's steps added to these, each in its place, as if both were one command.
    void merge(const Effects& later);

    Picture picture = Picture::None;
    Cell slideFrom;
    Cell slideTo;
    bool bestTimesEditLook = false;
    Message finishMessage;

private:
    std::array<Step, kStepKinds> m_steps{};
    std::size_t m_count = 0;
};

} // namespace quilmo
