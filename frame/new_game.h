#pragma once
// Starting over and closing the game's windows.

#include <vector>

#include "runtime/form.h"

namespace frame {

// Every window of the game, in the order a player first meets them: the
// order in which the start prepares them ahead of need.
std::vector<rt::Form*> everyWindow();

// Unloads the windows of a game in their fixed order. The path prompt and
// the ending window are not among them.
void closeGameWindows();

// File > New Game: closes the game's windows, clears the name and every
// 16-bit field (Money stays: the name prompt sets it) and asks for a name.
void startNewGame();

}  // namespace frame
