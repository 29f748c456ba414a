#pragma once
// The line of a saved game: writing it and reading it back. Plain text
// handling only, so that it can be tried on any input by itself.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "frame/game_state.h"

namespace frame {

// The numbers at the bottom of the error box (the README lists them).
namespace failure {
constexpr int NothingChosen = 0;  // the prompt was told neither to save nor to load
constexpr int CannotWrite = 75;   // the file could not be written; any old one is as it was
constexpr int CannotRead = 53;    // no such file, or no regular file that can be read
constexpr int EndsEarly = 62;     // the file ends before the line end after the eleventh field
constexpr int NoNumber = 13;      // a field holds no number, or the name is not a quoted name
constexpr int TooLarge = 6;       // a number does not fit its field
constexpr int LineTooLong = 59;   // the line would be longer than a saved game may be
}  // namespace failure

// The longest line a saved game may have, its CR LF included. Far above any
// name a player types; a file is never read beyond it.
constexpr std::size_t kLongestSavedLine = 1024 * 1024;

// The line of a saved game, with its CR LF. It may be longer than
// kLongestSavedLine; the save refuses such a line.
std::string savedLine(const GameRecord& g);

// Reads the line at the start of `text` (the start of a file) into `into`,
// all or nothing: a failure leaves `into` as it was and says why by its
// number. The line must end, in CR LF or a lone LF.
struct ReadFailure {
    int number;
};
std::optional<ReadFailure> readSavedLine(std::string_view text, GameRecord& into);

}  // namespace frame
