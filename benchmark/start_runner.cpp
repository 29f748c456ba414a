// start_runner RUNS PROGRAM... : starts each program in turn, RUNS rounds,
// and times each start from just before exec to the first completed paint
// that the program reports (see first_paint.h). Prints min, median and max
// per program, and each program's median against the first one's.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "clock.h"
#include "runs.h"

namespace {

struct Run {
    double ms = -1;
    long long peakKb = -1;
};

Run startOnce(const char* program) {
    const long long t0 = bench::nowNs();
    const std::string text = bench::outputOf({program});
    Run r;
    long long at = 0, kb = 0;
    if (std::sscanf(text.c_str(), "first-paint %lld peak-kb %lld", &at, &kb) == 2) {
        r.ms = (at - t0) / 1e6;
        r.peakKb = kb;
    }
    return r;
}

std::string nameOf(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: start_runner RUNS PROGRAM...\n");
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    const int programs = argc - 2;
    std::vector<std::vector<double>> ms(programs);
    std::vector<std::vector<double>> kb(programs);
    startOnce(argv[2]);  // one start to warm the disk cache, not counted
    for (int round = 0; round < runs; ++round) {
        for (int i = 0; i < programs; ++i) {
            // Interleaved, and each round in the other order, so that a
            // change in the machine's load falls on both alike.
            const int p = round % 2 ? programs - 1 - i : i;
            const Run r = startOnce(argv[2 + p]);
            if (r.ms < 0) {
                std::fprintf(stderr, "%s did not report its first paint\n", argv[2 + p]);
                continue;
            }
            ms[p].push_back(r.ms);
            kb[p].push_back(double(r.peakKb));
        }
    }
    std::printf("Start to the first painted window, %d interleaved runs each (ms):\n", runs);
    std::printf("  %-14s %8s %8s %8s   %s\n", "program", "min", "median", "max", "peak memory (MB, median)");
    for (int p = 0; p < programs; ++p) {
        if (ms[p].empty()) continue;
        std::printf("  %-14s %8.1f %8.1f %8.1f   %.1f\n", nameOf(argv[2 + p]).c_str(),
                    *std::min_element(ms[p].begin(), ms[p].end()), bench::median(ms[p]),
                    *std::max_element(ms[p].begin(), ms[p].end()), bench::median(kb[p]) / 1024);
    }
    for (int p = 1; p < programs; ++p) {
        if (ms[0].empty() || ms[p].empty()) continue;
        std::printf("  ratio %s / %s: %.2f (median), %.2f (min)\n", nameOf(argv[2 + p]).c_str(),
                    nameOf(argv[2]).c_str(), bench::median(ms[p]) / bench::median(ms[0]),
                    *std::min_element(ms[p].begin(), ms[p].end()) / *std::min_element(ms[0].begin(), ms[0].end()));
    }
    return 0;
}
