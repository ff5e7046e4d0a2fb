#pragma once
// Files that misbehave, for the tests of the program's readers and writers: a size limit standing in for a
// full disk, and a FIFO that would keep a reader waiting for a writer forever.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <string>
#include <thread>

// While it lives, a file of this process cannot grow past the limit: a write beyond it fails as it would
// on a full disk (the signal that would end the process is ignored meanwhile).
class TFileSizeLimit {
  public:
    explicit TFileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &Previous);
        PreviousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = Previous;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~TFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &Previous);
        std::signal(SIGXFSZ, PreviousHandler);
    }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

  private:
    rlimit Previous{};
    void (*PreviousHandler)(int) = SIG_DFL;
};

// A FIFO at 'path' for the length of a test. Should a reader under test still be waiting on it after a
// few seconds, the watchdog opens the other end and closes it again, so the reader sees an empty file and
// the test ends; HadToRelease then says the reader waited.
class TFifoWatchdog {
  public:
    explicit TFifoWatchdog(std::string path) : Path(std::move(path)) {
        EXPECT_EQ(mkfifo(Path.c_str(), 0600), 0) << Path;
        Watcher = std::thread([this] { Watch(); });
    }
    ~TFifoWatchdog() {
        {
            std::lock_guard<std::mutex> lock(Mutex);
            Done = true;
        }
        Wake.notify_all();
        Watcher.join();
    }
    TFifoWatchdog(const TFifoWatchdog&) = delete;
    TFifoWatchdog& operator=(const TFifoWatchdog&) = delete;

    bool HadToRelease() {
        std::lock_guard<std::mutex> lock(Mutex);
        return Released;
    }

  private:
    void Watch() {
        std::unique_lock<std::mutex> lock(Mutex);
        while (!Done) {
            if (Wake.wait_for(lock, std::chrono::seconds(5), [this] { return Done; })) return;
            // Opening both ends never waits; the waiting reader then has its writer, which leaves at once.
            const int fd = open(Path.c_str(), O_RDWR | O_NONBLOCK);
            if (fd >= 0) close(fd);
            Released = true;
        }
    }

    std::string Path;
    std::mutex Mutex;
    std::condition_variable Wake;
    bool Done = false;
    bool Released = false;
    std::thread Watcher;
};
