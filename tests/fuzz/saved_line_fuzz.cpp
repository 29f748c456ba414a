// libFuzzer's entry: every input is tried as a saved game's file and as a
// record to save.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/saved_line_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string fault = fuzzcheck::savedLineFault({reinterpret_cast<const char*>(data), size});
    if (!fault.empty()) {
        std::fprintf(stderr, "saved line: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
