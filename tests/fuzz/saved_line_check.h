#pragma once
// What must hold for any bytes at all as a saved game's file: a failed read
// changes nothing, and a line that reads, written and read again, is the
// same record. Used by the fuzzer and by the replay of its corpus.

#include <string>
#include <string_view>

namespace fuzzcheck {

// Empty when all holds, else what did not.
std::string savedLineFault(std::string_view bytes);

}  // namespace fuzzcheck
