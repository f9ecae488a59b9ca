// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded soak of the game flow: thousands of random events on the offscreen windows, each one
// followed by a check of the board, the flags, the controls, the pictures, the clock and the
// best times. It runs for QUILMO_SOAK_SECONDS (30 by default, 10 in the sanitizer build) with the
// seed QUILMO_SOAK_SEED (by default one taken from the time, and printed); QUILMO_SOAK_EVENTS
// stops it after that many events and QUILMO_SOAK_TRACE=1 prints every event as it is played.

#include "soak_driver.h"

#include <QDateTime>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace quilmo::test {
namespace {

uint64_t numberFromEnvironment(const char* name, uint64_t fallback) {
    const QByteArray value = qgetenv(name);
    if (value.isEmpty()) return fallback;
    bool ok = false;
    const qulonglong number = value.trimmed().toULongLong(&ok);
    if (!ok) {
        ADD_FAILURE() << name << " is not a number: " << value.toStdString();
        return fallback;
    }
    return number;
}

// The offscreen platform warns at every raise and size hint of a window; the soak makes thousands.
QtMessageHandler defaultHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    defaultHandler(type, context, message);
}

// Runs this long or longer have their memory judged: the median of the last third of the run
// within this much of the second third's.
constexpr std::chrono::milliseconds kMemoryCheckedFrom = std::chrono::minutes(5);
constexpr uint64_t kMemoryGrowthKb = 5 * 1024;

// The sanitizers keep freed blocks in quarantine and shadow every allocation, so the resident
// figure there says nothing about the game's own memory: it is reported, not judged.
#if defined(QUILMO_SANITIZED)
constexpr bool kMemoryJudged = false;
#else
constexpr bool kMemoryJudged = true;
#endif

class Soak : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        defaultHandler = qInstallMessageHandler(quietHandler);
    }
    void TearDown() override {
        AppTest::TearDown();
        qInstallMessageHandler(defaultHandler);
    }
};

TEST_F(Soak, RandomEventsKeepTheGameConsistent) {
    const auto seed = static_cast<uint32_t>(numberFromEnvironment(
        "QUILMO_SOAK_SEED", static_cast<uint64_t>(QDateTime::currentMSecsSinceEpoch())));
    SoakLimits limits;
    limits.duration = std::chrono::seconds(numberFromEnvironment("QUILMO_SOAK_SECONDS", QUILMO_SOAK_DEFAULT_SECONDS));
    limits.maxEvents = numberFromEnvironment("QUILMO_SOAK_EVENTS", 0);
    limits.trace = numberFromEnvironment("QUILMO_SOAK_TRACE", 0) != 0;
    std::printf(
        "soak: seed %u, %lld s%s\n", seed, static_cast<long long>(limits.duration.count() / 1000),
        limits.maxEvents ? (", at most " + std::to_string(limits.maxEvents) + " events").c_str()
                         : "");
    std::fflush(stdout);

    SoakHost host;
    host.dialogs = &dialogs;
    host.clockNow = &clockNow;
    host.startForm = [this](uint32_t gameSeed) -> MainWindow& { return start(gameSeed); };
    host.endForm = [this] { form.reset(); };
    host.folder = dir.path().toStdString();

    const SoakReport report = runSoak(host, seed, limits);
    std::printf("soak: %llu events\n", static_cast<unsigned long long>(report.events));
    for (const auto& [what, count] : report.counts)
        std::printf("soak:   %-30s %llu\n", what.c_str(), static_cast<unsigned long long>(count));
    auto megabytes = [](uint64_t kb) { return static_cast<double>(kb) / 1024.0; };
    const MemoryJudgement memory = judgeResidentMemory(report.residentKb, kMemoryGrowthKb);
    if (!report.residentKb.empty())
        std::printf("soak: resident memory: %.1f MB at the start, %.1f MB at the end (%zu samples, "
                    "one every %lld s)\n",
                    megabytes(report.residentKb.front()), megabytes(report.residentKb.back()),
                    report.residentKb.size(),
                    static_cast<long long>(kResidentSampleEvery.count()));
    if (memory.secondThirdKb != 0)
        std::printf("soak: median of each third of the run: %.1f MB (warm-up, not judged), "
                    "%.1f MB, %.1f MB: %+.1f MB from the second third to the last\n",
                    megabytes(memory.warmUpKb), megabytes(memory.secondThirdKb),
                    megabytes(memory.lastThirdKb),
                    megabytes(memory.lastThirdKb) - megabytes(memory.secondThirdKb));
    const bool judged = kMemoryJudged && limits.duration >= kMemoryCheckedFrom &&
                        memory.secondThirdKb != 0;
    if (judged)
        std::printf("soak: memory judged: the last third's median may lie at most %.1f MB above "
                    "the second third's\n",
                    megabytes(kMemoryGrowthKb));
    else
        std::printf("soak: memory not judged (%s)\n",
                    !kMemoryJudged ? "a sanitizer build: freed memory stays in quarantine"
                                   : "only runs of 5 minutes or more are");
    std::fflush(stdout);
    if (!report.failure.empty()) {
        std::string log;
        for (const std::string& event : report.lastEvents)
            log += "\n  " + event;
        FAIL() << "soak with seed " << seed << " failed at " << report.failure
               << "\nreplay: QUILMO_SOAK_SEED=" << seed << " QUILMO_SOAK_EVENTS=" << report.events
               << "\nlast events:" << log;
    }
    // A long run (scripts/soak.sh) holds the game's memory steady once warmed up. A short one,
    // and any run under the sanitizers, only prints.
    if (judged) {
        EXPECT_FALSE(memory.grew)
            << "resident memory grew from a median of " << megabytes(memory.secondThirdKb)
            << " MB in the second third of the run to " << megabytes(memory.lastThirdKb)
            << " MB in the last";
    }
}

// The memory check looks past the warm-up and past a passing peak, and finds a steady leak.
TEST(SoakMemory, IsJudgedOnTheSteadyPartOfTheRun) {
    struct Case {
        const char* name;
        std::vector<uint64_t> samplesKb;
        bool grew;
    };
    constexpr uint64_t kMb = 1024;
    const auto steps = [](std::vector<uint64_t> levels, size_t each) {
        std::vector<uint64_t> samples;
        for (const uint64_t level : levels)
            samples.insert(samples.end(), each, level);
        return samples;
    };
    std::vector<uint64_t> leak;
    for (uint64_t i = 0; i < 120; ++i)
        leak.push_back(80 * kMb + i * kMb / 5); // 0.2 MB a sample: 2.4 MB a minute
    std::vector<uint64_t> lateStep = steps({60 * kMb}, 35);
    lateStep.insert(lateStep.end(), 85, 90 * kMb);
    std::vector<uint64_t> peaks = steps({80 * kMb}, 120);
    for (size_t i = 50; i < 120; i += 7) peaks[i] += 30 * kMb;
    const Case cases[] = {
        {"flat", steps({80 * kMb}, 120), false},
        {"a step in the warm-up", steps({60 * kMb, 90 * kMb, 90 * kMb}, 40), false},
        {"a step late in the warm-up", lateStep, false},
        {"passing peaks", peaks, false},
        {"a steady leak", leak, true},
        {"a step after the warm-up", steps({80 * kMb, 80 * kMb, 88 * kMb}, 40), true},
        {"too few samples to judge", {80 * kMb, 200 * kMb}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(judgeResidentMemory(c.samplesKb, kMemoryGrowthKb).grew, c.grew);
    }
    const MemoryJudgement thirds =
        judgeResidentMemory(steps({60 * kMb, 70 * kMb, 75 * kMb}, 10), kMemoryGrowthKb);
    EXPECT_EQ(thirds.warmUpKb, 60 * kMb);
    EXPECT_EQ(thirds.secondThirdKb, 70 * kMb);
    EXPECT_EQ(thirds.lastThirdKb, 75 * kMb);
}

} // namespace
} // namespace quilmo::test
