#pragma once
// What assistive technology (a screen reader, a desktop test tool) learns of
// the controls the game paints itself: a label reads as a static text by its
// caption, a picture as a picture, a window as a window by its title. Qt's
// own widgets speak for themselves.

class QWidget;

namespace rt::detail {

// Once, after the application is made.
void installAccessibility();

// Tells assistive technology that a label's caption has changed, so that a
// screen reader reads each new answer in the Control box.
void announceCaption(QWidget* label);

}  // namespace rt::detail
