/*
 * Lets a second thread wait beside the watched step until the destructor reports the step done or
 * the time runs out and the program ends.
 */
#include "support/deadline.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace drive {

Deadline::Deadline(std::string step, int seconds)
    : watch_([this, step = std::move(step), seconds] {
          std::unique_lock<std::mutex> lock(mutex_);
          // The flag is tested before waiting too, so a step that finishes very early is not
          // missed.
          if (done_.wait_for(lock, std::chrono::seconds(seconds), [this] { return finished_; })) return;
          std::fprintf(stderr, "\n%s did not come back within %d seconds: it blocks\n", step.c_str(), seconds);
          std::fflush(stderr);
          std::_Exit(1);
      }) {}

Deadline::~Deadline() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        finished_ = true;
    }
    done_.notify_one();
    watch_.join();
}

}  // namespace drive
