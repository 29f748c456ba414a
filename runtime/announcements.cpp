/*
 * Puts a filter, tell, in Qt's accessibility update handler, where the events of the whole program
 * arrive. Events of visible windows go on through passOnward; those of hidden windows are dropped,
 * except that name changes are remembered and told once the window's own show event has passed.
 * HeldBack swaps the filter for one that drops everything.
 */
#include "runtime/announcements.h"

#include <QPointer>
#include <QWidget>
#include <vector>

#include "runtime/menu_item_accessible.h"

namespace rt::detail {
namespace {

QAccessible::UpdateHandler passOn = nullptr;  // nullptr: the desktop's bridge

void tell(QAccessibleEvent* e);

void passOnward(QAccessibleEvent* e) {
    if (passOn) {
        passOn(e);
        return;
    }
    // With no handler installed, Qt hands the event to the desktop's bridge.
    QAccessible::installUpdateHandler(nullptr);
    // With tell still installed, this call would come straight back here without end.
    QAccessible::updateAccessibility(e);
    QAccessible::installUpdateHandler(tell);
}

// Objects of windows off the screen whose names changed unheard.
struct HeldName {
    QPointer<const QWidget> window;
    QPointer<QObject> object;
};

std::vector<HeldName>& heldNames() {
    static std::vector<HeldName> held;
    return held;
}

void holdName(const QWidget* window, QObject* object) {
    std::vector<HeldName>& held = heldNames();
    std::erase_if(held, [](const HeldName& h) { return !h.window || !h.object; });
    // A label renamed three times while hidden is held once, so one event follows on showing.
    for (const HeldName& h : held)
        if (h.object == object) return;
    held.push_back({window, object});
}

void tellHeldNames(const QWidget* window) {
    // The entries leave the shared list before any is told, so a handler that causes new holds
    // cannot upset the walk; an object deleted meanwhile reads as null.
    std::vector<QPointer<QObject>> objects;
    std::erase_if(heldNames(), [&](const HeldName& h) {
        if (h.window != window) return false;
        objects.push_back(h.object);
        return true;
    });
    for (const QPointer<QObject>& o : objects) {
        if (!o) continue;
        QAccessibleEvent e(o, QAccessible::NameChanged);
        passOnward(&e);
    }
}

void tell(QAccessibleEvent* e) {
    QObject* o = e->object();
    const QWidget* window = windowShowing(o);
    // The going of an object or a window is told whatever its window.
    if (!window || window->isVisible() || e->type() == QAccessible::ObjectHide ||
        e->type() == QAccessible::ObjectDestroyed) {
        passOnward(e);
        if (e->type() == QAccessible::ObjectShow && o == window) tellHeldNames(window);
        return;
    }
    if (e->type() == QAccessible::NameChanged && o != window) holdName(window, o);
}

void ignore(QAccessibleEvent*) {}

}  // namespace

// A second call would make tell its own successor and recurse endlessly.
void tellOnlyOfWhatIsOnTheScreen() { passOn = QAccessible::installUpdateHandler(tell); }

QAccessible::UpdateHandler passAnnouncementsTo(QAccessible::UpdateHandler next) {
    const QAccessible::UpdateHandler before = passOn;
    passOn = next;
    return before;
}

void announceCaption(QWidget* label) {
    if (!QAccessible::isActive()) return;  // nobody listening
    QAccessibleEvent e(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&e);
}

// Nested holders must end in reverse order, each restoring the handler it found.
HeldBack::HeldBack() : previous_(QAccessible::installUpdateHandler(ignore)) {}

HeldBack::~HeldBack() { QAccessible::installUpdateHandler(previous_); }

}  // namespace rt::detail
