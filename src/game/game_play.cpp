// SPDX-License-Identifier: GPL-3.0-or-later
// The game in play: the timed game on Start, the player's moves and the finish, the solver's
// playback, the best times and the other windows.

#include "game/game_session.h"

#include "board/slide_geometry.h"
#include "scores/finish_game.h"

#include <algorithm>
#include <utility>

namespace quilmo {

// ---- The timed game ----

Effects GameSession::pressStart() {
    Effects effects;
    if (m_clock.gameOn()) {
        // The clock stops and the whole program goes to the task bar until it is back.
        m_clock.takeBreak();
        // Pressed again while the windows are still going, the break goes on as it stands.
        if (m_break == Break::None) m_break = Break::Leaving;
        effects.add(Step::TakeBreak);
        return effects;
    }
    mixTiles(m_board, m_mixMoves, m_random);
    m_startCaption = StartCaption::ClockZero;
    m_clock.start();
    effects.add(Step::RedrawBoard);
    // The arrows play at once.
    effects.add(Step::FocusBoard);
    return effects;
}

Effects GameSession::windowEvent(WindowEvent event) {
    switch (event) {
    case WindowEvent::Minimised:
    case WindowEvent::Deactivated:
        if (m_break == Break::Leaving) m_break = Break::Gone;
        return {};
    case WindowEvent::Hidden:
        if (m_break != Break::None) m_break = Break::Hidden;
        return {};
    case WindowEvent::ShownAgain:
        return m_break == Break::Hidden ? endBreak() : Effects{};
    case WindowEvent::Activated:
        return m_break == Break::Gone || m_break == Break::Hidden ? endBreak() : Effects{};
    case WindowEvent::Restored:
        // Every restore counts the game on from now, with or without a break: the part of a
        // second since the last tick is dropped even after a minimise by hand.
        if (m_break != Break::None) return endBreak();
        countOnFromNow();
        return {};
    case WindowEvent::BroughtToFront:
        return m_break != Break::None ? endBreak() : Effects{};
    }
    return {};
}

void GameSession::countOnFromNow() {
    if (m_restoreBound) m_clock.endBreak();
}

Effects GameSession::endBreak() {
    m_break = Break::None;
    countOnFromNow();
    Effects effects;
    effects.add(Step::EndBreak);
    return effects;
}

void GameSession::clockTick(const std::function<void(const Controls&)>& showTime) {
    m_clock.beginTick();
    m_startCaption = StartCaption::Clock;
    showTime(controls());
    m_clock.endTick();
}

Effects GameSession::playerMove(Cell cell) {
    if (!takesMoves() || !controls().boardEnabled || !m_hasPicture) return {};
    if (!isNextToBlank(m_board, cell.col, cell.row)) return {};
    Effects effects;
    effects.slide(cell, {m_board.blankCol, m_board.blankRow});
    effects.add(Step::ReportMove);
    moveTile(m_board, cell.col, cell.row, effects.slideTo.col, effects.slideTo.row);
    if (m_clock.gameOn()) effects.merge(finishGame());
    return effects;
}

Effects GameSession::finishGame() {
    if (!isSolved(m_board)) return {};
    m_clock.stop();
    m_phase = GamePhase::Finished;
    Effects effects;
    effects.add(Step::FinishedLook);
    const double elapsed = m_clock.elapsed();
    const FinishResult result = judgeFinish(m_bestTimes, m_board.rows * m_board.cols, elapsed);
    effects.finishWith(finishMessageOf(result, elapsed, m_timeFormat.separator));
    if (result.newBest) {
        m_recordSlot = result.slot;
        m_recordTime = elapsed;
        effects.add(Step::AskBestTimeRecord);
    }
    return effects;
}

Effects GameSession::recordBestTime(const std::string& name, const std::string& comment) {
    if (m_recordSlot < 1) return {};
    BestTimeRecord& record =
        m_bestTimes[static_cast<std::size_t>(std::exchange(m_recordSlot, 0) - 1)];
    record.bestTime = m_recordTime;
    record.name = bestTimeLineText(name);
    record.comment = bestTimeLineText(comment);
    Effects effects;
    effects.add(Step::SaveBestTimes);
    effects.showBestTimes(false);
    return effects;
}

// ---- The solve ----

Effects GameSession::pressSolve() {
    // Every press ends a timed game without a result.
    m_clock.stop();
    m_phase = GamePhase::SolverRun;
    Effects effects;
    // The playback's moves are not spoken one by one: the solver's line tells the progress.
    if (m_playback.solve(m_board) == Playback::SolveStep::Began)
        effects.add(Step::ReportBoardChanged);
    return effects;
}

Effects GameSession::playbackTick() {
    Effects effects;
    if (m_playback.state() != Playback::State::Playing) return effects;
    if (const std::optional<Playback::Move> move = m_playback.nextMove()) {
        moveTile(m_board, move->from.col, move->from.row, move->to.col, move->to.row);
        effects.slide(move->from, move->to);
        return effects;
    }
    // Every move has been played: the solve is over.
    m_solvedBySolver = true;
    effects.add(Step::FinishedLook);
    effects.add(Step::ReportBoardChanged);
    return effects;
}

// ---- Other windows ----

Effects GameSession::showImage() {
    Effects effects;
    if (!m_fileSource || m_imageShown) return effects;
    m_imageShown = true;
    effects.add(Step::ShowPictureWindow);
    return effects;
}

Effects GameSession::closePictureWindow() {
    Effects effects;
    if (std::exchange(m_imageShown, false)) effects.add(Step::ClosePictureWindow);
    return effects;
}

Effects GameSession::showBestTimes() {
    m_editBest = false;
    Effects effects;
    effects.showBestTimes(false);
    return effects;
}

Effects GameSession::editBestTimes() {
    m_editBest = true;
    Effects effects;
    effects.showBestTimes(true);
    return effects;
}

bool GameSession::slotEditable(int slot) const {
    return m_editBest && slot >= 1 && slot <= static_cast<int>(m_bestTimes.size());
}

bool GameSession::changeSlotTiles(int slot, const std::string& answer) {
    if (!slotEditable(slot)) return false;
    const std::optional<int32_t> tiles = bestTimeTilesFromAnswer(answer);
    if (!tiles) return false;
    resetSlot(m_bestTimes[static_cast<std::size_t>(slot - 1)], *tiles);
    return true;
}

Effects GameSession::bestTimesDialogClosed() {
    updateBestTimeBadge();
    Effects effects;
    effects.add(Step::SaveBestTimes);
    return effects;
}

void GameSession::updateBestTimeBadge() {
    m_bestTimeBadge = hasBestTimeFor(m_bestTimes, m_board.rows * m_board.cols);
}

void GameSession::setSpeed(int32_t position) {
    m_speedPosition = std::clamp<int32_t>(position, kFastestSpeed, kSlowestSpeed);
    const SlideSpeed speed = speedFor(m_speedPosition);
    m_slideSteps = speed.steps;
    m_slideDelay = speed.delayMs;
}

void GameSession::setSlideTiming(int32_t steps, int32_t delayMs) {
    m_slideSteps = steps;
    m_slideDelay = delayMs;
}

} // namespace quilmo
