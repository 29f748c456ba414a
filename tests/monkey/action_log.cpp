/*
 * Writes an action as one numbered line and gives that same text to the hash, the trail and the
 * short list of recent lines, so that the three agree.
 */
#include "monkey/action_log.h"

#include <QtGlobal>
#include <cstdio>

#include "monkey/trail.h"

namespace monkey {

void ActionLog::add(long action, const std::string& what) {
    static const bool verbose = qEnvironmentVariableIsSet("MONKEY_VERBOSE");
    const std::string line = std::to_string(action) + ": " + what;
    if (verbose) std::printf("%s\n", line.c_str());
    // The line break is hashed as well, so where a line ends also counts in the digest.
    for (const char c : line + "\n") {
        hash_ ^= static_cast<unsigned char>(c);
        hash_ *= 0x100000001b3ULL;
    }
    addToTrail(line);
    recent_.push_back(line);
    if (recent_.size() > kTrailLength) recent_.pop_front();
}

std::string ActionLog::recent() const {
    std::string lines;
    for (const std::string& l : recent_) lines += "  " + l + "\n";
    return lines;
}

std::string ActionLog::digest() const {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash_));
    return text;
}

}  // namespace monkey
