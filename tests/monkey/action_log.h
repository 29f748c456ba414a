#pragma once
// What the random play did, an action a line: printed as it goes when
// MONKEY_VERBOSE is set, kept for a failure's report and for the trail
// (trail.h), and summed up in a digest. Two runs that played the same game
// have the same digest, so that they can be compared at a glance.

#include <cstdint>
#include <deque>
#include <string>

namespace monkey {

class ActionLog {
public:
    void add(long action, const std::string& what);
    // The last actions, one a line, as a failure reports them.
    std::string recent() const;
    // 64-bit FNV-1a of every line, in hexadecimal.
    std::string digest() const;

private:
    std::deque<std::string> recent_;
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

}  // namespace monkey
