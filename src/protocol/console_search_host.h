#pragma once
#include "engine/search_host.h"

#include <functional>

// The searcher's host of an engine front end: no window, a non-blocking poll() on the host's input, and the
// progress handed to the front end, which writes it in its protocol's form.
class TConsoleSearchHost : public TSearchHost {
  public:
    using TProgressWriter = std::function<void(const TSearchProgress&)>;
    using TInputServer = std::function<void(TSearcher&)>;
    using TIterationWriter = std::function<void(const TSearcher&)>;
    TConsoleSearchHost(int inputFd, TProgressWriter writeProgress, TInputServer serveInput = {},
                       TIterationWriter writeIteration = {})
        : InputFd(inputFd), WriteProgress(std::move(writeProgress)), Serve(std::move(serveInput)),
          WriteIteration(std::move(writeIteration)) {}
    bool KeepsOwnTime() const override { return true; }
    bool InputWaiting() override;
    bool InputClosed() override;
    void ServeInput(TSearcher& searcher) override {
        if (Serve) Serve(searcher);
    }
    void ReportProgress(const TSearchProgress& progress) override { WriteProgress(progress); }
    void IterationFinished(const TSearcher& searcher) override {
        if (WriteIteration) WriteIteration(searcher);
    }

  private:
    int InputFd;
    TProgressWriter WriteProgress;
    TInputServer Serve;
    TIterationWriter WriteIteration;
};

// Whether a byte waits on the descriptor, or its other end has closed; never blocks.
bool InputWaitingOn(int fd);
