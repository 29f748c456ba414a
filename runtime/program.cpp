/*
 * Ends the program and hands files to the desktop, each through a replaceable hook: a hook that is
 * set takes over the whole call, and an empty one lets the Qt path run.
 */
#include "runtime/program.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>
#include <QWidget>

namespace rt {
namespace {
// A function-local static is built on first use, so even a setter called during static
// initialization finds a live hook.
std::function<void(int)>& endHook() {
    static std::function<void(int)> hook;
    return hook;
}
std::function<void(const std::string&)>& openerHook() {
    static std::function<void(const std::string&)> hook;
    return hook;
}
}  // namespace

void setProgramEnd(std::function<void(int)> hook) { endHook() = std::move(hook); }
void setDesktopOpener(std::function<void(const std::string&)> hook) { openerHook() = std::move(hook); }

void endProgram(int code) {
    if (endHook()) {
        endHook()(code);
        return;
    }
    // exit() only asks the event loop to return, so the windows are hidden first.
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    QCoreApplication::exit(code);
}

void openWithDesktop(const std::string& path) {
    if (openerHook()) {
        openerHook()(path);
        return;
    }
    // A missing file or player costs the player only the clip.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

std::string besideProgram(const std::string& file) {
    const QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return QDir(dir).filePath(QString::fromStdString(file)).toStdString();
}

}  // namespace rt
