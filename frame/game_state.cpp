/*
 * Adds to the deed count as int and clamps before narrowing, so 32767 plus 1 stays 32767.
 */
#include "frame/game_state.h"

#include <algorithm>
#include <limits>

namespace frame {

void addMischief(int delta) {
    constexpr int lo = std::numeric_limits<std::int16_t>::min();
    constexpr int hi = std::numeric_limits<std::int16_t>::max();
    GameState.Mischief = static_cast<std::int16_t>(std::clamp(GameState.Mischief + delta, lo, hi));
}

}  // namespace frame
