#include "runtime/application.h"

#include <QApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QImageReader>
#include <QStyleFactory>
#include <QTimer>
#include <deque>

#include "runtime/accessibility.h"
#include "runtime/fonts.h"
#include "runtime/form.h"
#include "runtime/pictures.h"
#include "runtime/widgets.h"

namespace rt {
namespace {
QApplication* app = nullptr;

// Once the first window is on the screen, the idle event loop prepares, one
// piece a turn, what the first opening of later windows would otherwise
// wait for: the faces the forms name, the image format plug-ins (a menu
// bar's own icons go through them) and the media player's icon.
class Ahead : public QObject {
public:
    Ahead() { qApp->installEventFilter(this); }
    static Ahead& instance() {
        static Ahead* ahead = new Ahead;  // lives with the application
        return *ahead;
    }

    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && !started_) {
            started_ = true;
            qApp->removeEventFilter(this);
            for (const QFont& f : facesAhead())
                jobs_.push_back([f] { QFontMetrics(f).boundingRect("Kestrune: Velmorrow"); });
            jobs_.push_back([] { QImageReader::supportedImageFormats(); });
            jobs_.push_back([] { detail::mediaPlayerIcon(); });
            QTimer::singleShot(0, this, [this] { next(); });
        }
        return false;
    }

private:
    void next() {
        if (jobs_.empty()) return;
        jobs_.front()();
        jobs_.pop_front();
        QTimer::singleShot(0, this, [this] { next(); });
    }
    bool started_ = false;
    std::deque<std::function<void()>> jobs_;
};
}  // namespace

void prepareAheadOnceShown() { Ahead::instance(); }

void setUpApplication(int& argc, char** argv) {
    if (app) return;
    app = new QApplication(argc, argv);
    QApplication::setApplicationName("Kestrune");
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setWindowIcon(iconFor(svg(":/assets/icon.svg")));
    QApplication::setQuitOnLastWindowClosed(false);
    detail::installAccessibility();
}

int runApplication(int argc, char** argv, const std::function<void()>& start) {
    setUpApplication(argc, argv);
    prepareAheadOnceShown();
    start();
    const int code = QApplication::exec();
    for (Form* f : Form::all()) f->unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return code;
}

}  // namespace rt
