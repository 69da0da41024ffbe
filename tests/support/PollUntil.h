#pragma once
// The tests' bounded wait for a state that other threads (or the event loop)
// bring about: the condition is polled until it holds, within a deadline
// that only a fault reaches (generousDeadline). Free of Qt's headers, so
// that tests that include X11's headers first can use it.

#include "Deadline.h"

#include <chrono>
#include <functional>
#include <thread>

// What the waiting thread does between two polls: sleep, or turn its event
// loop (queued signals, timers and paints reach the objects of that thread).
enum class BetweenPolls { Sleep, TurnEventLoop };

// Handles the calling thread's waiting events for up to a few milliseconds.
void turnEventLoopOnce();

// True once pred held; false when it did not within timeoutMs (stretched by
// generousDeadline). pred is asked once more at the deadline.
inline bool pollUntil(const std::function<bool()>& pred, int timeoutMs,
                      BetweenPolls between = BetweenPolls::Sleep)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(generousDeadline(timeoutMs));
    // The pauses below only space out the asks: the wait ends when pred
    // holds, and no caller relies on how long a pause is.
    while (!pred()) {
        if (std::chrono::steady_clock::now() > deadline)
            return pred();
        if (between == BetweenPolls::TurnEventLoop) {
            turnEventLoopOnce();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    return true;
}
