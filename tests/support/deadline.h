#pragma once
// A watch over one step that might block for ever: if the step has not come
// back when the time is up, the test program ends with a message naming it,
// so that a hang fails the suite instead of stopping it. Not a timing check:
// the time is far beyond what any working step takes.

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace drive {

class Deadline {
public:
    explicit Deadline(std::string step, int seconds = 60);
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;
    ~Deadline();  // the step came back

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread watch_;
};

}  // namespace drive
