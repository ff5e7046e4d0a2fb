/*
 * Stands in for a windowed platform: message boxes are answered at once with their default, and
 * Run sleeps until the earliest timer is due, then calls the client on the same thread.
 */
#include "protocol/headless_platform.h"

#include "control/trace.h"

#include <chrono>
#include <thread>

long THeadlessPlatform::TickCount() {
    using namespace std::chrono;
    return static_cast<long>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

int THeadlessPlatform::MessageBox(const std::string& text, const std::string& caption,
                                  TMessageButtons buttons, TMessageIcon) {
    const int answer = DefaultAnswer(buttons);
    Trace(Logs, caption + ": " + text);
    Trace(Logs, "Answered", answer);
    return answer;
}

void THeadlessPlatform::StartTimer(int id, int periodMs) {
    // Starting an id again replaces its period and due time.
    Timers[id] = TTimer{periodMs, TickCount() + periodMs};
}

void THeadlessPlatform::Run() {
    while (!Closed && !Timers.empty()) {
        auto next = Timers.begin();
        for (auto it = Timers.begin(); it != Timers.end(); ++it)
            if (it->second.Due < next->second.Due) next = it;
        const long wait = next->second.Due - TickCount();
        if (wait > 0) std::this_thread::sleep_for(std::chrono::milliseconds(wait));
        const int id = next->first;
        // Rescheduled before the call, because the client may kill this very timer and leave
        // 'next' dangling.
        next->second.Due = TickCount() + next->second.Period;
        if (Client) Client->EvTimer(static_cast<unsigned int>(id));
    }
}
