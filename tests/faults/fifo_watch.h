// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace quilmo::test {

// A FIFO named as a picture, watched. A game that opened it and waited for a writer would hold the
// test for good; so once `limit` has passed the watch opens the FIFO for writing and closes it
// again, over and over until it ends, which lets any such reader go on (it reads an empty file),
// and notes that it had to. Qt-free.
class FifoWatch {
public:
    // Makes the FIFO at `path` and starts watching it.
    explicit FifoWatch(std::string path,
                       std::chrono::milliseconds limit = std::chrono::milliseconds(1000));
    ~FifoWatch();
    FifoWatch(const FifoWatch&) = delete;
    FifoWatch& operator=(const FifoWatch&) = delete;

    const std::string& path() const { return m_path; }
    // Whether a reader had to be let go: the game waited on the FIFO for longer than the limit.
    bool hadToRelease() const { return m_released; }

private:
    void watch();

    std::string m_path;
    std::chrono::milliseconds m_limit;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_ending = false;
    std::atomic<bool> m_released{false};
    std::thread m_thread;
};

} // namespace quilmo::test
