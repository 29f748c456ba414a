// open_runner RUNS PROGRAM : runs the first-opening benchmark (first_open)
// RUNS times, each in a fresh process, and prints each window's first
// opening as min, median and max over the runs, slowest median first, so
// that one noisy run does not decide; and the peak memory with every window
// opened once.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "runs.h"

namespace {

// Splits one record at its tabs. An empty field between two tabs is kept, but a tab at the very
// end adds none, so an "open" record with nothing after its last tab yields three fields and fails
// the four-field test in main.
std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string f; std::getline(in, f, '\t');) fields.push_back(f);
    return fields;
}

// One row of the table, gathered over the runs. An "open" record adds either to ms or to
// unpainted, so ms holds real times only.
struct Window {
    std::string by;
    std::vector<double> ms;
    int unpainted = 0;  // runs in which it had no first paint
};

// The list is empty for a window that never painted; min_element would then return end(), which
// must not be dereferenced, so 0 stands in.
double low(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }
double high(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: open_runner RUNS PROGRAM\n");
        return 2;
    }
    // atoi gives 0 for text that is not a number, so the floor of 1 still makes one run.
    const int runs = std::max(1, std::atoi(argv[1]));
    std::map<std::string, Window> windows;
    std::vector<double> title, peakMb;
    std::string titleName, opened;
    std::set<std::string> notOpened;
    int counted = 0;
    for (int run = 0; run < runs; ++run) {
        std::stringstream out(bench::outputOf({argv[2]}));
        bool complete = false;
        for (std::string line; std::getline(out, line);) {
            const std::vector<std::string> f = fieldsOf(line);
            // Tag and field count must both fit, so whatever else the program prints, such as the
            // test framework's own lines, is passed over.
            if (f.size() == 4 && f[0] == "open") {
                Window& w = windows[f[2]];
                w.by = f[3];
                const long long us = std::atoll(f[1].c_str());
                // A negative time means no first paint; kept as a figure, -1 would become -0.001
                // ms and pull the minimum down. A real 12500 becomes 12.5 ms.
                if (us < 0)
                    ++w.unpainted;
                else
                    w.ms.push_back(us / 1000.0);
            } else if (f.size() == 3 && f[0] == "title") {
                title.push_back(std::atoll(f[1].c_str()) / 1000.0);
                titleName = f[2];
            } else if (f.size() == 3 && f[0] == "windows") {
                opened = f[1] + " of " + f[2];
            } else if (f.size() == 2 && f[0] == "not-opened") {
                // A set, so a window that several runs missed is listed once, and one missed in a
                // single run is still listed.
                notOpened.insert(f[1]);
            } else if (f.size() == 2 && f[0] == "peak-kb") {
                peakMb.push_back(std::atoll(f[1].c_str()) / 1024.0);
                // first_open prints this record last, so its arrival shows that the report came
                // through to its end.
                complete = true;
            }
        }
        if (complete)
            ++counted;
        else
            std::printf("run %d of %s did not finish\n", run + 1, argv[2]);
    }

    std::vector<std::pair<std::string, Window>> rows(windows.begin(), windows.end());
    // The median of no figures is 0, so a window that never painted sorts to the bottom.
    std::sort(rows.begin(), rows.end(),
              [](const auto& a, const auto& b) { return bench::median(a.second.ms) > bench::median(b.second.ms); });
    std::printf("First opening of each window, from the click (or key) to its first completed paint,\n");
    std::printf("%d fresh runs (ms):\n", counted);
    std::printf("  %6s %7s %6s  %-39s %s\n", "min", "median", "max", "window", "opened by");
    for (const auto& [name, w] : rows) {
        std::printf("  %6.1f %7.1f %6.1f  %-39s %s", low(w.ms), bench::median(w.ms), high(w.ms), name.c_str(),
                    w.by.c_str());
        if (w.unpainted > 0) std::printf("  (no first paint in %d run%s)", w.unpainted, w.unpainted > 1 ? "s" : "");
        std::printf("\n");
    }
    if (!title.empty())
        std::printf("  (%s: %.1f ms, median, from its show to its first paint, in a process already running)\n",
                    titleName.c_str(), bench::median(title));
    std::printf("Windows opened: %s\n", opened.empty() ? "none" : opened.c_str());
    for (const std::string& name : notOpened) std::printf("  not opened: %s\n", name.c_str());
    if (!peakMb.empty())
        std::printf("Peak memory with every window opened once: %.1f MB (median; min %.1f, max %.1f)\n",
                    bench::median(peakMb), low(peakMb), high(peakMb));
    return 0;
}
