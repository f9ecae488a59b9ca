// SPDX-License-Identifier: GPL-3.0-or-later
#include "fifo_watch.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace quilmo::test {

FifoWatch::FifoWatch(std::string path, std::chrono::milliseconds limit)
    : m_path(std::move(path)), m_limit(limit) {
    if (::mkfifo(m_path.c_str(), 0644) != 0)
        throw std::runtime_error("no FIFO at " + m_path + ": " + std::strerror(errno));
    m_thread = std::thread([this] { watch(); });
}

FifoWatch::~FifoWatch() {
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_ending = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void FifoWatch::watch() {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_wake.wait_for(lock, m_limit, [this] { return m_ending; })) return;
    // A writer that opens without waiting finds a reader only while one has the FIFO open or is
    // waiting in its open: that one is let go, anything else is not there to release.
    while (!m_wake.wait_for(lock, std::chrono::milliseconds(10), [this] { return m_ending; })) {
        const int fd = ::open(m_path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            ::close(fd);
            m_released = true;
        }
    }
}

} // namespace quilmo::test
