#include "runtime/blocking.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <vector>

namespace rt::detail {
namespace {

// The boxes up, the newest last; only the newest takes input. A scripted
// box is a null entry.
std::vector<QPointer<QWidget>>& boxesUp() {
    static std::vector<QPointer<QWidget>> boxes;
    return boxes;
}

bool isInput(QEvent::Type t) {
    switch (t) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
        case QEvent::NativeGesture:
        case QEvent::Gesture:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return true;
        default:
            return false;
    }
}

// Drops input on its way to a blocked window, and closes a menu that opens
// over one (a screen reader can open a menu bar's menu without a click).
class InputFilter : public QObject {
protected:
    bool eventFilter(QObject* receiver, QEvent* e) override {
        if (boxesUp().empty()) return false;
        if (e->type() == QEvent::Show && receiver->isWidgetType()) {
            auto* w = static_cast<QWidget*>(receiver);
            if (w->windowType() == Qt::Popup && blocked(w))
                QMetaObject::invokeMethod(w, [w] { w->close(); }, Qt::QueuedConnection);
            return false;
        }
        return isInput(e->type()) && blocked(receiver);
    }
};

}  // namespace

const QWidget* windowHolding(const QWidget* w) {
    const QWidget* window = w->window();
    while (window->windowType() == Qt::Popup && window->parentWidget()) window = window->parentWidget()->window();
    return window;
}

BoxOpen::BoxOpen(QWidget* box) { boxesUp().emplace_back(box); }

BoxOpen::~BoxOpen() { boxesUp().pop_back(); }

bool boxOpen() { return !boxesUp().empty(); }

bool blocked(const QObject* object) {
    if (boxesUp().empty()) return false;
    const QWidget* box = boxesUp().back();
    if (!box || !object) return true;
    if (object->isWidgetType()) return windowHolding(static_cast<const QWidget*>(object)) != box;
    if (object->isWindowType()) {
        const auto* window = static_cast<const QWindow*>(object);
        for (const QWidget* top : QApplication::topLevelWidgets())
            if (top->windowHandle() == window) return windowHolding(top) != box;
        return true;
    }
    // A shortcut of a menu command; the box has none.
    return qobject_cast<const QAction*>(object) != nullptr;
}

void installBlocking() {
    static InputFilter* filter = nullptr;
    if (filter) return;
    filter = new InputFilter;  // lives with the application
    qApp->installEventFilter(filter);
}

}  // namespace rt::detail
