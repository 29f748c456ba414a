#pragma once
// What assistive technology (a screen reader, a desktop test tool) learns of
// the controls of the game's windows, and what it may do with them: a label
// reads as a static text by its caption, a picture as a picture, a window as
// a window by its title, a button by its caption without the access-key
// mark, a text box by its text. What it asks a control to do is refused
// while a message box is up (runtime/blocking.h).

#include <QAccessible>

class QWidget;

namespace rt::detail {

// Once, after the application is made.
void installAccessibility();

// Tells assistive technology that a label's caption has changed, so that a
// screen reader reads each new answer in the Control box.
void announceCaption(QWidget* label);

// For as long as one is held, nothing is told to assistive technology: the
// windows built ahead off the screen (never shown, soon gone) would
// otherwise announce objects that nobody can see.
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
