/*
 * Draws numbers, chances and list entries from one seeded generator, so one draw more or less
 * changes the choices after it.
 */
#pragma once
// The random play's choices, all from one generator that follows the seed.

#include <cstddef>
#include <cstdint>
#include <random>

namespace monkey {

class Pick {
public:
    explicit Pick(std::uint64_t seed) : rng_(seed) {}

    int number(int from, int to) { return std::uniform_int_distribution<int>(from, to)(rng_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }
    template <typename T, std::size_t N>
    const T& one(const T (&items)[N]) {
        return items[index(N)];
    }
    template <typename List>
    const auto& one(const List& items) {
        return items[index(std::size_t(items.size()))];
    }

private:
    // n must be at least 1: for 0, n - 1 wraps to the largest size_t.
    std::size_t index(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }
    std::mt19937_64 rng_;
};

}  // namespace monkey
