// Entry of the tests that need a real X server: skipped (77) without one.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>
#include <cstdio>

#include "runtime/application.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::printf("No X display: the X11 tests are skipped.\n");
        return 77;
    }
    qputenv("QT_QPA_PLATFORM", QByteArray("xcb"));
    rt::setUpApplication(argc, argv);
    return RUN_ALL_TESTS();
}
