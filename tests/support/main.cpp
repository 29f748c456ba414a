// Test entry: one offscreen QApplication for the whole run.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

#include "runtime/application.h"
#include "support/quiet.h"

int main(int argc, char** argv) {
    drive::quietOffscreenNotes();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    ::testing::InitGoogleTest(&argc, argv);
    rt::setUpApplication(argc, argv);
    return RUN_ALL_TESTS();
}
