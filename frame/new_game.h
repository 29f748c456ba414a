#pragma once
// Starting over and closing the game's windows.

namespace frame {

// Unloads the windows of a game in their fixed order. The path prompt and
// the ending window are not among them.
void closeGameWindows();

// File > New Game: closes the game's windows, clears the name and every
// 16-bit field (Money stays: the name prompt sets it) and asks for a name.
void startNewGame();

}  // namespace frame
