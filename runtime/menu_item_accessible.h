#pragma once
// What assistive technology learns of a menu command or a menu of a menu
// bar, and what it may do with one: a command is pressed a moment after the
// screen reader asked, as a button is, so that a box it opens does not keep
// the reader waiting; a menu opens only over a window on the screen.

class QAccessibleInterface;
class QAction;
class QObject;
class QWidget;

namespace rt::detail {

QAccessibleInterface* describeMenuItem(QAction* action);

// The menu bar or menu that a command stands in, or nullptr.
QWidget* menuHolding(const QAction* action);

// The window an object shows in: a widget's (a menu's, the window it opens
// from), a menu command's, that of its menu; nullptr for anything else.
const QWidget* windowShowing(const QObject* object);

}  // namespace rt::detail
