#pragma once
// The one clock of the benchmark: monotonic, and the same in every process,
// so that a start can be timed from the parent's exec to the child's paint.
#include <ctime>

namespace bench {

inline long long nowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

}  // namespace bench
