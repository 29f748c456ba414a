#include "monkey/pending_input.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QStyleHints>
#include <QWidget>

namespace monkey {

void shortenTheTripleClick() { QGuiApplication::styleHints()->setMouseDoubleClickInterval(20); }

bool inputStillPending() {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher) return false;
    // The order of the windows does not matter: any one will do.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->windowHandle()) continue;  // never on the window system: no input reaches it
        for (QWidget* w : top->findChildren<QWidget*>()) {
            if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLineEdit*>(w)) continue;
            if (!dispatcher->registeredTimers(w).isEmpty()) return true;
        }
    }
    return false;
}

}  // namespace monkey
