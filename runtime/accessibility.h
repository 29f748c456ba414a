#pragma once
// What assistive technology (a screen reader, a desktop test tool) learns of
// the controls of the game's windows, and what it may do with them: a label
// reads as a static text by its caption, a picture as a picture, a window as
// a window by its title, a button by its caption without the access-key
// mark, a text box by its text. What it asks a control to do is refused
// while a message box is up (runtime/blocking.h).

#include <QString>

namespace rt::detail {

// Once, after the application is made.
void installAccessibility();

// A caption without its access-key marks: "&New Game" reads "New Game",
// "&&" reads "&".
QString withoutAccessKeys(const QString& caption);

}  // namespace rt::detail
