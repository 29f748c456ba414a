/*
 * Keeps recent lines in a ring of static buffers and prints them with the seed when the process is
 * dying. addToTrail fills a slot and then raises the counter `added`, from which writeTrail works
 * out which slots to print. writeTrailOnCrash installs onSignal, which calls writeTrail and then
 * hands the signal back to its earlier handler. The seed is turned into text beforehand, so the
 * handler formats no numbers.
 */
#include "monkey/trail.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace monkey {
namespace {

// One slot more than is printed: the slot being written, should a signal
// come in the middle of it, is never among those printed.
constexpr int kSlots = kTrailLength + 1;
constexpr std::size_t kLineLength = 240;
char lines[kSlots][kLineLength];
std::atomic<unsigned long> added{0};
char seedText[24] = "?";
std::atomic<bool> written{false};
static_assert(std::atomic<unsigned long>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

void put(const char* s, std::size_t n) {
    while (n > 0) {
        // write may take only part of the text, so the loop goes on from where it stopped.
        const ssize_t w = ::write(STDERR_FILENO, s, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return;
        s += w;
        n -= std::size_t(w);
    }
}
void put(const char* s) { put(s, std::strlen(s)); }

struct Caught {
    int signal;
    const char* why;
    struct sigaction before;
};
Caught caught[] = {{SIGSEGV, "crashed (SIGSEGV)", {}},
                   {SIGABRT, "aborted (SIGABRT)", {}},
                   {SIGBUS, "crashed (SIGBUS)", {}},
                   {SIGFPE, "crashed (SIGFPE)", {}}};

void onSignal(int signal) {
    for (Caught& c : caught) {
        if (c.signal != signal) continue;
        writeTrail(c.why);
        // Again, to whoever had it before: the default ends the process,
        // a sanitizer reports first.
        ::sigaction(signal, &c.before, nullptr);
        ::raise(signal);
        // The raised signal is blocked while this handler runs, so it is delivered on return.
        return;
    }
}

// A crash from a stack overflow needs a stack of its own to be reported on.
char spareStack[64 * 1024];

}  // namespace

void setTrailSeed(std::uint64_t seed) {
    char digits[24];
    int n = 0;
    // Testing after the first digit makes a seed of 0 come out as "0".
    do digits[n++] = char('0' + seed % 10);
    while ((seed /= 10) != 0);
    for (int i = 0; i < n; ++i) seedText[i] = digits[n - 1 - i];
    seedText[n] = '\0';
}

void addToTrail(std::string_view line) {
    // Load and store are separate steps, so only one thread may add at a time.
    const unsigned long next = added.load(std::memory_order_relaxed);
    char* slot = lines[next % kSlots];
    const std::size_t n = std::min(line.size(), kLineLength - 1);
    std::memcpy(slot, line.data(), n);
    slot[n] = '\0';
    added.store(next + 1, std::memory_order_release);
}

void writeTrail(const char* why) {
    if (written.exchange(true)) return;
    put("\nrandom play, seed ");
    put(seedText);
    put(": ");
    put(why);
    put("\nthe last actions:\n");
    const unsigned long end = added.load(std::memory_order_acquire);
    // With 30 lines added this prints 5 to 29, from slots 5 to 25 and then 0 to 3; slot 4, next to
    // be written, is left out.
    for (unsigned long i = end > kTrailLength ? end - kTrailLength : 0; i < end; ++i) {
        put("  ");
        put(lines[i % kSlots]);
        put("\n");
    }
}

void writeTrailOnCrash() {
    stack_t current{};
    // A signal stack that is already set, perhaps by a sanitizer, is kept.
    if (::sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE)) {
        stack_t spare{};
        spare.ss_sp = spareStack;
        spare.ss_size = sizeof spareStack;
        ::sigaltstack(&spare, nullptr);
    }
    for (Caught& c : caught) {
        struct sigaction a {};
        a.sa_handler = onSignal;
        a.sa_flags = SA_ONSTACK;
        sigemptyset(&a.sa_mask);
        ::sigaction(c.signal, &a, &c.before);
    }
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback([] { writeTrail("a sanitizer found a fault (its report is above)"); });
#endif
}

}  // namespace monkey
