#pragma once
// What the game tells assistive technology of its own accord: a label's new
// caption, and through Qt every other change of its windows, but only what
// concerns a window on the screen. A window loaded but not shown (or hidden
// again) changes unheard, so that no screen reader learns of an object it
// cannot see; the captions that changed meanwhile are told as the window
// shows, so that an answer the Control box got while its window was away
// is still heard.

#include <QAccessible>

class QWidget;

namespace rt::detail {

// Once, after the application is made: puts that rule in place.
void tellOnlyOfWhatIsOnTheScreen();

// What passes the rule goes on to `next`, or to the desktop's bridge where
// it is nullptr (as at the start); returns the one before. Tests listen
// here to hear what the bridge would.
QAccessible::UpdateHandler passAnnouncementsTo(QAccessible::UpdateHandler next);

// Tells assistive technology that a label's caption has changed, so that a
// screen reader reads each new answer in the Control box.
void announceCaption(QWidget* label);

// For as long as one is held, nothing at all is told: the windows built
// ahead off the screen (never shown, soon gone) would otherwise announce
// their going.
class HeldBack {
public:
    HeldBack();
    ~HeldBack();
    HeldBack(const HeldBack&) = delete;
    HeldBack& operator=(const HeldBack&) = delete;

private:
    QAccessible::UpdateHandler previous_;
};

}  // namespace rt::detail
