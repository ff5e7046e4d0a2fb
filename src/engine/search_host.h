#pragma once
#include <string>

// The searcher's only way out of the engine library while it runs: the controller installs a host that
// dispatches window messages, watches standard input and prints thinking lines. Without a host the
// searcher runs silently to its end.
class TSearchHost {
  public:
    virtual ~TSearchHost() = default;
    // Graphical mode: take one waiting window message, if any, and dispatch it.
    virtual void PumpOneMessage() = 0;
    // Engine mode while pondering: is a command waiting on standard input? Must not block.
    virtual bool InputWaiting() = 0;
    // Engine mode: has the host closed its end of standard input? Must not block.
    virtual bool InputClosed() { return false; }
    // Engine mode: print one thinking line (it ends with a line feed) and flush.
    virtual void WriteThinking(const std::string& line) = 0;
};

// The installed host, or null. The caller keeps ownership and uninstalls it before destroying it.
void InstallSearchHost(TSearchHost* host);
TSearchHost* InstalledSearchHost();

// The host of engine mode: no window, a non-blocking poll() on standard input, thinking on standard output.
class TConsoleSearchHost : public TSearchHost {
  public:
    explicit TConsoleSearchHost(int inputFd = 0) : InputFd(inputFd) {}
    void PumpOneMessage() override {}
    bool InputWaiting() override;
    bool InputClosed() override;
    void WriteThinking(const std::string& line) override;

  private:
    int InputFd;
};
