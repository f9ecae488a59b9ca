// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded soak of the game flow: thousands of random events on the offscreen windows, each one
// followed by a check of the board, the flags, the controls, the pictures, the clock and the
// best times. It runs for QUILMO_SOAK_SECONDS (30 by default) with the seed QUILMO_SOAK_SEED
// (by default one taken from the time, and printed); QUILMO_SOAK_EVENTS stops it after that many
// events and QUILMO_SOAK_TRACE=1 prints every event as it is played.

#include "soak_driver.h"

#include <QDateTime>

#include <cstdio>
#include <cstdlib>
#include <string>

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

// Runs this long or longer have their memory checked; within this much of the first minute's.
constexpr std::chrono::milliseconds kMemoryCheckedFrom = std::chrono::minutes(5);
constexpr uint64_t kMemoryGrowthKb = 5 * 1024;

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
    limits.duration = std::chrono::seconds(numberFromEnvironment("QUILMO_SOAK_SECONDS", 30));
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
    if (report.residentAfterMinuteKb != 0)
        std::printf("soak: resident memory after 1 minute: %.1f MB\n",
                    megabytes(report.residentAfterMinuteKb));
    std::printf("soak: resident memory at the end: %.1f MB\n", megabytes(report.residentAtEndKb));
    std::fflush(stdout);
    if (!report.failure.empty()) {
        std::string log;
        for (const std::string& event : report.lastEvents)
            log += "\n  " + event;
        FAIL() << "soak with seed " << seed << " failed at " << report.failure
               << "\nreplay: QUILMO_SOAK_SEED=" << seed << " QUILMO_SOAK_EVENTS=" << report.events
               << "\nlast events:" << log;
    }
    // A long run (scripts/soak.sh) holds the game's memory to what it was after its first minute,
    // when every kind of window and picture has been made at least once. A short one only prints.
    if (limits.duration >= kMemoryCheckedFrom && report.residentAfterMinuteKb != 0) {
        EXPECT_LE(report.residentAtEndKb, report.residentAfterMinuteKb + kMemoryGrowthKb)
            << "resident memory grew from " << megabytes(report.residentAfterMinuteKb)
            << " MB after the first minute to " << megabytes(report.residentAtEndKb) << " MB";
    }
}

} // namespace
} // namespace quilmo::test
