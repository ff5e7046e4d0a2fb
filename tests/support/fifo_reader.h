#pragma once
// A FIFO where the program expects one of its files: reading it would wait for a writer that never
// comes. The reading runs on a thread; when it has not finished within the time, a writer opens the FIFO
// and closes it again, which ends a read waiting on it, so a test that would hang fails instead.
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

inline bool MakeFifo(const std::string& path) {
    return mkfifo(path.c_str(), 0600) == 0;
}

// True when 'read' finished without anybody writing to the FIFO.
inline bool FinishesWithoutAWriter(const std::string& fifo, const std::function<void()>& read) {
    std::future<void> done = std::async(std::launch::async, read);
    if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready) {
        done.get();
        return true;
    }
    for (;;) {
        // Succeeds once the reader has the FIFO open; its read then ends when this end closes.
        const int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) close(writer);
        if (done.wait_for(std::chrono::milliseconds(100)) == std::future_status::ready) break;
    }
    done.get();
    return false;
}
