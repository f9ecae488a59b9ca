// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace quilmo {

// The game clock: times a game from Start until the board is solved. Times are in days (a second is
// 1/86400), read from a time of day that comes from outside, so tests and tools can set it.
//
//   idle --start--> running --takeBreak--> on break --endBreak--> running
//   running or on break --stop--> idle   (the game is finished, or a command or Solve ends it)
//
// While the game runs, the window's ticker calls beginTick and endTick about once a second. The
// playing time grows only at ticks: a break drops the time spent on it and the part of a second
// since the last tick.
class GameClock {
public:
    enum class State { Idle, Running, OnBreak };

    explicit GameClock(std::function<double()> timeOfDay);

    State state() const { return m_state; }
    // A timed game is under way, running or on break.
    bool gameOn() const { return m_state != State::Idle; }
    // The playing time as the last tick left it.
    double elapsed() const { return m_elapsed; }

    // A new game, counted from zero and from now.
    void start();
    // Start pressed during a game takes a break: the time stops where the last tick left it.
    void takeBreak();
    // The break is over: the program is back from being minimised. A game under way counts on
    // from now, and the ticker is to run: returns true. Without a game nothing changes: returns
    // false.
    bool endBreak();
    // The game ends; the playing time keeps its value.
    void stop();

    // A tick reads the time of day twice. beginTick adds the time since the last reading to the
    // playing time; endTick, once the caller has shown it, takes the reading that the next tick
    // counts from. The time between the two readings is not counted.
    void beginTick();
    void endTick();

private:
    std::function<double()> m_timeOfDay;
    State m_state = State::Idle;
    double m_startTime = 0;
    double m_elapsed = 0;
};

} // namespace quilmo
