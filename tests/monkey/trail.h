#pragma once
// The seed and the last actions of a random play, kept ready in a fixed
// buffer so that the way out of a crash can still print them: a signal
// handler, a sanitizer's report, the watch that finds the game hung. On
// that way only write(2) is called.

#include <cstdint>
#include <string_view>

namespace monkey {

constexpr int kTrailLength = 25;

void setTrailSeed(std::uint64_t seed);

// One more action; the oldest beyond the last kTrailLength drop out.
void addToTrail(std::string_view line);

// Writes "seed N: <why>" and the last actions to standard error, once: a
// second call (a sanitizer's report after our handler has written) writes
// nothing. Safe in a signal handler.
void writeTrail(const char* why);

// From now on SIGSEGV, SIGABRT, SIGBUS and SIGFPE write the trail and then
// take their course as before (the default, or a sanitizer's report); in a
// build with the sanitizers their report writes it too.
void writeTrailOnCrash();

}  // namespace monkey
