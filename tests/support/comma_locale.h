#pragma once
// A desktop whose locale writes a decimal comma (German), made for the test
// with localedef into a folder of its own, so that no installed locale is
// needed. Qt takes its numbers from the same settings at start-up.

#include <gtest/gtest.h>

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

// A test fixture `Base` run on that desktop; skipped where localedef is
// missing.
template <class Base>
class OnACommaDesktop : public Base {
protected:
    void SetUp() override {
        bool missingTool = false;
        const std::string why = CommaDecimalDesktop::prepare(missingTool);
        if (missingTool) GTEST_SKIP() << "localedef is not installed, so no comma-decimal locale can be made";
        ASSERT_EQ(why, "");
        ASSERT_EQ(CommaDecimalDesktop::enter(), "");
        entered_ = true;
        Base::SetUp();
    }
    void TearDown() override {
        Base::TearDown();
        if (entered_) CommaDecimalDesktop::leave();
    }

private:
    bool entered_ = false;
};

}  // namespace drive
