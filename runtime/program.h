#pragma once
// Things of the program as a whole: ending it, and handing a file to the
// desktop. Tests put their own hooks in place of both.

#include <functional>
#include <string>

namespace rt {

// Closes every window and ends the program with exit status `code`.
void endProgram(int code = 0);
void setProgramEnd(std::function<void(int)> hook);  // empty: the real end

// Asks the desktop to open a file with its default application, as a double
// click in a file manager would. Nothing is reported back to the game.
void openWithDesktop(const std::string& path);
void setDesktopOpener(std::function<void(const std::string&)> hook);  // empty: the real one

// Where the game finds a file that lies beside it (the video clip): next to
// the executable.
std::string besideProgram(const std::string& file);

}  // namespace rt
