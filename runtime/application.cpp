#include "runtime/application.h"

#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

#include "runtime/form.h"
#include "runtime/pictures.h"

namespace rt {
namespace {
QApplication* app = nullptr;
}

void setUpApplication(int& argc, char** argv) {
    if (app) return;
    app = new QApplication(argc, argv);
    QApplication::setApplicationName("Kestrune");
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setWindowIcon(iconFor(svg(":/assets/icon.svg")));
    QApplication::setQuitOnLastWindowClosed(false);
}

int runApplication(int argc, char** argv, const std::function<void()>& start) {
    setUpApplication(argc, argv);
    start();
    const int code = QApplication::exec();
    for (Form* f : Form::all()) f->unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return code;
}

}  // namespace rt
