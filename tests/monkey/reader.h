#pragma once
// The game as a screen reader has it: what it reaches from the
// application's accessible object down, child by child. The bus lists the
// windows that have a window of the window system's (shown now or before,
// message boxes among them); a menu is reached through the menu item that
// opens it. A window that was never shown is out of reach, and so is
// everything in it.

#include <QAccessible>
#include <functional>
#include <string>
#include <vector>

namespace monkey {

class Pick;

// Every object a reader reaches, in the order of the tree.
std::vector<QAccessibleInterface*> whatAReaderReaches();

// A name for the log that is the same from run to run: the window's name
// and the object's (or its class, or a button's or menu item's caption).
std::string nameOf(QAccessibleInterface* a);

// One thing a reader asks of an object: its texts, state, place or
// children, and of a text the piece at, before or after an offset by
// character, word, sentence or line, offsets before the start and past the
// end among them. Said first, then asked (so that a reading that never
// comes back is the last action logged).
struct Reading {
    std::string what;
    std::function<void()> ask;
};
Reading someReading(QAccessibleInterface* a, Pick& pick);

}  // namespace monkey
