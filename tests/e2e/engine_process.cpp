/*
 * Runs a program as a child process with its standard input and output on two pipes, and gives a
 * test timed access to it. Send fills one pipe; ReadLine gathers bytes from the other in Pending
 * and hands out whole lines, and ReadReply passes over those that IsThinkingLine recognises.
 * WaitForExit collects the child's end once and keeps it in Status, which the destructor consults
 * through it before it resorts to a kill. Timeouts become deadlines on a steady clock, so partial
 * reads and skipped lines share one allowance.
 */
#include "e2e/engine_process.h"

#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Never negative, because poll takes a negative timeout as a wait without end; 0 makes it look
// once and return.
int MsLeft(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

} // namespace

TEngineProcess::TEngineProcess(const std::string& binary, const std::string& directory, long addressSpaceKiB,
                               const std::string& mode) {
    int toEngine[2];
    int fromEngine[2];
    if (pipe(toEngine) != 0 || pipe(fromEngine) != 0) throw std::runtime_error("pipe failed");
    Pid = fork();
    if (Pid < 0) throw std::runtime_error("fork failed");
    if (Pid == 0) {
        dup2(toEngine[0], 0);
        dup2(fromEngine[1], 1);
        // The child drops the original descriptors after duplicating them. If it kept the write
        // end of its own input, closing that input in the parent would never show as end of file.
        for (int fd : {toEngine[0], toEngine[1], fromEngine[0], fromEngine[1]}) close(fd);
        // Failures before the program runs come back as exit statuses 126, 125 and 127. _exit
        // leaves out the exit handlers and buffered output copied from the test process.
        if (chdir(directory.c_str()) != 0) _exit(126);
        if (addressSpaceKiB > 0) {
            // Set between fork and exec, so the cap binds the started program and not the test. A
            // value of 1024 KiB becomes 1048576 bytes.
            const rlimit limit{static_cast<rlim_t>(addressSpaceKiB) * 1024,
                               static_cast<rlim_t>(addressSpaceKiB) * 1024};
            if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(125);
        }
        execl(binary.c_str(), binary.c_str(), mode.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    // The parent gives up the child's ends; holding the write end of the output pipe would keep
    // read from ever reporting end of file.
    close(toEngine[0]);
    close(fromEngine[1]);
    Input = toEngine[1];
    Output = fromEngine[0];
    // A test that writes after the engine has gone gets an error, not the end of the test run.
    std::signal(SIGPIPE, SIG_IGN);
}

TEngineProcess::~TEngineProcess() {
    CloseInput();
    // Closed input gives the program two seconds to leave by itself. After a kill, waitpid still
    // has to collect it, or a zombie would remain.
    if (!WaitForExit(2000)) {
        kill(Pid, SIGKILL);
        waitpid(Pid, nullptr, 0);
    }
    close(Output);
}

void TEngineProcess::Send(const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        // A pipe may accept only part of the text, so the loop goes on from the first unwritten
        // byte. On an error the rest is dropped without notice.
        const ssize_t wrote = write(Input, text.data() + done, text.size() - done);
        if (wrote <= 0) return;
        done += static_cast<std::size_t>(wrote);
    }
}

void TEngineProcess::CloseInput() {
    if (Input >= 0) close(Input);
    // Marks the pipe as closed, so a second call, such as the destructor's, does not close a
    // descriptor number that may have been reused.
    Input = -1;
}

void TEngineProcess::Signal(int signal) {
    kill(Pid, signal);
}

std::optional<std::string> TEngineProcess::ReadLine(int timeoutMs) {
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // Buffered text is served before polling, even with a timeout of 0. After reading "move
        // e7e5\nmo" the caller gets "move e7e5" and "mo" waits in Pending for its line feed.
        if (const auto end = Pending.find('\n'); end != std::string::npos) {
            std::string line = Pending.substr(0, end);
            Pending.erase(0, end + 1);
            return line;
        }
        pollfd entry{Output, POLLIN, 0};
        if (poll(&entry, 1, MsLeft(deadline)) <= 0) return std::nullopt;
        char buffer[4096];
        const ssize_t got = read(Output, buffer, sizeof buffer);
        if (got <= 0) return std::nullopt;
        Pending.append(buffer, static_cast<std::size_t>(got));
    }
}

std::optional<std::string> TEngineProcess::ReadReply(int timeoutMs) {
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        std::optional<std::string> line = ReadLine(MsLeft(deadline));
        if (!line || !IsThinkingLine(*line)) return line;
    }
}

std::optional<int> TEngineProcess::WaitForExit(int timeoutMs) {
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!Status) {
        int status = 0;
        if (waitpid(Pid, &status, WNOHANG) == Pid) {
            // A signal is reported as 128 plus its number, as shells do: SIGKILL, 9, gives 137.
            Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            break;
        }
        if (MsLeft(deadline) == 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return Status;
}

std::optional<long> TEngineProcess::PeakResidentKiB() const {
    std::ifstream status("/proc/" + std::to_string(Pid) + "/status");
    std::string line;
    // The number follows the six characters of the label; stol skips the blanks before it and
    // stops at the unit.
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return std::nullopt;
}

namespace {

// Reads "[-]digits " at 'at'; false when the text there is something else.
bool ReadNumberAndSpace(const std::string& line, std::size_t& at, bool signedNumber) {
    if (signedNumber && at < line.size() && line[at] == '-') ++at;
    const std::size_t digits = at;
    while (at < line.size() && std::isdigit(static_cast<unsigned char>(line[at]))) ++at;
    // A number that ends the line is refused, since a space must follow. On failure 'at' may
    // already have moved, so the caller gives up.
    if (at == digits || at >= line.size() || line[at] != ' ') return false;
    ++at;
    return true;
}

bool IsWireMove(const std::string& text) {
    const bool squares = text.size() >= 4 && text[0] >= 'a' && text[0] <= 'h' && text[1] >= '1' &&
                         text[1] <= '8' && text[2] >= 'a' && text[2] <= 'h' && text[3] >= '1' &&
                         text[3] <= '8';
    return squares &&
           (text.size() == 4 || (text.size() == 5 && std::string("qrbn").find(text[4]) != std::string::npos));
}

} // namespace

bool IsThinkingLine(const std::string& line) {
    std::size_t at = 0;
    // In "9 35 120 45000  e2e4 e7e5 " the four numbers take 15 characters, the second space stands
    // at index 15 and the moves begin at 16. Only the fourth number may not carry a minus sign.
    for (int field = 0; field < 4; ++field)
        if (!ReadNumberAndSpace(line, at, field < 3)) return false;
    if (at >= line.size() || line[at] != ' ') return false;
    // Then each move of the line followed by a space.
    for (std::size_t start = at + 1; start < line.size();) {
        const std::size_t space = line.find(' ', start);
        if (space == std::string::npos || !IsWireMove(line.substr(start, space - start))) return false;
        start = space + 1;
    }
    return true;
}
