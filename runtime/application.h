#pragma once
// The one event loop of the game.

#include <functional>
#include <vector>

namespace rt {

class Form;

// Sets up the windowing system, calls `start` to open the first window and
// runs until the game ends the program. Closing the last window does not end
// it: only endProgram does. Meanwhile the idle loop prepares the windows that
// `windows` lists (see prepareAheadOnceShown).
int runApplication(int argc, char** argv, const std::function<void()>& start,
                   std::function<std::vector<Form*>()> windows = {});

// The same set-up without the loop, for tests.
void setUpApplication(int& argc, char** argv);

// From the first window's first paint on, the idle event loop prepares what
// the first opening of each window that `windows` lists would wait for, in
// that order, a small step at a time. runApplication does it.
void prepareAheadOnceShown(std::function<std::vector<Form*>()> windows);

}  // namespace rt
