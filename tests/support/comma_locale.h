#pragma once
// A desktop whose locale writes a decimal comma (German), made for the test
// with localedef into a folder of its own, so that no installed locale is
// needed. Qt takes its numbers from the same settings at start-up.

#include <string>

namespace drive {

class CommaDecimalDesktop {
public:
    // Makes the locale (once per test program). Empty when ready, else why
    // not; `missingTool` tells that localedef itself is not there.
    static std::string prepare(bool& missingTool);
    // Switches the C and C++ locales, the environment and Qt's default over
    // (empty when done, else why not), and back again.
    static std::string enter();
    static void leave();
};

}  // namespace drive
