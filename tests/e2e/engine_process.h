#pragma once
#include "support/temp_directory.h"
// The real program in engine mode, started over pipes in a working directory of its own, the way a host
// starts it: the test writes the host's lines and reads every line the engine writes.
#include <optional>
#include <string>
#include <sys/types.h>

class TEngineProcess {
  public:
    // Starts "<binary> -w" (or with the switch given) with 'directory' as its working directory; a limit
    // above 0 caps its address space (in KiB), as "ulimit -v" does.
    TEngineProcess(const std::string& binary, const std::string& directory, long addressSpaceKiB = 0,
                   const std::string& mode = "-w");
    ~TEngineProcess();
    TEngineProcess(const TEngineProcess&) = delete;
    TEngineProcess& operator=(const TEngineProcess&) = delete;

    // Writes the text to the engine's standard input.
    void Send(const std::string& text);
    // Ends the engine's standard input.
    void CloseInput();
    void Signal(int signal);

    // The next line the engine writes, without its line feed; nothing when none comes within the time.
    std::optional<std::string> ReadLine(int timeoutMs);
    // The next line that is not a thinking line.
    std::optional<std::string> ReadReply(int timeoutMs);

    // The exit status once the process has ended within the time; nothing while it runs.
    std::optional<int> WaitForExit(int timeoutMs);

    // The most memory the running process has held so far (VmHWM), in KiB; nothing once it has ended.
    std::optional<long> PeakResidentKiB() const;

  private:
    pid_t Pid = -1;
    int Input = -1;
    int Output = -1;
    std::string Pending;
    std::optional<int> Status;
};

// "depth score time nodes  pv..." as the engine prints its thinking.
bool IsThinkingLine(const std::string& line);
