#pragma once
// While a message box waits for its answer, the whole game waits with it:
// no window but the box takes input by any path. Qt already refuses the
// window system's clicks and keys to a blocked window; this also holds off
// what reaches a window another way: events posted or sent to it late (a
// screen reader's bridge hands keys back that way), presses and edits
// through accessibility, menu commands and close requests. The forms layer
// asks boxOpen() before it runs any handler.

class QObject;
class QWidget;

namespace rt::detail {

// Held for as long as a box is up. `box` is the box on the screen; a
// scripted box (in tests) has none, and then nothing takes input at all.
class BoxOpen {
public:
    explicit BoxOpen(QWidget* box = nullptr);
    ~BoxOpen();
    BoxOpen(const BoxOpen&) = delete;
    BoxOpen& operator=(const BoxOpen&) = delete;
};

bool boxOpen();

// The window a widget belongs to; for a popup (a menu), the window it was
// opened from.
const QWidget* windowHolding(const QWidget* w);

// Whether input for `object` must be refused: a box is up and the object
// is no part of it (a widget, a native window or a menu command).
bool blocked(const QObject* object);

// Once, after the application is made: the filter that drops input events
// on their way to a blocked window.
void installBlocking();

}  // namespace rt::detail
