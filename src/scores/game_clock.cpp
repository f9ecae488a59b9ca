// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/game_clock.h"

#include "scores/day_time.h"

#include <utility>

namespace quilmo {

GameClock::GameClock(std::function<double()> timeOfDay) : m_timeOfDay(std::move(timeOfDay)) {}

void GameClock::start() {
    m_state = State::Running;
    m_startTime = m_timeOfDay();
    m_elapsed = 0;
}

void GameClock::takeBreak() {
    if (gameOn()) m_state = State::OnBreak;
}

bool GameClock::endBreak() {
    if (!gameOn()) return false;
    m_state = State::Running;
    // A fresh reading drops the break: paused at 10:00 and resumed at 10:05, the next tick counts
    // from 10:05.
    m_startTime = m_timeOfDay();
    return true;
}

void GameClock::stop() {
    m_state = State::Idle;
}

void GameClock::beginTick() {
    // m_startTime stays as it was, so a second beginTick without an endTick between them would
    // count the same span twice.
    m_elapsed = tickElapsed(m_timeOfDay(), m_elapsed, m_startTime);
}

void GameClock::endTick() {
    m_startTime = m_timeOfDay();
}

} // namespace quilmo
