// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app_fixture.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace quilmo::test {

// What the soak needs from the test that runs it: the scripted dialogs, the time of day the game
// reads, and a way to start and end the main window in the test's own folder.
struct SoakHost {
    ScriptedDialogs* dialogs = nullptr;
    // The time of day the game reads, in days.
    double* clockNow = nullptr;
    // Creates the main window as the program does, reading the files of the current folder.
    std::function<MainWindow&(uint32_t seed)> startForm;
    // Destroys the main window (and the windows it owns).
    std::function<void()> endForm;
    // The test's folder, where the soak writes its pictures; absolute, no trailing separator.
    std::string folder;
};

struct SoakLimits {
    std::chrono::milliseconds duration{30000};
    // Stops after this many events; 0 for no limit. With the same seed, a run stopped at a given
    // event has played exactly the same events as a longer one.
    uint64_t maxEvents = 0;
    // Prints every event as it is played, so the last one before a crash is known.
    bool trace = false;
};

struct SoakReport {
    uint64_t events = 0;
    // The first check that failed, with the event that broke it; empty when all held.
    std::string failure;
    // The last events played, oldest first.
    std::vector<std::string> lastEvents;
    // How often each kind of event was played, and how often notable outcomes came about.
    std::vector<std::pair<std::string, uint64_t>> counts;
    // The process's resident memory in kilobytes, taken between two events every
    // kResidentSampleEvery from the start, and once more at the end.
    std::vector<uint64_t> residentKb;
};

constexpr std::chrono::seconds kResidentSampleEvery{5};

// The calling process's resident memory in kilobytes; 0 where it cannot be read.
uint64_t residentMemoryKb();

// Resident memory over a run, judged on its steady part. The first third of the samples is the
// warm-up: every kind of window and picture made for the first time, the heap's arenas growing
// to their working size, in a step whose moment differs from run to run. What follows holds
// steady unless memory leaks: the median of the last third may lie at most `allowedGrowthKb`
// above the median of the second. Medians, so that a passing peak (a large picture held for a
// moment) moves neither.
struct MemoryJudgement {
    // The median of each third; all 0 with fewer than three samples.
    uint64_t warmUpKb = 0;
    uint64_t secondThirdKb = 0;
    uint64_t lastThirdKb = 0;
    bool grew = false;
};
MemoryJudgement judgeResidentMemory(const std::vector<uint64_t>& samplesKb,
                                    uint64_t allowedGrowthKb);

// Plays random events on the game's windows until the time or the event limit is reached or a
// check fails. Every event is drawn from a std::mt19937 seeded with `seed`, so a seed replays the
// same run.
SoakReport runSoak(const SoakHost& host, uint32_t seed, const SoakLimits& limits);

} // namespace quilmo::test
