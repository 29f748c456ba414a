#pragma once
// Watches, from a thread of its own, that the random play goes on: each
// action must come back, or the event loop turn, within a few seconds. If
// nothing does, the game hangs: the watch writes the trail (trail.h) and
// ends the program at once. Not a timing check: a working step takes a
// small part of that time even in the sanitizer build on a loaded machine.

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace monkey {

class HangWatch {
public:
    explicit HangWatch(int seconds);
    ~HangWatch();
    HangWatch(const HangWatch&) = delete;
    HangWatch& operator=(const HangWatch&) = delete;

    // Something came back: an action began, or the loop turned.
    void beat() { beats_.fetch_add(1, std::memory_order_relaxed); }

private:
    void watch(int seconds);
    std::atomic<unsigned long> beats_{0};
    std::mutex mutex_;
    std::condition_variable stop_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace monkey
