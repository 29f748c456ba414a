// Test entry: one offscreen QApplication for the whole run.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>

#include "runtime/application.h"

namespace {
QtMessageHandler previous = nullptr;

// The offscreen platform says so whenever a window is raised; that is noise.
void quietHandler(QtMsgType type, const QMessageLogContext& ctx, const QString& msg) {
    if (msg.startsWith("This plugin does not support")) return;
    if (previous)
        previous(type, ctx, msg);
    else
        std::fprintf(stderr, "%s\n", qPrintable(msg));
}
}  // namespace

int main(int argc, char** argv) {
    previous = qInstallMessageHandler(quietHandler);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    ::testing::InitGoogleTest(&argc, argv);
    rt::setUpApplication(argc, argv);
    return RUN_ALL_TESTS();
}
