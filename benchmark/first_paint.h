#pragma once
// Notes when each top-level window has finished its first paint: the moment
// the player first sees it. Shared by every benchmark program, so that the
// game and the bare window are timed the same way.

#include <QObject>
#include <QPointer>
#include <functional>

#include "clock.h"

class QWidget;

namespace bench {

// Peak resident memory of this process so far, in kB (VmHWM).
long long peakMemoryKb();

class FirstPaints : public QObject {
public:
    // Called once per top-level window, right after its first paint has
    // been drawn and handed to the window system.
    std::function<void(QWidget* window, long long atNs)> onFirstPaint;

    FirstPaints();  // watches the whole application
    bool eventFilter(QObject* o, QEvent* e) override;
};

// For a program timed from its start: prints "first-paint NS peak-kb KB"
// and ends the process right after the first window's first paint.
void endAtFirstPaint();

}  // namespace bench
