#pragma once
// The one event loop of the game.

#include <functional>

namespace rt {

// Sets up the windowing system, calls `start` to open the first window and
// runs until the game ends the program. Closing the last window does not end
// it: only endProgram does.
int runApplication(int argc, char** argv, const std::function<void()>& start);

// The same set-up without the loop, for tests.
void setUpApplication(int& argc, char** argv);

// From the first window's first paint on, the idle event loop prepares what
// the first opening of later windows would wait for. runApplication does it.
void prepareAheadOnceShown();

}  // namespace rt
