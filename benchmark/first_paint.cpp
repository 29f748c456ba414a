#include "first_paint.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <unistd.h>

namespace bench {

long long peakMemoryKb() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

FirstPaints::FirstPaints() { qApp->installEventFilter(this); }

bool FirstPaints::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::Paint && o->isWidgetType()) {
        QWidget* top = static_cast<QWidget*>(o)->window();
        // A window drawn off the screen, ahead of need, is not seen.
        if (top->isVisible() && !top->property("benchPainted").toBool()) {
            top->setProperty("benchPainted", true);
            // The paint event runs inside one repaint of the whole window,
            // which ends by flushing it to the screen; a zero timer fires
            // once that is done.
            QPointer<QWidget> window(top);
            QTimer::singleShot(0, this, [this, window] {
                const long long at = nowNs();
                if (window && onFirstPaint) onFirstPaint(window, at);
            });
        }
    }
    return false;
}

void endAtFirstPaint() {
    auto* watch = new FirstPaints;
    watch->onFirstPaint = [](QWidget*, long long at) {
        std::printf("first-paint %lld peak-kb %lld\n", at, peakMemoryKb());
        std::fflush(stdout);
        _exit(0);
    };
}

}  // namespace bench
