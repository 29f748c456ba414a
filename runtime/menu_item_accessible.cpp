/*
 * Presents a QAction that stands in a menu bar or menu as an accessible object of its own, since
 * an action is no widget. Every answer is worked out afresh from the action and from the bar or
 * menu holding it, so nothing here needs updating when either changes. Requests to act are checked
 * against the window's state first; a command is then queued, while a menu opens or closes at
 * once.
 */
#include "runtime/menu_item_accessible.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "runtime/accessibility.h"
#include "runtime/blocking.h"

namespace rt::detail {

QWidget* menuHolding(const QAction* action) {
    if (!action) return nullptr;
    // With several associated objects the first bar or menu in the list wins; other kinds are
    // passed over.
    for (QObject* o : action->associatedObjects())
        if (qobject_cast<QMenuBar*>(o) || qobject_cast<QMenu*>(o)) return static_cast<QWidget*>(o);
    return nullptr;
}

const QWidget* windowShowing(const QObject* object) {
    // A command in no menu turns the object into nullptr here, which the next line answers with
    // nullptr.
    if (const auto* action = qobject_cast<const QAction*>(object)) object = menuHolding(action);
    return object && object->isWidgetType() ? windowHolding(static_cast<const QWidget*>(object)) : nullptr;
}

namespace {

// Whether what a reader asks of the command may be done now: it stands in
// a menu of a window on the screen, it is enabled, and no box is up.
bool mayUse(const QAction* action) {
    // A null action yields a null window, so the test of the window must come before any use of
    // the action.
    const QWidget* window = windowShowing(action);
    return window && action->isEnabled() && window->isVisible() && !blocked(action);
}

// As a click on a command does, the open menus close before it runs.
void closeOpenMenus() {
    // Each pass closes the innermost popup, so three nested menus take three passes. The bound
    // ends the loop even if a popup refuses to close.
    for (int i = 0; i < 16 && QApplication::activePopupWidget(); ++i) QApplication::activePopupWidget()->close();
}

class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit MenuItemAccessible(QAction* action) : action_(action) {}

    // The object turns invalid once its action is deleted or taken out of its last menu.
    bool isValid() const override { return holder() != nullptr; }
    QObject* object() const override { return action_; }
    QWindow* window() const override {
        const QWidget* w = windowShowing(action_);
        return w ? w->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        QWidget* h = holder();
        return h ? QAccessible::queryAccessibleInterface(h) : nullptr;
    }
    QAccessibleInterface* child(int index) const override {
        QMenu* menu = action_ ? action_->menu() : nullptr;
        return index == 0 && menu ? QAccessible::queryAccessibleInterface(menu) : nullptr;
    }
    int childCount() const override { return action_ && action_->menu() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Compares the underlying objects, not the interface pointers.
        return child && action_ && action_->menu() && child->object() == action_->menu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        QAccessibleInterface* menu = child(0);
        return menu && menu->rect().contains(x, y) ? menu : nullptr;
    }

    QString text(QAccessible::Text t) const override {
        if (!action_) return {};
        switch (t) {
            case QAccessible::Name:
                return withoutAccessKeys(action_->text());
            case QAccessible::Accelerator:
                return keyOf();
            default:
                return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        QWidget* h = holder();
        QRect r;
        // The geometry is relative to the bar or menu: an entry at (40, 0) in a bar whose corner
        // is at (100, 50) on the screen is reported at (140, 50).
        if (auto* bar = qobject_cast<QMenuBar*>(h)) r = bar->actionGeometry(action_);
        else if (auto* menu = qobject_cast<QMenu*>(h)) r = menu->actionGeometry(action_);
        return h ? QRect(h->mapToGlobal(r.topLeft()), r.size()) : QRect();
    }
    QAccessible::Role role() const override {
        return action_ && action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        QWidget* h = holder();
        // A holder implies a live action, so the lines below use the action unchecked.
        if (!h) {
            s.invalid = true;
            return s;
        }
        s.focusable = true;
        s.disabled = !action_->isEnabled() || action_->isSeparator();
        s.invisible = !action_->isVisible() || !h->isVisible();
        s.hasPopup = action_->menu() != nullptr;
        s.checkable = action_->isCheckable();
        s.checked = action_->isChecked();
        if (auto* bar = qobject_cast<QMenuBar*>(h)) s.focused = bar->activeAction() == action_;
        else if (auto* menu = qobject_cast<QMenu*>(h)) s.focused = menu->activeAction() == action_;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override {
        // Window and boxes are not looked at here, so an action may be listed that doAction then
        // declines.
        if (!action_ || !action_->isEnabled() || action_->isSeparator()) return {};
        return {action_->menu() ? showMenuAction() : pressAction()};
    }
    void doAction(const QString& name) override {
        if (!action_ || !mayUse(action_)) return;
        // The name must suit the entry: a press on one with a submenu does nothing.
        if (name == pressAction() && !action_->menu()) press();
        if (name == showMenuAction() && action_->menu()) toggleMenu();
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        // Also covers a deleted action, which has no action names, so keyOf is reached only with a
        // live one.
        if (!actionNames().contains(name)) return {};
        const QString key = keyOf();
        return key.isEmpty() ? QStringList() : QStringList{key};
    }

private:
    QWidget* holder() const { return menuHolding(action_); }

    QString keyOf() const {
        // A shortcut goes before the access key: "&Open" without a shortcut gives Alt+O where the
        // platform has access keys.
        const QKeySequence key = action_->shortcut().isEmpty() ? QKeySequence::mnemonic(action_->text())
                                                               : action_->shortcut();
        return key.toString(QKeySequence::NativeText);
    }

    // Runs at the next turn of the event loop, and only if the command may
    // still be used then: a box that came up meanwhile refuses it.
    void press() {
        // With the action as context, the queued call is dropped if the action is deleted first.
        // The lambda holds its own guarded pointer rather than this object, which may be gone by
        // then.
        QMetaObject::invokeMethod(
            action_,
            [a = action_] {
                if (!a || !mayUse(a)) return;
                closeOpenMenus();
                a->trigger();
            },
            Qt::QueuedConnection);
    }

    void toggleMenu() {
        QMenu* menu = action_->menu();
        if (menu->isVisible()) {
            menu->hide();
            return;
        }
        // Not null, because doAction has already found a window through the holder.
        QWidget* h = holder();
        if (!h->isVisible()) return;  // a menu opens from a bar or menu that shows
        // Making the entry active is what opens its submenu.
        if (auto* bar = qobject_cast<QMenuBar*>(h)) bar->setActiveAction(action_);
        else if (auto* within = qobject_cast<QMenu*>(h)) within->setActiveAction(action_);
    }

    // Becomes null when the action is deleted, since a reader may keep this object longer than the
    // action lives.
    QPointer<QAction> action_;
};

}  // namespace

// The caller takes over the new object; a null action gives one that reports itself invalid.
QAccessibleInterface* describeMenuItem(QAction* action) { return new MenuItemAccessible(action); }

}  // namespace rt::detail
