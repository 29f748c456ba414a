/*
 * Polls a beat counter ten times a second from a second thread and ends the process once the count
 * has stood still for longer than the limit.
 */
#include "monkey/hang_watch.h"

#include <chrono>
#include <cstdlib>
#include <string>

#include "monkey/trail.h"

namespace monkey {

// watch uses the other members at once, so thread_ must stay the last one declared.
HangWatch::HangWatch(int seconds) : thread_([this, seconds] { watch(seconds); }) {}

HangWatch::~HangWatch() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    stop_.notify_one();
    thread_.join();
}

void HangWatch::watch(int seconds) {
    using Clock = std::chrono::steady_clock;
    unsigned long seen = beats_.load();
    Clock::time_point since = Clock::now();
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stop_.wait_for(lock, std::chrono::milliseconds(100), [this] { return stopping_; })) {
        if (const unsigned long now = beats_.load(); now != seen) {
            seen = now;
            since = Clock::now();
        } else if (Clock::now() - since > std::chrono::seconds(seconds)) {
            const std::string why = "the game hangs: the last action has not come back, nor has the event loop turned, for " +
                                    std::to_string(seconds) + " s";
            writeTrail(why.c_str());
            // _Exit runs no destructors or exit handlers, which could block on the stuck thread.
            std::_Exit(1);
        }
    }
}

}  // namespace monkey
