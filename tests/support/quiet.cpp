/*
 * Chains a filter in front of Qt's message handler, matching on a message's opening words.
 */
#include "support/quiet.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>

namespace drive {
namespace {

QtMessageHandler previous = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext& ctx, const QString& msg) {
    if (msg.startsWith("This plugin does not support")) return;
    if (previous)
        previous(type, ctx, msg);
    else
        std::fprintf(stderr, "%s\n", qPrintable(msg));
}

}  // namespace

// Call once: a second call would make quietHandler its own previous and recurse.
void quietOffscreenNotes() { previous = qInstallMessageHandler(quietHandler); }

}  // namespace drive
